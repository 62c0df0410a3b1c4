#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Keeps the dragons beside a run's ship whole on screen. Near a side of the field there is no room beyond the ship,
/// so the dragons on that side swing round behind it to the other side, as far as the ship has come.
class DragonFormation : public Component {
public:
    struct Place {
        Ref<SceneObject> slot;
        /// Local positions: in the middle of the field, and with the ship against its left or right side.
        Vec3 inTheOpen;
        Vec3 byTheLeftSide;
        Vec3 byTheRightSide;
    };

    explicit DragonFormation(std::vector<Place> places) : _places(std::move(places)) {}

private:
    void OnEnable() override { StartRoutine(Follow()); }
    /// After every move of the frame, and before the shots of the next.
    Routine Follow();
    void Arrange();

    std::vector<Place> _places;
};

} // namespace Content
