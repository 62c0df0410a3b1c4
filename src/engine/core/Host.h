#pragma once

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

#include <functional>
#include <string>

namespace Engine {

class IAudioDevice;
class IPictureDecoder;
class ISettingsStore;
class ITextShaper;

/// Everything the engine needs from the machine. The devices are borrowed and must outlive the Runtime; one left null
/// does nothing, which is how tests run without a disk, a sound card or fonts.
struct Host {
    std::string assetFolder;
    ERuntimePlatform platform = ERuntimePlatform::Android;
    bool developerBuild = false;
    std::string locale = "en_US";
    Vec2 screenSize{540, 960};
    float dotsPerInch = 96;
    std::uint64_t seed = 1;

    std::function<LocalTime()> clock = [] { return LocalTime{}; };
    std::function<EReachability()> reachability = [] { return EReachability::LocalNetwork; };
    std::function<void(const std::string&)> openUrl = [](const std::string&) {};

    ISettingsStore* settings = nullptr;
    IAudioDevice* audio = nullptr;
    ITextShaper* text = nullptr;
    IPictureDecoder* pictures = nullptr;
};

/// The running game's host. For the engine's own use; the game asks Application, Screen and Clock.
Host& CurrentHost();

} // namespace Engine
