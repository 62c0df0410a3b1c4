#pragma once

#include "foundation/Prelude.h"

/// The field is five blocks wide, and centred on x = 0.
inline constexpr int OBSTACLE_WIDTH_NUM = 5;
inline constexpr float FIELD_EDGE = OBSTACLE_WIDTH_NUM * 0.5F;

/// A stretch of one axis.
struct Span {
    float min = 0;
    float max = 0;

    static Span Around(float centre, float size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

    /// Spans that only touch do not overlap.
    bool Overlaps(Span other) const { return min < other.max && other.min < max; }
};

/// The ground that the ship or a block stands on.
struct Footprint {
    Span x;
    Span z;

    static Footprint Around(Vec3 centre, float width, float depth)
    {
        return {Span::Around(centre.x, width), Span::Around(centre.z, depth)};
    }

    bool Overlaps(const Footprint& other) const { return x.Overlaps(other.x) && z.Overlaps(other.z); }
};
