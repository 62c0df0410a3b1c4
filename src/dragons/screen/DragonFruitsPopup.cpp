/*
 * Fills the popup's text on loading: the base popup loads first, then the localised format
 * receives the bundle size from the constant table.
 */
#include "dragons/screen/DragonFruitsPopup.h"

#include "engine/ui/Text.h"
#include "foundation/GameFactor.h"
#include "foundation/text/TextFormat.h"
#include "screens/ScreenHelpers.h"

void DragonFruitsPopup::Load(EPopup type)
{
    OneButtonTitlePopup::Load(type);
    const std::string& format = Screens::Localised("UI_TEXT_DRAGONFRUIT_DAILYBONUS_COUNT");
    _dragonFruitCountText->SetText(FormatText(format, GameFactor::ConstantTable()->DailyFruitBundle));
}
