#pragma once

#include "playtest/Driver.h"
#include "playtest/PreparedSave.h"
#include "playtest/ScratchFolder.h"

namespace Playtest {

/// Walks through every screen and popup of the game and stops at each, for the screenshots and for the test that every
/// text fits in every language. A new screen needs a stop here.
class Tour {
public:
    using Visitor = std::function<void(Driver& driver, std::string_view stop)>;

    Tour(DriverOptions options, Visitor visit) : _options(std::move(options)), _visit(std::move(visit)) {}

    void ShowScreens();
    /// Every character's shop page and every message, which look alike but hold other texts.
    void ShowOtherTexts();
    /// A run with each character, each at a later level.
    void ShowRuns();
    void ShowDeveloperPanel();

private:
    void FirstLaunch();
    void SettingsAndServices();
    void ShopAndUpgrades();
    void Dragons();
    void NormalRun();
    void ExtraRun();

    void Launch();
    void LaunchToLobby(const SaveEdit& edit);
    void Stop(std::string_view name);
    /// These wait for what they open or close to settle.
    void Tap(std::string_view path);
    void Back();
    void PlayUntilCrowded(float seconds);
    void PlayAndDie(float seconds);

    DriverOptions _options;
    Visitor _visit;
    std::optional<ScratchFolder> _folder;
    std::optional<Driver> _driver;
};

} // namespace Playtest
