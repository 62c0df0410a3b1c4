#pragma once

#include "foundation/Prelude.h"
#include "run/obstacles/Footprint.h"

/// Something that takes up room on the field: the ship, or a block.
class FieldPiece : public Component {
public:
    /// Where its four borders lie, in world units.
    virtual Footprint Borders() const = 0;

    float MinXBoarder() const { return Borders().x.min; }
    float MaxXBoarder() const { return Borders().x.max; }
    float MinZBoarder() const { return Borders().z.min; }
    float MaxZBoarder() const { return Borders().z.max; }
};
