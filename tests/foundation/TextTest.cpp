/*
 * Tests how numbers, filled formats and translated strings come out as text. The number and format
 * tests call the formatting code directly, while the locale test restarts the engine for each
 * locale in turn. The text manager tests run on a replacement table of two rows and put labels and
 * toggles in the scene to see how a language change reaches them. Their results depend on call
 * order, since the manager remembers its language and the last text it returned.
 */
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/FoundationTest.h"
#include "foundation/text/CustomStringInteger.h"
#include "foundation/text/GameTextManager.h"
#include "foundation/text/TextFormat.h"
#include "foundation/utility/Extension.h"

#include <limits>

namespace {

TEST(NumberTextTest, ShortNumbersAreCutOffAndServedFromTheCache)
{
    // Decimals are cut, not rounded: 99'999 is 99.999K and gives "99.9K", and 1050 is 1.05K, whose
    // tenth is 0 and is left out. From 100 units up no tenth is shown, so 123'456 gives "123K".
    // Negative numbers read "0", and from 10^15 the text stays at "1000T".
    const std::pair<std::int64_t, const char*> cases[] = {{-5, "0"},
                                                          {0, "0"},
                                                          {99, "99"},
                                                          {999, "999"},
                                                          {1000, "1K"},
                                                          {1050, "1K"},
                                                          {1500, "1.5K"},
                                                          {10'000, "10K"},
                                                          {10'100, "10.1K"},
                                                          {12'345, "12.3K"},
                                                          {99'999, "99.9K"},
                                                          {100'000, "100K"},
                                                          {123'456, "123K"},
                                                          {999'999, "999K"},
                                                          {1'300'000, "1.3M"},
                                                          {1'309'999, "1.3M"},
                                                          {99'999'999, "99.9M"},
                                                          {1'999'999'999, "1.9B"},
                                                          {1'000'000'000'000, "1T"},
                                                          {999'999'999'999'999, "999T"},
                                                          {1'000'000'000'000'000, "1000T"},
                                                          {std::numeric_limits<std::int64_t>::max(), "1000T"}};

    FrameWork::CustomStringInteger formatter;
    formatter.Init();
    // This reference is kept across the lookups below. 12'300 and 12'399 both shorten to "12.3K",
    // so equal addresses at the end show one stored string that has not moved.
    const std::string& first = formatter.GetStringInteger(12'300);
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatter.GetStringInteger(value), text);
    EXPECT_EQ(&formatter.GetStringInteger(12'399), &first);
}

TEST(NumberTextTest, WritesGroupedIntegersAndShortestFloats)
{
    // The smallest int has no positive counterpart in its type, so negating it before grouping the
    // digits would overflow.
    for (const auto& [number, text] : {std::pair{999, "999"},
                                       {-5, "-5"},
                                       {1'234'567, "1,234,567"},
                                       {std::numeric_limits<int>::min(), "-2,147,483,648"}})
        EXPECT_EQ(Generic::Extension::ToNumberString(number), text);
    // Floats keep at most seven significant digits: 12'345'678 is rounded to 1.234568E+07.
    for (const auto& [number, text] :
         {std::pair{0.0F, "0"}, {31.0F, "31"}, {0.1F, "0.1"}, {1 / 3.0F, "0.3333333"}, {12'345'678.0F, "1.234568E+07"}})
        EXPECT_EQ(FloatText(number), text);
}

class DeviceLocaleTest : public EngineTest {};

TEST_F(DeviceLocaleTest, OnlyGroupedIntegersTakeTheDeviceLocalesSeparator)
{
    // Language and region count together: es-ES groups with dots but es_MX with commas. Hyphen,
    // underscore and encoding suffix are accepted, and "desert" must not pass for German by its
    // first two letters.
    const std::pair<const char*, const char*> cases[] = {{"en_US", "1,234,567"},
                                                         {"de_DE", "1.234.567"},
                                                         {"es-ES.UTF-8", "1.234.567"},
                                                         {"fr_FR", "1\u202F234\u202F567"},
                                                         {"ru_RU", "1\u00A0234\u00A0567"},
                                                         {"es_MX", "1,234,567"},
                                                         {"de-CH", "1\u2019234\u2019567"},
                                                         {"desert", "1,234,567"},
                                                         {"ja_JP", "1,234,567"},
                                                         {"C", "1,234,567"},
                                                         {"", "1,234,567"}};
    for (const auto& [locale, grouped] : cases) {
        host.locale = locale;
        Restart();
        EXPECT_EQ(Generic::Extension::ToNumberString(1'234'567), grouped) << locale;
        // The minus is no digit; counting it as one would give "-,999".
        EXPECT_EQ(Generic::Extension::ToNumberString(-999), "-999") << locale;
        // German usage would write "0,1", but floats and shortened numbers keep the point in each
        // locale.
        EXPECT_EQ(FloatText(0.1F), "0.1") << locale;
        FrameWork::CustomStringInteger formatter;
        formatter.Init();
        EXPECT_EQ(formatter.GetStringInteger(1500), "1.5K") << locale;
    }
}

TEST(TextFormatTest, FillingNeverFails)
{
    // Argument 0 is itself the text "{1}", so the first case shows that inserted text is not
    // scanned again. Placeholders with no matching argument, no number or no closing brace stay as
    // written, as does an index too long for an integer. Doubled braces stand for one: "{{{1}}}"
    // gives "{12}".
    const std::pair<const char*, const char*> cases[] = {
        {"{1} for {0}, {1}", "12 for {1}, 12"},
        {"{2} {} {x} {-1} {0", "{2} {} {x} {-1} {0"},
        {"{99999999999999999999999}", "{99999999999999999999999}"},
        {"{{1}} {{{1}}} } {", "{1} {12} } {"},
        {"", ""},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(FormatText(format, "{1}", 12), text);
}

class GameTextManagerTest : public FoundationTest {
protected:
    GameTextManagerTest()
    {
        // The row "hi" holds each column's own code, so a looked-up text tells which column was
        // read. The row "bye" has a backslash and an n, to be read as a line break, and a quoted
        // comma that must not split its field. `texts` is constructed before this body runs, so
        // the tests need it to read the table later than that.
        ReplaceTable<GameText>(
            {"hi,ko,ja,en,fr,it,de,es,zh,tw,id,pt,ru,th,tr,ar", R"(bye,a\nb,-,"so, long",-,-,-,-,-,-,-,-,-,-,-,-)"});
    }

    template <typename T>
    static T& MakeWidget()
    {
        SceneObject& object = Scene::Create("Widget");
        object.Add<RectTransform>();
        return object.Add<T>();
    }

    GameTextManager texts;
};

TEST_F(GameTextManagerTest, EachLanguageReadsItsColumnAndAMissingKeyRepeatsTheLastText)
{
    // With no earlier text to repeat, a missing key gives an empty one.
    EXPECT_EQ(texts.GetGameText("missing"), "");
    const std::string& held = texts.GetGameText("bye");

    std::string columns;
    // The bound is inclusive, so Count is tried as well and must not add a code twice.
    for (int language = 0; language <= static_cast<int>(ELanguage::Count); ++language) {
        texts.SetLanguageStringKey(static_cast<ELanguage>(language));
        columns += texts.GetGameText("hi");
    }
    EXPECT_EQ(columns, "kojaenfritdeeszhtwidptruthtrar");
    // The reference from before the loop still reads the Korean text after all the language
    // changes.
    EXPECT_EQ(held, "a\nb");

    texts.SetLanguageStringKey(ELanguage::Ger);
    // This lookup is made only to leave "de" as the last text; the switch to English must not
    // clear it.
    texts.GetGameText("hi");
    texts.SetLanguageStringKey(ELanguage::Eng);
    EXPECT_EQ(texts.GetGameText("missing"), "de");
}

TEST_F(GameTextManagerTest, ALanguageChangeRelabelsWhatIsRegisteredAndAlive)
{
    Text& kept = MakeWidget<Text>();
    Text& removed = MakeWidget<Text>();
    Text& destroyed = MakeWidget<Text>();
    for (Text* label : {&kept, &removed, &destroyed})
        texts.AddStringChangeEvent(*label, "hi");
    // A second registration replaces the label's key: it ends up with the English "bye", not with
    // "en".
    texts.AddStringChangeEvent(kept, "bye");
    texts.RemoveStringChangeEvent(removed);
    destroyed.Object().Destroy();
    // A frame passes so that the destroyed label is gone before the relabelling. Its reference
    // must not be used from here on.
    Step();

    // Setting the language alone touches no label; UpdateGameText both switches the language and
    // rewrites the registered labels.
    texts.SetLanguageStringKey(ELanguage::Fra);
    EXPECT_EQ(kept.GetText(), "");
    texts.UpdateGameText(ELanguage::Eng);
    EXPECT_EQ(kept.GetText(), "so, long");
    EXPECT_EQ(removed.GetText(), "");
}

TEST_F(GameTextManagerTest, OnlyTheChosenLanguagesToggleIsOn)
{
    Toggle& english = MakeWidget<Toggle>();
    Toggle& thai = MakeWidget<Toggle>();
    texts.SetLanguageUIToggle(ELanguage::Eng, english);
    texts.SetLanguageUIToggle(ELanguage::Thi, thai);

    texts.MakeLanguageUIInitState(ELanguage::Thi);
    EXPECT_TRUE(thai.IsOn() && !english.IsOn());
    // No toggle was registered for Korean, so the Thai one must go off without another coming on.
    texts.MakeLanguageUIInitState(ELanguage::Kor);
    EXPECT_FALSE(thai.IsOn() || english.IsOn());
}

} // namespace
