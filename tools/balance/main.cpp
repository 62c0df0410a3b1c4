/*
 * Offers each balance report as a subcommand and runs the chosen one with a bot made from the
 * options.
 */
#include "balance/Reports.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
try {
    CLI::App commandLine("Measures Korvani's balance by letting the bot play.", "korvani-balance");
    std::string assetFolder = KORVANI_ASSET_FOLDER;
    std::uint64_t seed = 1;
    // Left empty unless given, so that each report can fall back on its own number: 30 for fresh,
    // 2000 for career.
    std::optional<int> runs;
    commandLine.add_option("--assets", assetFolder, "The assets to measure")->check(CLI::ExistingDirectory);
    commandLine.add_option("--seed", seed, "The seed of all chance (1)");
    commandLine.add_option("--runs", runs, "Runs with each gun, or the most runs of a career")
        ->check(CLI::PositiveNumber);
    // Lets the shared options also stand after the subcommand, as in "career --seed 5".
    commandLine.fallthrough();

    const auto addReport = [&](const char* name, const char* description, void (*report)(Balance::BotPlayer&, int),
                               int usualRuns) {
        // The callback runs after addReport has returned, so it copies that call's parameters and
        // refers only to variables of main. The bot is made inside it, once the folder and the
        // seed have been parsed.
        commandLine.add_subcommand(name, description)->callback([&, report, usualRuns] {
            Balance::BotPlayer player(assetFolder, seed);
            report(player, runs.value_or(usualRuns));
        });
    };
    addReport("fresh", "The three characters of a new game", Balance::CompareStarters, 30);
    addReport("career", "From a new game to the last purchase", Balance::PlayCareer, 2000);
    addReport("characters", "The characters at equal stages", Balance::CompareCharacters, 6);
    addReport("badges", "Easy and Risk guns against their neighbours", Balance::CompareBadges, 6);
    addReport("strongest", "Whether the strongest saves still die", Balance::TryStrongest, 2);
    commandLine.require_subcommand(1);

    // A career takes minutes; its lines should not wait for the end when they go to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // The chosen report runs within this parse; what it throws, unless it is a parse error,
    // reaches the handler below.
    CLI11_PARSE(commandLine, argc, argv);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
