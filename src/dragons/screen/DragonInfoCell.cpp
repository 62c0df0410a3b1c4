/*
 * Shows one stat of a dragon, with a displayed level that trails the saved one. Intialize sets the
 * stat and captions, SetDragonData ties the row to a dragon, and RefreshUI jumps straight to the
 * saved level. From then on Update compares the two each frame and steps the display, so a level
 * raised in the save climbs into view by itself. Roll and EndRoll run a separate animation for a
 * gain handed in by the caller, and leave the level alone.
 */
#include "dragons/screen/DragonInfoCell.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/text/GameTextManager.h"
#include "foundation/text/TextFormat.h"
#include "foundation/utility/Extension.h"
#include "screens/ScreenHelpers.h"

using Screens::Localised;

// The colour is read from `_parts`, which is declared and so initialised first; `wiring` has been
// moved from by then.
DragonInfoCell::DragonInfoCell(Wiring wiring)
    : _parts(std::move(wiring)), _originResultNumberColor(_parts.resultNumberText->GetColor())
{
}

void DragonInfoCell::Intialize(std::string_view subTitleStrID1, std::string_view subTitleStrID2,
                               EDragonStatus dragonStatus)
{
    RemoveTextToTextManager();
    AddTextToTextManager(subTitleStrID1, subTitleStrID2);
    _dragonStatus = dragonStatus;
    _dragon.reset();
    _viewingLevel = 0;
    _statusUpdatingTime = 0;
    EndRoll(false);
}

void DragonInfoCell::AddTextToTextManager(std::string_view subTitleStrID1, std::string_view subTitleStrID2) const
{
    const auto localise = [](Text* caption, std::string_view key) {
        if (caption)
            Screens::Texts().Localise(*caption, key);
    };
    localise(_parts.subTitle1, subTitleStrID1);
    localise(_parts.subTitle2, subTitleStrID2);
    localise(_parts.rollingSubTitle1, subTitleStrID1);
    localise(_parts.rollingSubTitle2, subTitleStrID2);
}

void DragonInfoCell::RemoveTextToTextManager() const
{
    for (const Text* caption : {_parts.subTitle1, _parts.subTitle2, _parts.rollingSubTitle1, _parts.rollingSubTitle2}) {
        if (caption)
            Screens::Texts().RemoveStringChangeEvent(*caption);
    }
}

void DragonInfoCell::SetDragonData(const DragonData& dragonData)
{
    // Keeps the index and not the record, so that later reads go through the current save.
    _dragon = DragonProperty{dragonData.dragonDBIndex};
    _viewingLevel = StatusLevel();
}

int DragonInfoCell::StatusLevel() const
{
    return _dragon ? _dragon->Data().GetStatus(_dragonStatus) : 0;
}

void DragonInfoCell::RefreshUI()
{
    SetViewingLevel(StatusLevel());
    EndRoll(false);
}

void DragonInfoCell::SetViewingLevel(int level)
{
    _viewingLevel = level;
    const bool isMax = level == DataTableExtension::GetMaxLevel(_dragonStatus);
    const std::string number = isMax ? Localised("FEATURED_TEXT_MAX") : std::to_string(level);
    _parts.levelText->SetText(FormatText("{0} {1}", Localised("FEATURED_TEXT_LEVEL"), number));
}

void DragonInfoCell::Update()
{
    const int level = StatusLevel();
    if (_viewingLevel == level) {
        // Restarting the clock while the levels agree makes the first step of the next change wait
        // a full interval.
        _statusUpdatingTime = 0;
        return;
    }
    _statusUpdatingTime += Time::Delta();
    if (_statusUpdatingTime >= DEFAULT_STATUS_UPDATE_TIME) {
        // One step a frame at most, in either direction: from 3 to a saved 5 it shows 4 after 0.1
        // seconds and 5 after 0.2.
        SetViewingLevel(_viewingLevel + (_viewingLevel < level ? 1 : -1));
        // Subtracting keeps the overshoot, so uneven frames do not slow the count.
        _statusUpdatingTime -= DEFAULT_STATUS_UPDATE_TIME;
    }
}

void DragonInfoCell::Roll(int value, std::function<void()> onFinish)
{
    // Hides the last result and stops its routine, so that two rolls never drive the same objects.
    EndRoll(false);
    _rollingRoutine = StartRoutine(RollTo(value, std::move(onFinish)));
}

Routine DragonInfoCell::RollTo(int value, std::function<void()> onFinish)
{
    _parts.rollingObj->SetActive(true);
    co_await WaitSeconds(_parts.rollingTime);

    _parts.rollingObj->SetActive(false);
    _parts.rollingResult->SetActive(true);
    _parts.resultNumberText->SetText(FormatText(Localised("UI_TEXT_DRAGON_STATUP"), value));
    _parts.resultNumberText->SetColor(GetResultNumberColor(value));
    Generic::Extension::SafeInvoke(onFinish);
}

void DragonInfoCell::EndRoll(bool levelTextAni)
{
    _parts.rollingObj->SetActive(false);
    _parts.rollingResult->SetActive(false);
    StopRollingRoutine();
    if (levelTextAni)
        _parts.levelText->Object().Get<TweenAnimation>().Restart();
}

Color DragonInfoCell::GetResultNumberColor(int value) const
{
    Color color = _originResultNumberColor;
    // With numbers 1, 3 and 5, a gain of 2 stops at the colour for 3, and a gain of 9 runs off the
    // end with the colour for 5. An empty list leaves the text's original colour.
    for (const ResultColorSetting& setting : _parts.resultColorSetting) {
        color = setting.color;
        if (setting.number >= value)
            break;
    }
    return color;
}
