/*
 * Reads commands line by line from a file or standard input, has each one executed on a single
 * driver, and prints its answer before reading the next. The options are parsed straight into
 * variables that main owns, and PlayScript then goes on to the end of the script even after a
 * failed command. The exit status is a success just when each answer was ok and nothing threw.
 */
#include "platform/window/Device.h"
#include "playtest/Commands.h"

#include <CLI/CLI.hpp>
#include <date/date.h>

#include <fstream>
#include <iostream>

namespace {

LocalTime ParseClock(const std::string& text)
{
    std::istringstream stream(text);
    date::local_seconds time;
    stream >> date::parse("%FT%T", time);
    if (stream.fail())
        throw CLI::ValidationError("--clock", "expected a time such as 2026-03-07T09:00:00");
    return LocalTime(time.time_since_epoch());
}

void DescribeOptions(CLI::App& commandLine, Playtest::DriverOptions& options, std::string& script)
{
    options.AddTo(commandLine);
    // AddTo comes first because it has to register --data-dir: get_option throws for a name that
    // is not there yet.
    commandLine.get_option("--data-dir")->required();
    commandLine.add_option("--seed", options.seed, "The random generator's seed (1)");
    commandLine.add_option_function<std::string>(
        "--clock", [&options](const std::string& text) { options.clock = ParseClock(text); },
        "The local time at the start, such as 2026-03-07T09:00:00 (the present)");
    commandLine.add_option("--assets", options.assetFolder, "The asset folder")->check(CLI::ExistingDirectory);
    commandLine.add_flag("--developer", options.developer, "Play the developer build");
    commandLine.add_option("SCRIPT", script, "A file of commands (standard input)")->check(CLI::ExistingFile);
}

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

bool PlayScript(const Playtest::DriverOptions& options, std::istream& script)
{
    Playtest::Driver driver(options);
    bool allOk = true;
    for (std::string line; std::getline(script, line);) {
        if (IsBlank(line))
            continue;
        const Playtest::Answer answer = Playtest::Execute(driver, line);
        // Flushed so that a program feeding commands through a pipe can read this answer before it
        // sends the next command.
        std::cout << answer.text << '\n' << std::flush;
        allOk = allOk && answer.ok;
    }
    return allOk;
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App commandLine("Plays Korvani from a script, on virtual time and without a display.", "korvani-playtest");
    Playtest::DriverOptions options;
    // Set before parsing, so that --clock can replace it.
    options.clock = Platform::LocalNow();
    std::string script;
    DescribeOptions(commandLine, options, script);
    CLI11_PARSE(commandLine, argc, argv);

    std::ifstream file(script);
    return PlayScript(options, script.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cout << Playtest::FailureLine(error.what()) << '\n';
    Log::Report(error.what());
    return EXIT_FAILURE;
}
