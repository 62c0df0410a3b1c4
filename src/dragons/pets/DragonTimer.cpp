/*
 * Runs one coroutine that shows a dragon's remaining sleep, then a touch hint, and then hides the
 * object. Initialize picks the dragon and starts it through Show; both texts share the place, so
 * one is switched off whenever the other is on.
 */
#include "dragons/pets/DragonTimer.h"

#include "engine/ui/Text.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/text/GameTextManager.h"
#include "foundation/text/TextFormat.h"
#include "run/flow/GameController.h"

#include <fmt/format.h>

DragonTimer::DragonTimer(const Wiring& wiring) : _remainTimeText(wiring.remainTimeText), _touchText(wiring.touchText) {}

void DragonTimer::Initialize(int dragonDBIndex)
{
    _dragonDBIndex = dragonDBIndex;
    GameController::Instance().GetGameTextManager().Localise(*_touchText, "UI_TEXT_DRAGON_TIMER_2");
    Show();
}

void DragonTimer::Show()
{
    // A routine from an earlier Show is stopped first, or two countdowns would write to the same
    // texts.
    _timerRoutine.Stop();
    Object().SetActive(true);
    _timerRoutine = StartRoutine(CountDown());
}

void DragonTimer::Hide()
{
    // CountDown calls this as its last step, so the routine stopped here may be the caller itself.
    _timerRoutine.Stop();
    Object().SetActive(false);
}

std::string DragonTimer::TimeText(int seconds)
{
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    // Hours are not wrapped into days: 90000 seconds reads 25:00:00.
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

const DragonData* DragonTimer::GetDragonData() const
{
    if (_dragonDBIndex == InvalidDefine::InvalidDBIndex)
        return nullptr;
    return GameSaveLoadManager::Instance().SavedData.GetDraonData(_dragonDBIndex);
}

bool DragonTimer::IsOwned() const
{
    const DragonData* data = GetDragonData();
    return !data || data->unlock;
}

void DragonTimer::ShowTouchHint(bool isShown) const
{
    _remainTimeText->Object().SetActive(!isShown);
    _touchText->Object().SetActive(isShown);
}

Routine DragonTimer::CountDown()
{
    GameTextManager& texts = GameController::Instance().GetGameTextManager();
    // IsOwned() is true for a missing record, so testing it first keeps the dereference after it
    // from meeting null. A dragon bought meanwhile ends the wait within a second.
    while (!IsOwned() && !GetDragonData()->IsTimeToWakeUp()) {
        ShowTouchHint(false);
        const std::string time = TimeText(GetDragonData()->RemainTimeToWakeUp());
        _remainTimeText->SetText(FormatText(texts.GetGameText("UI_TEXT_DRAGON_TIMER_1"), time));
        co_await WaitSeconds(1);
    }
    ShowTouchHint(true);
    while (!IsOwned())
        co_await NextFrame();
    Hide();
}
