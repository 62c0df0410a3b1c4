/*
 * Prepares the shared effect pictures, then calls the function that registers each group of the
 * run's templates.
 */
#include "content/run/RunContent.h"

#include "content/run/RunTemplates.h"
#include "content/run/Sprites.h"

namespace Content {

void RegisterRunTemplates()
{
    std::ranges::for_each(FxSprite::ALL, PrepareSprite);
    RegisterShips();
    RegisterGround();
    RegisterRows();
    RegisterStarMarker();
    RegisterBullets();
    RegisterPickUps();
    RegisterRunEffects();
}

} // namespace Content
