#pragma once

#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

#include <gtest/gtest.h>

/// Every text under `root`, shown or not, fits its rectangle and has all its glyphs.
inline void ExpectLabelsToFit(SceneObject& root)
{
    for (Text* label : root.FindAllInChildren<Text>(ESearch::IncludeInactive)) {
        EXPECT_FALSE(label->Overflows()) << label->Object().Path() << ": " << label->GetText();
        EXPECT_FALSE(label->HasMissingGlyphs()) << label->Object().Path() << ": " << label->GetText();
    }
}
