#pragma once

#include "content/dragons/DragonSculpt.h"

#include <array>
#include <string>

namespace Content {

/// A body part in its coats. Skin and accent are left white, and take the colours of the dragon's visual level.
struct DragonPiece {
    MeshBuilder skin;
    MeshBuilder accent;
    MeshBuilder painted;
    /// Painted too, but too small for an outline.
    MeshBuilder markings;
};

/// What sets one kind of dragon apart. All kinds share the face, the regalia, the order of growth and the way they
/// move.
struct DragonBreed {
    using Part = DragonPiece (*)(const DragonSculpt& sculpt);

    /// From the first visual level, through the middle one, to the last.
    using Colors = std::array<Color, 3>;

    std::string name;
    Colors skin;
    Colors accent;
    Color belly;
    Color iris;
    /// Of its shots, sparks and gems.
    Color glow;

    Part body;
    /// The muzzle, the ears and whatever else it hatches with on its head.
    Part features;
    /// Full-grown, as is the wing.
    Part horns;
    Part wing;
    Part tail;
    /// One of the row along its back, standing on y = 0.
    Part ridge;
    /// Flying along +z, about 0.3 long.
    MeshBuilder (*shot)();
};

std::array<const DragonBreed*, 4> DragonBreeds();

} // namespace Content
