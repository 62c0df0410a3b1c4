/*
 * Declares the shared options and converts their text while CLI11 parses. A size is split at its
 * first "x" and each side is checked alone, so a missing, malformed or extreme side ends in the
 * same error.
 */
#include "app/wiring/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

using Engine::ERuntimePlatform;

namespace {

int ParseSide(std::string_view text)
{
    constexpr int SHORTEST = 90;
    constexpr int LONGEST = 8192;
    int pixels = 0;
    // Parsing stops at the first character that is not a digit, so "540px" leaves `end` short of
    // the text's end and is refused. A number too large for an int sets `error`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    if (error != std::errc() || end != text.data() + text.size() || pixels < SHORTEST || pixels > LONGEST)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 90 to 8192, such as 540x960");
    return pixels;
}

glm::ivec2 ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    // Without an "x" the whole text becomes the width and the empty height is refused. "540x960x2"
    // fails too, as its height reads "960x2".
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

} // namespace

void LaunchOptions::AddTo(CLI::App& commandLine)
{
    static const std::map<std::string, ERuntimePlatform> PLATFORMS{{"android", ERuntimePlatform::Android},
                                                                   {"ios", ERuntimePlatform::Ios},
                                                                   {"editor", ERuntimePlatform::Editor},
                                                                   {"desktop", ERuntimePlatform::Desktop}};

    commandLine.add_option("--data-dir", dataFolder, "The folder for the save and other data")->type_name("DIR");
    commandLine.add_option("--language", language, "The device language, such as es_ES; a saved language goes first")
        ->type_name("LOCALE");
    // The check runs before the function, so at() finds its key. The function keeps `this`, so the
    // options must stay in place until parsing ends.
    commandLine
        .add_option_function<std::string>(
            "--platform", [this](const std::string& name) { platform = PLATFORMS.at(name); },
            "Whose rules apply; under android, the default, every feature is on")
        ->check(CLI::IsMember(PLATFORMS));
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The screen in pixels (540x960)")
        ->type_name("WIDTHxHEIGHT");
}
