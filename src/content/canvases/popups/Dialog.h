#pragma once

#include "content/ui/Widgets.h"

namespace Content {

/// "Window/Panel" with "Text_Detail" above a row for buttons, and an icon on its upper edge unless `badge` is empty.
/// Returns the panel.
Element DialogPanel(SceneObject& root, std::string_view badge);

/// A dialog's two answers side by side, with empty captions. The back key declines.
void AddAnswers(SceneObject& panel, std::string accept, std::string decline);

} // namespace Content
