#pragma once

namespace Content {

/// "Dragon/<Name>" and the two bullets of each dragon.
void RegisterDragonTemplates();

/// The game scene's roots "DragonCamera", "DragonSelection" and "DragonUI".
void BuildDragonScreen();

} // namespace Content
