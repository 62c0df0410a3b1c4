/*
 * Turns an image into quads on the draw list. Draw settles the colour, asks RegionFor for the
 * texture, narrows the rectangle to its fill and hands both to AddSliced, which skips empty cells,
 * so that an image without borders costs a single quad. Prepare goes through RegionFor too, and so
 * asks the atlas for what a Draw at the same size will need.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// A stretch of one axis, cut into a border, a middle and a border: the four edges and their texture coordinates.
struct SliceAxis {
    std::array<float, 4> edges;
    std::array<float, 4> texture;
};

bool HasBorders(const Slice& slice)
{
    return slice.left + slice.top + slice.right + slice.bottom > 0;
}

/// Pictures bring their own colours, which a tint cannot take away, so they fade as well.
Color Greyed(Color color, bool isPicture)
{
    constexpr Color GREY{0.82F, 0.83F, 0.9F};
    constexpr float PICTURE_OPACITY = 0.6F;
    // The weights add up to 1, so white becomes GREY itself and black 0.45 of it.
    const float brightness = 0.3F * color.r + 0.6F * color.g + 0.1F * color.b;
    return (GREY * Lerp(0.45F, 1.0F, brightness)).WithAlpha(isPicture ? color.a * PICTURE_OPACITY : color.a);
}

Vec2 FittedInto(Vec2 room, Vec2 size)
{
    // The tighter axis decides: a 50 by 50 picture in a room of 200 by 100 grows by 2, not 4.
    return size * std::min(room.x / size.x, room.y / size.y);
}

/// Cuts `area` into up to nine quads, whose colour runs from `foot` to `head`.
void AddSliced(DrawList& list, const Mat4& transform, Rect area, TextureRegion region, Slice slice, Color foot,
               Color head)
{
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    // One factor serves both axes, which keeps corners in proportion. Borders of 30 and 30 in a
    // width of 40 shrink by 2/3 to 20 each, leaving no middle.
    float shrink = 1;
    for (const int axis : {0, 1}) {
        if (const float borders = low[axis] + high[axis]; borders > area.Size()[axis])
            shrink = std::min(shrink, area.Size()[axis] / borders);
    }

    const Rect uv = region.uv;
    // Texture borders are not shrunk, so a squeezed border still shows its whole artwork.
    const Vec2 uvPerUnit = HasBorders(slice) ? uv.Size() / region.size : Vec2(0);
    const auto cut = [&](int axis) {
        return SliceAxis{
            {area.min[axis], area.min[axis] + low[axis] * shrink, area.max[axis] - high[axis] * shrink, area.max[axis]},
            {uv.min[axis], uv.min[axis] + low[axis] * uvPerUnit[axis], uv.max[axis] - high[axis] * uvPerUnit[axis],
             uv.max[axis]}};
    };
    const SliceAxis x = cut(0);
    const SliceAxis y = cut(1);
    const auto colorAt = [&](float height) { return Lerp(foot, head, (height - area.min.y) / area.Size().y); };

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{x.edges[column], y.edges[row]}, {x.edges[column + 1], y.edges[row + 1]}};
            // This also keeps colorAt from dividing by a height of zero.
            if (cell.Size().x <= 0 || cell.Size().y <= 0)
                continue;
            region.uv = {{x.texture[column], y.texture[row]}, {x.texture[column + 1], y.texture[row + 1]}};
            list.AddQuad(transform, {Graphic::CornersOf(cell), region, colorAt(cell.min.y), colorAt(cell.max.y)});
        }
    }
}

} // namespace

void Image::Draw(DrawList& list, const Paint& paint)
{
    Color color = paint.greyed ? Greyed(_color, _keepAspect) : _color;
    color.a *= paint.opacity;
    if (color.a <= 0 || (_keepAspect && !_sprite))
        return;

    TextureRegion region = RegionFor(paint.size);
    // FittedInto divides by this size.
    if (_sprite && region.size.x <= 0)
        return;
    const Vec2 size = _keepAspect ? FittedInto(paint.size, region.size) : paint.size;
    Rect area{size * -0.5F, size * 0.5F};
    area.max.x = Lerp(area.min.x, area.max.x, _fill);
    // Cutting the texture by the same share uncovers the sprite instead of squeezing it: a fill of
    // 0.25 shows its left quarter.
    if (!HasBorders(_slice))
        region.uv.max.x = Lerp(region.uv.min.x, region.uv.max.x, _fill);
    AddSliced(list, paint.transform, area, region, _sprite ? _slice : Slice{}, color * _footTint, color);
}

TextureRegion Image::RegionFor(Vec2 drawnSize) const
{
    TextureAtlas& atlas = TextureAtlas::Current();
    if (!_sprite)
        return atlas.Blank();
    return HasBorders(_slice) ? atlas.RegionOf(*_sprite) : atlas.RegionOf(*_sprite, drawnSize);
}

} // namespace Engine
