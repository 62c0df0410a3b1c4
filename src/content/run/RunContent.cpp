#include "content/run/RunContent.h"

#include "content/run/RunTemplates.h"

namespace Content {

void RegisterRunTemplates()
{
    RegisterShips();
    RegisterGround();
    RegisterRows();
    RegisterStarMarker();
    RegisterBullets();
    RegisterPickUps();
    RegisterRunEffects();
}

} // namespace Content
