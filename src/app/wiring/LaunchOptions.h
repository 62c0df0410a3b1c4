#pragma once

#include "engine/core/Application.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

/// The command-line options that the game and its tools have in common.
struct LaunchOptions {
    /// Empty for the program's own default, as is `language`.
    std::string dataFolder;
    std::string language;
    Engine::ERuntimePlatform platform = Engine::ERuntimePlatform::Android;
    /// In pixels.
    std::optional<glm::ivec2> size;

    /// Adds --data-dir, --language, --platform and --size, which fill this object when the command line is parsed.
    void AddTo(CLI::App& commandLine);
};
