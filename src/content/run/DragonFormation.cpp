#include "content/run/DragonFormation.h"

namespace Content {
namespace {

/// How far from the middle the ship must be, in world units, for the swing to begin and to be complete. It is complete
/// just before the ship's reach, so that the formation stays still while the finger holds the ship at a side.
constexpr float SWING_START = 1.2F;
constexpr float SWING_END = 2.1F;

} // namespace

Routine DragonFormation::Follow()
{
    for (;;) {
        Arrange();
        co_await EndOfFrame();
    }
}

void DragonFormation::Arrange()
{
    const float shipX = Object().Parent()->Position().x;
    const float swing = glm::smoothstep(SWING_START, SWING_END, std::abs(shipX));
    for (const Place& place : _places)
        place.slot->SetLocalPosition(
            Lerp(place.inTheOpen, shipX < 0 ? place.byTheLeftSide : place.byTheRightSide, swing));
}

} // namespace Content
