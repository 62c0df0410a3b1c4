#pragma once

#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/save/PlayerData.h"
#include "playtest/Driver.h"
#include "playtest/PreparedSave.h"
#include "playtest/ScenePath.h"
#include "playtest/ScratchFolder.h"

#include <gtest/gtest.h>

/// The whole game behind the playtest driver, on a data folder of its own. Change `options`, then Launch or Play.
class PlayTest : public testing::Test {
    /// Declared first, so that it outlasts the game.
    Playtest::ScratchFolder _folder;

protected:
    using SaveEdit = Playtest::SaveEdit;

    PlayTest() { options.dataFolder = _folder.Path(); }

    /// Shuts down the game that is running, if any, and readies another on the same folder without starting it.
    void Launch();
    /// Launches and steps to the lobby. With `edit`, the game finds a fresh save, past the tutorial, so changed.
    void Play(const SaveEdit& edit = {});
    /// Stores such a save for a game that has been launched but not started.
    static void PrepareSave(const SaveEdit& edit) { Playtest::PrepareSave(edit); }

    /// Waits for the object to come within reach, taps it, and waits for whatever it opens or closes to settle.
    void Tap(std::string_view path);
    /// The same for the button of the shown popup of that kind.
    void Answer(bool yes);
    void Confirm();

    /// From the lobby.
    void StartRun();
    /// Plays on with the finger off the screen, and pushes the ship off the field once it has scored.
    void Die();
    /// Dies and skips the continue offer.
    void FinishRun();

    static bool IsShown(std::string_view path) { return Playtest::IsShown(path); }
    static std::string TextAt(std::string_view path);
    /// The description of the shown question or message; empty when there is none.
    static std::string PopupText();
    /// The text of a key in the game's present language.
    static std::string Localised(std::string_view key);
    static SaveData& Saved() { return GameSaveLoadManager::Instance().SavedData; }
    static std::int64_t Points() { return PlayerData::Instance().AccumulateGameScore(); }

    Playtest::DriverOptions options;
    std::optional<Playtest::Driver> driver;
};
