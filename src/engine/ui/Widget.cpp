#include "engine/ui/Widget.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"

namespace Engine {

/// Worked out from the time of the last press or release, so that a widget needs no step of its own.
Vec2 Widget::Squash() const
{
    constexpr float PRESS_SECONDS = 0.05F;
    constexpr float SPRING_SECONDS = 0.25F;
    if (!_look.squash)
        return Vec2(1);
    const auto seconds = static_cast<float>(Time::UnscaledNow() - _heldChangeTime);
    const float depth = _held ? Clamp01(seconds / PRESS_SECONDS) : 1 - Ease::OutBack(Clamp01(seconds / SPRING_SECONDS));
    return 1.0F - Vec2(0.04F, 0.1F) * depth;
}

void Widget::SetHeld(bool held)
{
    if (std::exchange(_held, held) != held)
        _heldChangeTime = Time::UnscaledNow();
}

} // namespace Engine
