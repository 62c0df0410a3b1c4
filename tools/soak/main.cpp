/*
 * Offers each trial as a subcommand and runs the chosen one. The work happens inside parsing:
 * CLI11 calls the subcommand's callback once its options are read, and an exception from a trial
 * lands in the handler at the end, which prints the message and fails.
 */
#include "soak/Trials.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
try {
    CLI::App commandLine("Tries Korvani under abuse.", "korvani-soak");
    int count = 100;
    std::uint64_t seed = 1;
    std::string folder;

    const auto addTrial = [&](const char* name, const char* description, void (*trial)(int, std::uint64_t)) {
        CLI::App& command = *commandLine.add_subcommand(name, description);
        command.add_option("--count", count, "How many (100)")->check(CLI::PositiveNumber);
        command.add_option("--seed", seed, "The first seed (1)");
        // count and seed are captured by reference because parsing fills them in later, and trial
        // by copy because the parameter is gone by then.
        command.callback([&count, &seed, trial] { trial(count, seed); });
    };
    const auto addFolderTrial = [&](const char* name, const char* description, void (*trial)(const std::string&)) {
        CLI::App& command = *commandLine.add_subcommand(name, description);
        command.add_option("FOLDER", folder)->required()->check(CLI::ExistingDirectory);
        command.callback([&folder, trial] { trial(folder); });
    };
    addTrial("random", "Random actions", Soak::PlayAtRandom);
    addTrial("kill", "Kills during purchases and banking", Soak::KillRepeatedly);
    addTrial("runs", "Runs in a row", Soak::PlayManyRuns);
    addFolderTrial("saves", "Play on each save in a folder", Soak::StartOnEachSave);
    // StartAndKill spells out this name and the folder argument in its command line, so they must
    // change together.
    addFolderTrial("shop", "Buy and bank until killed; started by kill", Soak::ShopUntilKilled);
    // Without this, a call that names no trial would report success.
    commandLine.require_subcommand(1);
    CLI11_PARSE(commandLine, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
