#pragma once

#include "foundation/Prelude.h"

/// The star on the block whose destruction clears every row on screen.
class ExterminationMarker : public Component {
public:
    static constexpr std::string_view EXTERMINATION_MARKER_PATH = "Obj/Obstacle/ExterminationMarker";
};
