#pragma once

#include "engine/core/GameLocal.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

#include <gtest/gtest.h>

/// What is wrong with the way a text is drawn; empty when it fits its rectangle and has all its glyphs.
inline std::string_view DrawingFaultOf(Text& label)
{
    if (label.HasMissingGlyphs())
        return "lacks a glyph";
    return label.Overflows() ? "overflows" : "";
}

/// Every text under `root`, shown or not, is drawn whole.
inline void ExpectLabelsToFit(SceneObject& root)
{
    for (Text* label : root.FindAllInChildren<Text>(ESearch::IncludeInactive))
        EXPECT_EQ(DrawingFaultOf(*label), "") << label->Object().Path() << ": " << label->GetText();
}

/// The label's text set in its rectangle as it is drawn, in canvas units from the rectangle's centre.
inline TextLayout LayoutOf(const Text& label)
{
    TextBlock block;
    block.SetStyle(label.Style());
    block.SetBox(LayoutBox::OnCanvas(label.Object()).size);
    block.SetText(label.GetText());
    return block.Layout();
}

/// What a label's letters and their outlines cover, in canvas units.
inline Rect InkOnCanvas(const Text& label)
{
    const LayoutBox box = LayoutBox::OnCanvas(label.Object());
    const TextLayout layout = LayoutOf(label);
    const TextStyle& style = label.Style();
    const GlyphPen pen = GlyphCache::PenFor(layout.size, style.outlineWidth / style.size, style.dropDepth / style.size);

    Rect ink{Vec2(UNLIMITED), Vec2(-UNLIMITED)};
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Rect area = GameLocal<GlyphCache>().Get(glyph.id, pen).area;
        for (const Vec2 corner : {area.min, area.max}) {
            const Vec2 point = box.Project(glyph.position + corner * layout.size);
            ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
        }
    }
    return ink;
}
