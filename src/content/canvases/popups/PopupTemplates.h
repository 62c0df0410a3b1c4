#pragma once

namespace Content {

/// Registers one template under "UI/Popup" for each kind of popup.
void RegisterPopupTemplates();

} // namespace Content
