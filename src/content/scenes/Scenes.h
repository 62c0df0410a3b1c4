#pragma once

namespace Content {

/// The splash, the consent screen and the loading screen, with the loader behind them.
void BuildLoadingScene();

/// The cameras and canvases of the lobby, the run and the dragon screen, with the game flow.
void BuildGameScene();

} // namespace Content
