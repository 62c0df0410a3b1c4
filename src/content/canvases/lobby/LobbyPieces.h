#pragma once

#include "content/ui/Widgets.h"

/// The pieces that BuildLobbyScreen puts together. Each adds its objects to the lobby's canvas.
namespace Content {

/// "Panel_Top": the counters, the logo, the best score and the small buttons around them.
Element AddTopBar(SceneObject& canvas);
/// "Panel", which drops out of the top bar's settings button.
Element AddSettingsPanel(SceneObject& topBar);
Element AddLanguageList(SceneObject& canvas);
void AddTutorialPages(SceneObject& canvas);

/// These two start hidden, and each has a "Button_Close".
Element AddUnitShop(SceneObject& canvas);
Element AddUpgradePanel(SceneObject& canvas);

/// A canvas of its own, beneath the lobby's.
Element BuildSidePanel();

} // namespace Content
