#pragma once

namespace Content {

/// The ships, the ground, the rows, the bullets, the pick-ups and the effects.
void RegisterRunTemplates();

/// The run's camera, with the score display.
void BuildRunCamera();

} // namespace Content
