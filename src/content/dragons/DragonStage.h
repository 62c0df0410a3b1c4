#pragma once

namespace Content {

/// "DragonCamera", which carries the scenery, and the carousel "DragonSelection" with its slot and the fruit.
void BuildDragonStage();

} // namespace Content
