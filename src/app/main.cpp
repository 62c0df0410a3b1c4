/*
 * Turns the command line into options, creates the devices, builds the game on top of them and
 * hands its runtime to the window to run. Errors travel as exceptions up to main, which turns them
 * into exit codes: a bad option is logged with a pointer to --help, while any other std::exception
 * goes to Platform::Refuse.
 */
#include "app/wiring/Game.h"
#include "app/wiring/LaunchOptions.h"
#include "engine/core/Log.h"
#include "platform/audio/SdlMixer.h"
#include "platform/text/PangoTextShaper.h"
#include "platform/video/PictureDecoder.h"
#include "platform/window/Device.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Refusal.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

constexpr int EXIT_BAD_OPTIONS = 2;

void Play(const LaunchOptions& options)
{
    Platform::ReturnLargeBlocksToSystem();
    const std::string assetFolder = Platform::FindAssetFolder();
    // The devices come before the game, whose host keeps bare pointers to them; locals are
    // destroyed in reverse order, so the game is gone before they are.
    Platform::PangoTextShaper text;
    Platform::PictureDecoder pictures;
    Platform::GameWindow window(options.size);
    Platform::SdlMixer audio;

    Game game(options.dataFolder.empty() ? Platform::DefaultDataFolder() : options.dataFolder,
              {.assetFolder = assetFolder,
               .platform = options.platform,
               .developerBuild = KORVANI_DEVELOPER_BUILD != 0,
               .locale = options.language.empty() ? Platform::SystemLocale() : options.language,
               .screenSize = window.ScreenSize(),
               .dotsPerInch = window.DotsPerInch(),
               .seed = std::random_device()(),
               .clock = Platform::LocalNow,
               .openUrl = Platform::OpenInBrowser,
               .audio = &audio,
               .text = &text,
               .pictures = &pictures});
    game.Start();
    window.Run(game.GetRuntime());
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App commandLine("Korvani: drag to steer, and shoot your way through the numbered blocks. Escape goes back.");
    commandLine.set_version_flag("--version", "Korvani " KORVANI_VERSION);
    LaunchOptions options;
    options.AddTo(commandLine);
    // CLI11 throws --help and --version as CLI::Success, which is itself a ParseError. Without
    // this inner handler the outer one would report them as mistakes and return 2.
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return commandLine.exit(answered);
    }
    Play(options);
    return EXIT_SUCCESS;
} catch (const CLI::ParseError& error) {
    Engine::Log::Report(fmt::format("{} (see --help)", error.what()));
    return EXIT_BAD_OPTIONS;
} catch (const std::exception& error) {
    Platform::Refuse(error.what());
    return EXIT_FAILURE;
}
