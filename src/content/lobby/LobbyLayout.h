#pragma once

#include "content/models/Palette.h"
#include "engine/render/Camera.h"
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

/// The lobby camera's lens, sky and light.
inline const Camera::Setup LOBBY_CAMERA{
    .fieldOfView = 34,
    .nearPlane = 1,
    .farPlane = 120,
    .skyTop = Palette::SKY,
    .skyBottom = Palette::ICE,
    // From behind the player's shoulder, so that faces are lit.
    .lightDirection = {0.3F, -0.5F, 0.8F},
};

} // namespace Content
