#pragma once

#include "foundation/Prelude.h"

#include <span>

class DragonObject;

/// A set of slots for the dragons, in the lobby or beside a ship. A dragon takes its slot's
/// position, rotation and scale.
class DragonPosition : public Component {
public:
    struct Wiring {
        /// At least one; in the order of the save's dragons.
        std::vector<Ref<SceneObject>> positionList;
    };

    explicit DragonPosition(Wiring wiring) : _positionList(std::move(wiring.positionList)) {}

    /// Puts each owned dragon on its slot, and with `includeUnlock` the others too. Dragons for which there is no slot
    /// share the last.
    void AttachDragon(std::span<const Ref<DragonObject>> dragonList, bool includeUnlock) const;

private:
    std::vector<Ref<SceneObject>> _positionList;
};
