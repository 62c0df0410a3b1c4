#pragma once

#include "content/models/MeshBuilder.h"

#include <array>
#include <span>

namespace Content {

/// The country that the track runs through during one level.
struct Landscape {
    using Prop = MeshBuilder (*)();

    /// What follows "Level" in the name of its rail.
    std::string_view rail;
    /// The land beside the track, and the patches on it.
    Color land;
    Color patch;
    /// The kerb's stones take the two in turn.
    std::array<Color, 2> kerb;
    /// Stands on the kerb at even steps; about a third of a unit wide.
    Prop post;
    /// Stand on the land, about a unit wide; seen from above and from -z.
    std::array<Prop, 2> landmarks;
    /// Scattered between them; about half a unit wide.
    Prop trifle;
};

/// The basic rail's, the nine levels' and the Extra mode's.
std::span<const Landscape> Landscapes();

} // namespace Content
