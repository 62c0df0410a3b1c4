/*
 * Keeps the roster of active renderers in step with their enabling and disabling, through each
 * one's own seat.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameLocal.h"

namespace Engine {

Roster<Renderer>& Renderer::Active()
{
    return GameLocal<Roster<Renderer>>();
}

void Renderer::OnEnable()
{
    Active().Add(*this, _seat);
}

void Renderer::OnDisable()
{
    Active().Remove(_seat);
}

} // namespace Engine
