/*
 * Tests how text is shaped, wrapped, shrunk and drawn in many scripts, using real fonts. A wrapper
 * around the Pango shaper counts the shaping requests and is handed to the engine, so that both
 * laid-out blocks and direct calls go through it. The language is a static setting of TextBlock,
 * so tests that depend on it set it before they ask for a layout.
 */
#include "engine/text/TextBlock.h"
#include "platform/text/PangoTextShaper.h"
#include "support/EngineTest.h"

#include <set>

using namespace Engine;

namespace {

/// The real shaper, with a count of what it has been asked.
class CountingShaper final : public ITextShaper {
public:
    ShapedText Shape(const ShapeRequest& request) override
    {
        // Only shaping is counted; drawing a glyph leaves the number as it is.
        ++shapings;
        return _pango.Shape(request);
    }

    GlyphPicture Rasterise(GlyphId glyph, const GlyphPen& pen) override { return _pango.Rasterise(glyph, pen); }

    int shapings = 0;

private:
    Platform::PangoTextShaper _pango;
};

class TextTest : public EngineTest {
protected:
    TextTest()
    {
        // The host is given the shaper before the restart, so the new runtime works with it.
        host.text = &shaper;
        Restart();
    }

    // `shaper` is destroyed before the base class's members, so the runtime that uses it has to go
    // first.
    ~TextTest() override { runtime.reset(); }

    static TextBlock Block(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(0))
    {
        TextBlock block;
        block.SetText(text);
        block.SetStyle(style);
        block.SetBox(box);
        return block;
    }

    // Glyphs on one line share a baseline, so the set holds one value per line, in rising order.
    static std::set<float> BaselinesOf(TextBlock& block)
    {
        std::set<float> baselines;
        for (const PlacedGlyph& glyph : block.Layout().glyphs)
            baselines.insert(glyph.baseline);
        return baselines;
    }

    std::vector<ShapedGlyph> GlyphsOf(std::string_view text, std::string_view language)
    {
        return shaper.Shape({text, language}).lines.at(0).glyphs;
    }

