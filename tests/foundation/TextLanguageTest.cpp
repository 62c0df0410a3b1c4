/*
 * Checks that a change of game language reaches the text shaper as a language tag. A spy takes the
 * shaper's place and keeps the tag of the latest request, which is compared after each layout.
 */
#include "engine/text/TextBlock.h"
#include "foundation/text/GameTextManager.h"
#include "support/EngineTest.h"

namespace {

class LanguageSpy final : public ITextShaper {
public:
    ShapedText Shape(const ShapeRequest& request) override
    {
        language = request.language;
        return {};
    }

    GlyphPicture Rasterise(GlyphId /*glyph*/, const GlyphPen& /*pen*/) override { return {}; }

    std::string language;
};

using TextLanguageTest = EngineTest;

TEST_F(TextLanguageTest, TextsAreShapedInTheGamesLanguage)
{
    LanguageSpy shaper;
    host.text = &shaper;
    Restart();
    GameTextManager texts;
    TextBlock block;
    // The text is set once and stays the same, so the block has to shape it again merely because
    // the language changed.
    block.SetText("骨");

    for (const auto& [language, tag] :
         {std::pair{ELanguage::Jpn, "ja"}, {ELanguage::Chn_Bu, "zh-Hant"}, {ELanguage::Ara, "ar"}}) {
        texts.UpdateGameText(language);
        block.Layout();
        EXPECT_EQ(shaper.language, tag);
    }
    // The shaper is a local variable and ends before the fixture does, so the runtime that was
    // given it has to go first.
    runtime.reset();
}

} // namespace
