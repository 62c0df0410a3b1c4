/*
 * Implements the steps that whole-game tests are built from. Launch makes the driver, Play carries
 * it on to the lobby, and the run helpers go from there to the ship's death. Everything that
 * presses a button goes through Tap, which does the waiting before and after, so callers need no
 * pauses of their own.
 */
#include "support/PlayTest.h"

#include "engine/ui/EventSystem.h"
#include "foundation/text/GameTextManager.h"
#include "run/flow/GameController.h"
#include "run/flow/SceneLoader.h"
#include "run/ship/CharacterInGame.h"

namespace {

/// Longer than any panel's tween and than the lobby's button lock.
constexpr float SETTLING_SECONDS = 0.6F;

} // namespace

void PlayTest::Launch()
{
    driver.reset();
    driver.emplace(options);
}

void PlayTest::Play(const SaveEdit& edit)
{
    Launch();
    // The save has to be stored between Launch and Lobby, before the game starts and reads it.
    // Without an edit the folder keeps the save it has.
    if (edit)
        PrepareSave(edit);
    driver->Lobby();
}

void PlayTest::Tap(std::string_view path)
{
    constexpr float PATIENCE = 15;
    driver->Until(path, PATIENCE);
    const SceneObject& object = Playtest::ObjectAt(path);
    // A panel that is still moving away may cover the object, so it gets one settling time to
    // clear.
    if (EventSystem::IsCovered(object))
        driver->Wait(SETTLING_SECONDS);
    driver->Tap(object);
    driver->Wait(SETTLING_SECONDS);
}

void PlayTest::Answer(bool yes)
{
    // Yes taps the object named Button_NO and no taps Button_OK, so callers pass the meaning and
    // not the object's name.
    Tap(yes ? "TwoButtonTitlePopup/Window/Panel/Button_NO" : "TwoButtonTitlePopup/Window/Panel/Button_OK");
}

void PlayTest::Confirm()
{
    Tap("OneButtonNoTitlePopup/Window/Panel/Button_OK");
}

void PlayTest::StartRun()
{
    Tap("#MainUI/Panel_Start");
    ASSERT_FALSE(GameController::Instance().GameEndingFlag());
}

void PlayTest::Die()
{
    constexpr float FIELD_WIDTH = 5;
    const GameController& game = GameController::Instance();
    driver->WaitFor([] { return PlayerData::Instance().CurrentGameScore() > 0; }, "a first hit");
    // The ship may already have died while the score was awaited. Otherwise a push of 6 units, one
    // more than the field's width, carries it out from wherever it stands.
    if (!game.GameEndingFlag())
        game.BattleShip()->PushBattleShip(EDirection::Right, FIELD_WIDTH + 1);
    driver->Wait(SETTLING_SECONDS);
}

void PlayTest::FinishRun()
{
    Die();
    Tap("#InGameUI/Panel_Result/Button_Skip");
}

std::string PlayTest::TextAt(std::string_view path)
{
    return Playtest::TextOf(Playtest::ObjectAt(path)).value_or("");
}

std::string PlayTest::PopupText()
{
    for (const char* path :
         {"TwoButtonTitlePopup/Window/Panel/Text_Detail", "OneButtonNoTitlePopup/Window/Panel/Text_Detail"}) {
        if (IsShown(path))
            return TextAt(path);
    }
    return {};
}

std::string PlayTest::Localised(std::string_view key)
{
    return SceneLoader::Instance().GameTextInSceneLoader->GetGameText(key);
}
