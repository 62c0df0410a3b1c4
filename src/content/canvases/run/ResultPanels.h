#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// "Panel_Result_Upgrade": a Normal run's score, with the gun's upgrades.
void BuildNormalResult(SceneObject& canvas);
/// "Panel_Result_ExtraStage": an Extra run's score and dragon fruits.
void BuildExtraResult(SceneObject& canvas);

} // namespace Content
