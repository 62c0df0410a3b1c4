#pragma once

namespace Content {

/// Builds the canvas tagged "InGameUI": the pause button, the continue offer, both results and their overlays.
void BuildRunCanvas();

} // namespace Content
