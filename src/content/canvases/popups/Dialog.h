#pragma once

#include "content/ui/Widgets.h"

namespace Content {

/// Wide enough for sixteen letters of Japanese or Chinese on a line, which is as many as their texts put on one.
inline constexpr float DIALOG_WIDTH = 500;
/// Between a dialog's edges and its text.
inline constexpr float DIALOG_MARGIN = 30;

/// "Window/Panel" with "Text_Detail" above a row for buttons, and an icon on its upper edge unless `badge` is empty.
/// Returns the panel.
Element DialogPanel(SceneObject& root, std::string_view badge);

/// A dialog's two answers side by side, with empty captions. The back key declines.
void AddAnswers(SceneObject& panel, std::string accept, std::string decline);

} // namespace Content
