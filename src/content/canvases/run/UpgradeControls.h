#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// The room that the two upgrade cards take, side by side.
inline constexpr float UPGRADE_CONTROLS_WIDTH = 440;
inline constexpr float UPGRADE_CONTROLS_HEIGHT = 200;

/// Adds the power and speed cards to the sheet "Bg", centred, their upper edge `top` units below the sheet's:
/// "Panel_Info" with the titles and levels, "Button_Upgrade_Power" and "Button_Upgrade_Speed" with their prices.
void AddUpgradeControls(SceneObject& sheet, float top);

/// As AddUpgradeControls, for the result screen: there the titles and the gun's values stand in "Bg_Info", a sibling of
/// the sheet.
void AddUpgradeControlsWithValues(SceneObject& sheet, float top);

} // namespace Content
