/*
 * Composes decorative pieces from the primitives and the builder's chained calls. Banded stacks
 * painted lathes and smooths them into one surface, and Feather is a flattened use of it; the
 * others reshape or repaint a single primitive or a given lathe.
 */
#include "content/models/Trimmings.h"

#include "content/models/Palette.h"

namespace Content::Shape {

MeshBuilder Oval(float halfWidth, float halfHeight, int sides)
{
    // The turn comes first, so that the scale's x and y are the oval's width and height.
    return Disc(1, sides).AlongZ().Scale(halfWidth, halfHeight, 1);
}

MeshBuilder Stroke(float halfWidth, float bend, float thickness)
{
    const float shoulder = halfWidth * 0.55F;
    const float side = bend * 0.75F;
    const float half = thickness / 2;
    // Runs from the left tip over the upper edge to the right tip and back below. With a bend of
    // 0.4 and a thickness of 0.2, the middle spans 0.3 to 0.5 and the shoulders 0.2 to 0.4.
    return Polygon({{-halfWidth, 0},
                    {-shoulder, side + half},
                    {0, bend + half},
                    {shoulder, side + half},
                    {halfWidth, 0},
                    {shoulder, side - half},
                    {0, bend - half},
                    {-shoulder, side - half}});
}

MeshBuilder Banded(const std::vector<Seam>& seams, int sides)
{
    MeshBuilder banded;
    std::vector<Vec2> band;
    for (std::size_t index = 0; index < seams.size(); ++index) {
        band.emplace_back(seams[index].radius, seams[index].height);
        // A band closes where the colour changes or the seams end, and takes the colour of the
        // seam below. The last seam's own colour is therefore never painted.
        if (index > 0 && (index + 1 == seams.size() || seams[index].color != seams[index - 1].color)) {
            banded.Add(Lathe(band, sides).Paint(seams[index - 1].color));
            // The next band starts on the same hoop, which keeps the colour edge crisp; Smoothed
            // then evens out the shading across it.
            band = {band.back()};
        }
    }
    return banded.Smoothed();
}

MeshBuilder Feather(float length, float width, Color color, Color tip)
{
    return Banded({{0, 0, color}, {width, length * 0.62F, tip}, {width * 0.72F, length * 0.86F, tip}, {0, length, tip}},
                  4)
        .Scale(1, 1, 0.4F);
}

MeshBuilder Striped(MeshBuilder lathe, int sides, Color first, Color second)
{
    return lathe.PaintFaces([&](Vec3 face) {
        // Turns the angle round y into a wedge number: with 8 sides, 100 degrees gives 280 / 360 *
        // 8 = 6.2, so wedge 6 and the first colour. An odd number of sides puts two wedges of the
        // first colour side by side.
        const auto wedge = static_cast<int>((std::atan2(face.x, face.z) + PI) / (2 * PI) * static_cast<float>(sides));
        return wedge % 2 == 0 ? first : second;
    });
}

MeshBuilder Gem(float radius, float length, Color color, int sides)
{
    return Ellipsoid({radius, length / 2, radius}, sides, 2).Faceted().Gradient(color, Palette::Lighter(color, 0.6F));
}

} // namespace Content::Shape
