#include "dragons/screen/DragonFruitsPopup.h"

#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/text/GameTextManager.h"
#include "foundation/text/TextFormat.h"
#include "run/flow/GameController.h"

void DragonFruitsPopup::Load(EPopup type)
{
    OneButtonTitlePopup::Load(type);
    ShowBundleSize();
}

/// The language may have changed since the popup was made.
void DragonFruitsPopup::OnActivated()
{
    OneButtonTitlePopup::OnActivated();
    ShowBundleSize();
}

void DragonFruitsPopup::ShowBundleSize() const
{
    const std::string& format =
        GameController::Instance().GetGameTextManager().GetGameText("UI_TEXT_DRAGONFRUIT_DAILYBONUS_COUNT");
    _dragonFruitCountText->SetText(FormatText(format, GameFactor::ConstantTable()->DailyFruitBundle));
}
