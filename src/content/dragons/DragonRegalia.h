#pragma once

#include "content/dragons/DragonBreed.h"

/// What every breed of dragon has in common: its eyes, and what it earns to wear. `girth` is the radii of its trunk.
namespace Content::DragonRegalia {

/// Both with the blush on the cheeks; they are drawn unlit.
MeshBuilder OpenEyes(const DragonSculpt& sculpt, Color iris);
MeshBuilder ShutEyes(const DragonSculpt& sculpt);

DragonPiece Eggshell(const DragonSculpt& sculpt);
DragonPiece BrowGem(Color gem);
DragonPiece Crown(const DragonSculpt& sculpt);

DragonPiece Scarf(const DragonSculpt& sculpt, Vec3 girth);
DragonPiece Armour(const DragonSculpt& sculpt, Vec3 girth, Color metal, Color gem);

} // namespace Content::DragonRegalia
