#pragma once

namespace Content {

/// Registers the screens that the local services lay over the game; `Sdk::ServiceScreens` names their parts.
void RegisterServiceTemplates();

} // namespace Content
