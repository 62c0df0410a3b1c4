/*
 * Runs the tour from the command line, saving and printing draw statistics for a picture at each
 * stop; any exception ends it with a failure code.
 */
#include "tour/Tour.h"

#include <CLI/CLI.hpp>

#include <filesystem>

int main(int argc, char** argv)
try {
    CLI::App commandLine("Takes a screenshot of every screen of Korvani.", "korvani-screenshots");
    Playtest::DriverOptions options;
    std::string folder;
    bool texts = false;
    options.AddTo(commandLine);
    // Must follow AddTo, which registers this option: get_option throws if the name is missing.
    commandLine.remove_option(commandLine.get_option("--data-dir"));
    commandLine.add_option("FOLDER", folder, "Where the pictures go")->required();
    commandLine.add_flag("--texts", texts, "Every screen, message, question and shop page, but no runs");
    CLI11_PARSE(commandLine, argc, argv);

    std::filesystem::create_directories(folder);
    // The tour copies the options, so it is built only after parsing has filled them.
    Playtest::Tour tour(options, [&folder](Playtest::Driver& driver, std::string_view stop) {
        // The stop's name becomes the file name, so two stops need different names.
        const FrameStats stats = driver.Shot(fmt::format("{}/{}.png", folder, stop));
        fmt::print("{:<20}{:>3} draw calls {:>6} triangles\n", stop, stats.drawCalls, stats.triangles);
    });
    tour.ShowScreens();
    if (texts) {
        tour.ShowOtherTexts();
    } else {
        tour.ShowRuns();
        tour.ShowDeveloperPanel();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Report(error.what());
    return EXIT_FAILURE;
}
