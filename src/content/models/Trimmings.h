#pragma once

#include "content/models/MeshBuilder.h"

/// Decorative shapes, made of the primitives.
namespace Content::Shape {

/// Flat, facing +z.
MeshBuilder Oval(float halfWidth, float halfHeight, int sides = 8);
/// A stroke that is thickest in the middle. A positive `bend` arches it; a negative one makes a smile.
MeshBuilder Stroke(float halfWidth, float bend, float thickness);

/// One hoop of a banded shape, and the colour from there up to the next.
struct Seam {
    float radius;
    float height;
    Color color;
};

/// A lathe with crisp bands of colour, from the bottom up: garments, barrels, pots.
MeshBuilder Banded(const std::vector<Seam>& seams, int sides = 10);
/// Points up, with a tip of another colour.
MeshBuilder Feather(float length, float width, Color color, Color tip);
/// Paints a lathe of that many sides in alternate wedges, like a circus tent.
MeshBuilder Striped(MeshBuilder lathe, int sides, Color first, Color second);
/// A cut stone, `length` from tip to tip.
MeshBuilder Gem(float radius, float length, Color color, int sides = 4);

} // namespace Content::Shape
