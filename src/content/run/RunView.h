#pragma once

#include "foundation/Prelude.h"

/// The run camera's view of the field, for content that must fit it.
namespace Content::RunView {

/// In degrees. A wider lens would show more beside the field, and pick-ups would land beyond the ship's reach.
inline constexpr float PITCH = 50;
inline constexpr float FIELD_OF_VIEW = 21;

/// Canvas units at the top of the screen that the score display takes; the rows' numbers show only below it.
inline constexpr float SCORE_BAND = 116;

/// The rotation of a flat thing that faces the camera squarely.
inline const Quat FACING = AngleAxis(PITCH, RIGHT);

/// What the camera will see on this screen once it has fitted itself to the field, to within a few percent.
struct Extent {
    /// From the near edge of the visible ground to its far edge.
    float fieldLength;
    /// The far edge's depth from the camera.
    float farDepth;
};

Extent FittedExtent();

} // namespace Content::RunView