    CountingShaper shaper;
};

TEST_F(TextTest, ASentenceInEachScriptWrapsIntoItsBoxWithCloseLines)
{
    // The Japanese, Chinese and Thai sentences have no spaces, so breaking their lines takes rules
    // beyond splitting at blanks.
    const std::pair<const char*, const char*> sentences[] = {
        {"de", "Psst! Der Drache schläft noch. Tippe ihn später an."},
        {"tr", "Şşş! Bu ejderha hâlâ uyuyor. Süre dolunca dokun ışığa."},
        {"ru", "Тсс! Дракон ещё спит. Коснись его позже."},
        {"ko", "쉿! 드래곤이 아직 자고 있어요. 다시 눌러 주세요."},
        {"ja", "ドラゴンはまだ眠っているよ。またタップしてね。"},
        {"zh-Hans", "小龙还在睡觉，等倒计时结束再来点它吧。"},
        {"zh-Hant", "小龍還在睡覺，等倒數結束再來點牠吧。"},
        {"th", "มังกรยังหลับอยู่แตะอีกครั้งเมื่อหมดเวลานะแล้วพรุ่งนี้มารับอีก"},
        {"ar", "انضم إليك تنين! سيقاتل إلى جانبك. عد غدًا للمزيد."},
    };
    for (const auto& [language, sentence] : sentences) {
        SCOPED_TRACE(language);
        TextBlock::SetLanguage(language);
        TextBlock block = Block(sentence, {.size = 24, .wrap = true}, {300, 200});

        EXPECT_FALSE(block.HasMissingGlyphs());
        EXPECT_EQ(block.Layout().size, 24);
        const std::set<float> baselines = BaselinesOf(block);
        ASSERT_GE(baselines.size(), 2U);
        // Neighbouring baselines stay less than 1.6 × 24 = 38.4 apart.
        EXPECT_LT(*std::next(baselines.begin()) - *baselines.begin(), 1.6F * 24);
        // The text reaches from the lowest baseline to one capital height above the highest. These
        // two edges add up to zero when the block is centred on its origin.
        EXPECT_NEAR(*baselines.begin() + *baselines.rbegin() + Typesetter::CAP_HEIGHT * 24, 0, 0.01F);
        // Positions are measured from the centre, so half the box width of 300 is the limit.
        for (const PlacedGlyph& glyph : block.Layout().glyphs)
            EXPECT_LE(std::abs(glyph.position.x), 150);
    }
}

TEST_F(TextTest, ArabicJoinsAndRunsFromTheRight)
{
    // Joined letters use other glyphs than a letter standing alone, so none of the three may have
    // this id.
    const GlyphId loneMeem = GlyphsOf("م", "ar").at(0).id;
    for (const ShapedGlyph& glyph : GlyphsOf("ممم", "ar"))
        EXPECT_NE(glyph.id, loneMeem);
    // Glyphs are listed from left to right. The meem is first in reading order and so comes last,
    // and the space keeps it in its lone form.
    EXPECT_EQ(GlyphsOf("م د", "ar").back().id, loneMeem);
}

TEST_F(TextTest, ThaiMarksStackAndKoreanWordsStayWhole)
{
    // The first syllable has a tone mark above its vowel mark, so its line has to reach higher.
    EXPECT_GT(shaper.Shape({"ที่", "th"}).lines.at(0).ascent, shaper.Shape({"ที", "th"}).lines.at(0).ascent + 0.1F);

    // A width of 5.5 has room for more than three syllables, but the break must fall at the space
    // and not inside the second word.
    const ShapedText korean = shaper.Shape({"드래곤 드래곤", "ko", true, 5.5F});
    ASSERT_EQ(korean.lines.size(), 2U);
    EXPECT_EQ(korean.lines[0].glyphs.size(), 3U);
}

TEST_F(TextTest, HanTakesTheFormOfTheLanguageThatIsSet)
{
    // The text is set only once, so Layout itself has to notice the change of language. Pictures
    // are compared because one character has a different shape in each language.
    TextBlock block = Block("骨");
    const auto pictureIn = [&](std::string_view language) {
        TextBlock::SetLanguage(language);
        return shaper.Rasterise(block.Layout().glyphs.at(0).id, {.size = 32}).bitmap.pixels;
    };
    const auto japanese = pictureIn("ja");
    EXPECT_NE(pictureIn("zh-Hans"), japanese);
    EXPECT_NE(pictureIn("zh-Hant"), japanese);
    EXPECT_EQ(pictureIn("ja"), japanese);
}

TEST_F(TextTest, ATextShrinksToItsBoxAndOverflowsOnlyAtItsSmallest)
{
    struct Case {
        const char* text;
        bool wrap;
        Vec2 box;
        bool shrinks;
        bool overflows;
    };
    // A box of {0, 0} sets no limit. Sizes go down from 30 to 18 and no further, and what is still
    // too large then overflows. A single long word shrinks even when wrapping is on and there is
    // height to spare, since it is not broken.
    const Case cases[] = {
        {"Leaderboard", false, {0, 0}, false, false},
        {"Leaderboard", false, {160, 40}, true, false},
        {"Leaderboard", false, {60, 40}, true, true},
        {"Leaderboard", true, {160, 200}, true, false},
        {"888.8K", false, {80, 40}, true, false},
        {"Two\nlines", false, {300, 50}, true, false},
        {"Tap it again when the timer runs out", true, {250, 60}, true, false},
        {"Tap it again when the timer runs out", true, {250, 30}, true, true},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(testing::Message() << sample.text << " in " << sample.box.x << " x " << sample.box.y);
        TextBlock block = Block(sample.text, {.size = 30, .wrap = sample.wrap}, sample.box);
        EXPECT_EQ(block.Layout().size < 30, sample.shrinks);
        EXPECT_GE(block.Layout().size, 18);
        EXPECT_EQ(block.Overflows(), sample.overflows);
    }
}

TEST_F(TextTest, ACharacterThatNoFontHasIsReportedAndBrokenUtf8IsSurvived)
{
    // U+E1234 is unassigned, so no font has a glyph for it.
    EXPECT_TRUE(Block("a\U000E1234").HasMissingGlyphs());
    // The two bytes in the middle are not valid UTF-8, but the letters around them must still
    // appear.
    EXPECT_GE(Block("a\xFF\xC3z").Layout().glyphs.size(), 2U);
}

TEST_F(TextTest, NeitherNumbersNorUnchangedTextsAreShapedAgain)
{
    TextBlock number = Block("1");
    TextBlock word = Block("Start");
    // Both blocks are laid out before the count is reset, so only work caused by the changes below
    // is counted.
    number.Layout();
    word.Layout();
    shaper.shapings = 0;

    // "1" supplied none of the glyphs for ".", "3" or "K", so a count of 0 means that number
    // characters are kept ready apart from the block's own text.
    number.SetText("12.3K");
    word.SetText("Start");
    word.SetColor({1, 0, 0, 1});
    word.Layout();
    const std::vector<PlacedGlyph>& glyphs = number.Layout().glyphs;

    EXPECT_EQ(shaper.shapings, 0);
    ASSERT_EQ(glyphs.size(), 5U);
    EXPECT_TRUE(std::ranges::is_sorted(glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.position.x; }));
    // GlyphsOf shapes text itself, so it may run only after the count has been checked.
    EXPECT_EQ(glyphs.back().id, GlyphsOf("K", "en").at(0).id);
}

TEST_F(TextTest, AnOutlineSurroundsItsGlyphAndDropsOnlyDownwards)
{
    const GlyphId glyph = GlyphsOf("H", "en").at(0).id;
    const GlyphPicture plain = shaper.Rasterise(glyph, {.size = 40});
    const GlyphPicture outline = shaper.Rasterise(glyph, {.size = 40, .spread = 4, .drop = 3});

    // A spread of 4 adds 4 on each side, so the width grows by 8. The drop of 3 extends the bottom
    // only: the corner moves 4 left and 4 + 3 = 7 down, and the height grows by 4 + 4 + 3 = 11.
    EXPECT_EQ(outline.corner, plain.corner - Vec2(4, 7));
    EXPECT_EQ(outline.bitmap.width, plain.bitmap.width + 8);
    EXPECT_EQ(outline.bitmap.height, plain.bitmap.height + 11);
    const auto coverageAtCentre = [](const Bitmap& bitmap) {
        // A pixel has four bytes, and the one at offset 3 is its coverage. The centre of an "H"
        // lies on its crossbar and is fully covered.
        return bitmap.pixels.at(
            static_cast<std::size_t>((bitmap.height / 2 * bitmap.width + bitmap.width / 2) * 4 + 3));
    };
    EXPECT_EQ(coverageAtCentre(plain.bitmap), 255);
}

} // namespace
