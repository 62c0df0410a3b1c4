#include "support/Labels.h"
#include "tour/Tour.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string_view FaultOf(Text& label)
{
    if (label.GetText().empty())
        return "is empty";
    if (label.GetText().find_first_of("{}") != std::string::npos)
        return "shows a placeholder";
    return DrawingFaultOf(label);
}

class EveryLanguage : public testing::TestWithParam<const char*> {};

TEST_P(EveryLanguage, FitsEveryLabelOnEveryScreen)
{
    std::set<std::string> faults;
    Playtest::DriverOptions options;
    options.language = GetParam();
    Playtest::Tour tour(options, [&faults](Playtest::Driver&, std::string_view) {
        for (Text* label : Scene::FindAll<Text>()) {
            if (const std::string_view fault = FaultOf(*label); !fault.empty())
                faults.insert(fmt::format("{} {}: \"{}\"", label->Object().Path(), fault, label->GetText()));
        }
    });
    tour.ShowScreens();
    tour.ShowOtherTexts();
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage,
                         testing::Values("ko", "ja", "en", "fr", "it", "de", "es", "zh_CN", "zh_TW", "id", "pt", "ru",
                                         "th", "tr", "ar"),
                         [](const auto& test) { return test.param; });

} // namespace
