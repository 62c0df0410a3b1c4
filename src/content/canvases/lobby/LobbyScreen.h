#pragma once

namespace Content {

/// The unit shop's cells.
void RegisterLobbyScreenTemplates();
/// The lobby's camera, its canvas and side panel, and the canvas for popups above the busy indicator.
void BuildLobbyScreen();

} // namespace Content
