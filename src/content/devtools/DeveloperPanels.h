#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Adds "Cheater_Button" and "DataViewer_Button" to the lobby's canvas. Only in a developer build do they come back
/// after the lobby has hidden them, and only there does the canvas "DeveloperUI" with their panels exist.
void AddDeveloperPanels(SceneObject& lobbyCanvas);

} // namespace Content
