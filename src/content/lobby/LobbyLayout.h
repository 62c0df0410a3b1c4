#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Where the selected character's feet are: far from the run's field, so that neither camera sees the other's scene.
inline const Vec3 LOBBY_ORIGIN{500, 0, 0};

/// A pose of the lobby camera, in the world.
struct LobbyView {
    Vec3 position;
    Quat rotation;
};

/// The selected character stands in the middle of the screen.
inline const LobbyView LOBBY_MAIN_VIEW{LOBBY_ORIGIN + Vec3(0, 1.98F, -7.3F), Euler(10, 0, 0)};
/// The selected character stands in the upper third, above the shop's list.
inline const LobbyView LOBBY_SHOP_VIEW{LOBBY_ORIGIN + Vec3(0, 2.0F, -8.4F), Euler(18.5F, 0, 0)};

inline constexpr float LOBBY_NEAR_PLANE = 1;
inline constexpr float LOBBY_FAR_PLANE = 120;

/// The vertical field of view in degrees for a screen's width over its height. The stage is always equally wide;
/// a taller screen shows more sky and ground.
inline float LobbyFieldOfView(float aspect)
{
    constexpr float HALF_WIDTH_PER_DISTANCE = 0.172F;
    return 2 * glm::degrees(std::atan(HALF_WIDTH_PER_DISTANCE / aspect));
}

} // namespace Content
