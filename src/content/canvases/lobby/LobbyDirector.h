#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Moves the lobby's camera between its views, and clears the stage of whatever a panel would collide with. It stands
/// on the camera, and gives that its animator.
class LobbyDirector : public Component {
public:
    /// The animator's states. Entering the main view gives the back key to the lobby.
    static constexpr std::string_view MAIN_VIEW = "Main";
    static constexpr std::string_view SHOP_VIEW = "Shop";
    static constexpr std::string_view UPGRADE_VIEW = "Upgrade";

    struct Wiring {
        /// What is seen in the main view only.
        std::vector<Ref<SceneObject>> mainViewOnly;
        /// The gun's values, which rise to stand above the upgrade panel.
        Ref<SceneObject> gunValues;
    };

    static Animator& AddTo(SceneObject& camera, Wiring wiring);

    explicit LobbyDirector(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    struct Staging {
        /// How far the camera has gone from the main view towards the shop's.
        float cameraTravel = 0;
        float mainViewOpacity = 1;
        float gunValuesRise = 0;
    };

    void MoveTowards(const Staging& target, float seconds);

    Wiring _wiring;
    Staging _from;
    Staging _now;
};

} // namespace Content
