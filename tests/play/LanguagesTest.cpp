/*
 * Walks through the game's screens once for each language and examines each label it finds there.
 * The tour calls back at its stops, FaultOf names the first thing wrong with a label, and the
 * faults are gathered and reported at the end, so that one run lists them all.
 */
#include "screens/popups/PopupBase.h"
#include "support/Labels.h"
#include "tour/Tour.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// Japanese and Chinese put no spaces between words, so the typesetter could end a line inside one.
bool HasNoSpacesBetweenWords(std::string_view language)
{
    return language == "ja" || language.starts_with("zh");
}

// Glyphs on one line share a baseline, so the number of different baselines is the number of
// lines. An empty line has no glyphs and is not counted.
std::size_t LaidOutLines(const Text& label)
{
    std::set<float> baselines;
    for (const PlacedGlyph& glyph : LayoutOf(label).glyphs)
        baselines.insert(glyph.baseline);
    return baselines.size();
}

/// A popup's text says where its lines end, and the typesetter adds none.
bool BreaksOnlyWhereWritten(const Text& label)
{
    if (!label.Style().wrap || !label.Object().FindInParents<PopupBase>())
        return true;
    // Two written line ends allow three lines. Fewer are fine, since empty lines are not counted.
    return LaidOutLines(label) <= static_cast<std::size_t>(std::ranges::count(label.GetText(), '\n')) + 1;
}

std::string_view FaultOf(Text& label, std::string_view language)
{
    if (label.GetText().empty())
        return "is empty";
    // A brace left in the text means that a value such as {0} was not filled in.
    if (label.GetText().find_first_of("{}") != std::string::npos)
        return "shows a placeholder";
    if (HasNoSpacesBetweenWords(language) && !BreaksOnlyWhereWritten(label))
        return "breaks a line inside a word";
    return DrawingFaultOf(label);
}

class EveryLanguage : public testing::TestWithParam<const char*> {};

TEST_P(EveryLanguage, FitsEveryLabelOnEveryScreen)
{
    // A set, because the same label is met at several stops and should be reported once.
    std::set<std::string> faults;
    Playtest::DriverOptions options;
    options.language = GetParam();
    Playtest::Tour tour(options, [&faults](Playtest::Driver&, std::string_view) {
        for (Text* label : Scene::FindAll<Text>()) {
            if (const std::string_view fault = FaultOf(*label, GetParam()); !fault.empty())
                faults.insert(fmt::format("{} {}: \"{}\"", label->Object().Path(), fault, label->GetText()));
        }
    });
    tour.ShowScreens();
    tour.ShowOtherTexts();
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

// The language becomes part of the test's name, where only letters, digits and underscores may
// stand, as in zh_CN.
INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage,
                         testing::Values("ko", "ja", "en", "fr", "it", "de", "es", "zh_CN", "zh_TW", "id", "pt", "ru",
                                         "th", "tr", "ar"),
                         [](const auto& test) { return test.param; });

} // namespace
