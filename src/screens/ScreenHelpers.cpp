/*
 * Gives the screens short calls for localised texts, number texts and button listeners. Texts come
 * from the manager that SceneLoader holds and numbers from the formatter of GameController, so
 * both must be there before a screen asks.
 */
#include "screens/ScreenHelpers.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/text/CustomStringInteger.h"
#include "foundation/text/GameTextManager.h"
#include "run/flow/GameController.h"
#include "run/flow/SceneLoader.h"

namespace Screens {

GameTextManager& Texts()
{
    return *SceneLoader::Instance().GameTextInSceneLoader;
}

const std::string& Localised(std::string_view key)
{
    return Texts().GetGameText(key);
}

void Localise(const SceneObject& root, std::string_view path, std::string_view key)
{
    Texts().Localise(root.GetInChildren<Text>(path), key);
}

const std::string& ShortNumber(std::int64_t value)
{
    return GameController::Instance().GetCustomStringInteger().GetStringInteger(value);
}

const std::string& PriceText(double price)
{
    // The fraction is cut off, not rounded: 1999.9 is written from 1999.
    return ShortNumber(Truncate<std::int64_t>(price));
}

Button& OnClick(const SceneObject& root, std::string_view path, std::function<void()> action)
{
    auto& button = root.GetInChildren<Button>(path);
    // Adds to the listeners that are there already, so one button can be bound twice, as the
    // result screens do with their replay button.
    button.OnClick.AddListener(std::move(action));
    return button;
}

void LocaliseStatTitles(const SceneObject& info)
{
    // The paths start below "Bg_Info", so callers must pass that object itself and not the panel
    // around it.
    Localise(info, "Bg_Title_Power/Shooting", "FEATURED_TEXT_SHOOTING");
    Localise(info, "Bg_Title_Power/Power", "FEATURED_TEXT_POWER");
    Localise(info, "Bg_Title_Speed/Shooting", "FEATURED_TEXT_SHOOTING");
    Localise(info, "Bg_Title_Speed/Speed", "FEATURED_TEXT_SPEED");
}

} // namespace Screens
