/*
 * Turns a string, a style and a box into textured quads by way of two caches, each tagged with the
 * counter it depends on. A setter drops the layout's tag when its value really changes; Layout
 * compares that tag with the typesetter's revision and, after laying out anew, drops the stamps'
 * tag, which RefreshStamps compares with the atlas's generation. The stamps are built from the
 * layout, so Prepare and Draw both call Layout first. Colours are written into the quads at each
 * draw.
 */
#include "engine/text/TextBlock.h"

#include "engine/core/GameLocal.h"
#include "engine/text/GlyphCache.h"

namespace Engine {

namespace {

void PrepareAtEverySize(std::string_view text, const TextStyle& style)
{
    TextBlock block;
    block.SetText(text);
    block.SetStyle(style);
    block.Prepare();
    for (int size = Truncate<int>(style.size); style.minSize > 0 && size >= Truncate<int>(style.minSize); --size) {
        // One line needs one em of height, so a box this high and without a width limit shrinks
        // the text to just this size. With size 24 and minSize 20 the passes are 24, 23, 22, 21
        // and 20.
        block.SetBox({0, size});
        block.Prepare();
    }
}

} // namespace

void TextBlock::SetLanguage(std::string_view tag)
{
    // Blocks are not told: a changed tag raises the typesetter's revision, which each block
    // notices at its next Layout call.
    GameLocal<Typesetter>().SetLanguage(tag);
    TextureAtlas::Current().PrepareAgain();
}

void TextBlock::PrepareScores(const TextStyle& style)
{
    // The closure copies the character and the style, so it may run after this call has returned;
    // the one-character view points at the closure's own copy.
    for (const char character : std::string_view("0123456789.+KMBT"))
        TextureAtlas::Current().Prepare([=] { PrepareAtEverySize({&character, 1}, style); });
}

void TextBlock::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _layoutRevision.reset();
}

void TextBlock::SetStyle(const TextStyle& style)
{
    if (style == _style)
        return;
    _style = style;
    _layoutRevision.reset();
}

void TextBlock::SetBox(Vec2 size)
{
    if (size == _box)
        return;
    _box = size;
    _layoutRevision.reset();
}

const TextLayout& TextBlock::Layout()
{
    auto& typesetter = GameLocal<Typesetter>();
    if (_layoutRevision != typesetter.Revision()) {
        typesetter.Set(_text, _style, _box, _layout);
        _layoutRevision = typesetter.Revision();
        // The stamps hold positions from the old layout, so they are void even if the atlas has
        // not changed.
        _stampGeneration.reset();
    }
    return _layout;
}

void TextBlock::Prepare()
{
    if (!Layout().glyphs.empty())
        RefreshStamps();
}

void TextBlock::Draw(DrawList& list, const Mat4& transform, float opacity)
{
    if (Layout().glyphs.empty())
        return;
    RefreshStamps();

    const Color head = _style.color.WithAlpha(_style.color.a * opacity);
    const Color foot = head * _style.footTint;
    // Outlines overlap each other and lie under the glyphs, so a fading text would darken if they faded no faster.
    const Color outline = _style.outlineColor.WithAlpha(_style.outlineColor.a * head.a * head.a);
    for (Stamp& stamp : _stamps) {
        stamp.quad.bottomColor = stamp.isOutline ? outline : Lerp(head, foot, stamp.bottomTint);
        stamp.quad.topColor = stamp.isOutline ? outline : Lerp(head, foot, stamp.topTint);
        list.AddQuad(transform, stamp.quad);
    }
}

void TextBlock::RefreshStamps()
{
    const int generation = TextureAtlas::Current().Generation();
    if (_stampGeneration == generation)
        return;
    // Taken before the glyphs are fetched: if fetching one raises the generation, this tag is
    // already old and the next call builds the stamps again.
    _stampGeneration = generation;
    _stamps.clear();
    // Room for an outline and a face per glyph. Going by capacity keeps the figure steady while a
    // short text changes its length.
    _stamps.reserve(2 * _layout.glyphs.capacity());

    // The pen takes widths in ems, so the outline shrinks with the text: 3 units at size 24 are
    // 0.125 em, which is 2 units once the text has shrunk to 16.
    if (_style.outlineWidth > 0 || _style.dropDepth > 0)
        AddStamps(GlyphCache::PenFor(_layout.size, _style.outlineWidth / _style.size, _style.dropDepth / _style.size),
                  true);
    AddStamps(GlyphCache::PenFor(_layout.size, 0, 0), false);
}

void TextBlock::AddStamps(const GlyphPen& pen, bool isOutline)
{
    auto& cache = GameLocal<GlyphCache>();
    for (const PlacedGlyph& glyph : _layout.glyphs) {
        const CachedGlyph cached = cache.Get(glyph.id, pen);
        if (cached.area.Size().x <= 0)
            continue;
        const Vec2 low = glyph.position + cached.area.min * _layout.size;
        const Vec2 high = glyph.position + cached.area.max * _layout.size;
        // The tint is 0 at the height of capitals and 1 at the baseline. At size 20 capitals are
        // 14 units high, so an edge 7 units above the baseline gets 0.5, and one below the
        // baseline gets more than 1.
        const auto tintAt = [&](float y) { return 1 - (y - glyph.baseline) / (Typesetter::CAP_HEIGHT * _layout.size); };
        const Quad quad{{Vec3(low, 0), Vec3(high.x, low.y, 0), Vec3(high, 0), Vec3(low.x, high.y, 0)}, cached.texture};
        _stamps.push_back({quad, isOutline, tintAt(low.y), tintAt(high.y)});
    }
}

} // namespace Engine
