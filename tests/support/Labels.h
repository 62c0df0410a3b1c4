#pragma once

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
