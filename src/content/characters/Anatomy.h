#pragma once

#include "content/characters/FigureDesign.h"
#include "content/models/Palette.h"
#include "content/models/Trimmings.h"

/// The heads, faces, hair and limbs that the cast is put together from.
namespace Content::Anatomy {

inline constexpr Color FAIR_SKIN = Color::FromHex(0xFFD3B4);
inline constexpr Color TAN_SKIN = Color::FromHex(0xF0B380);

/// Wraps a flat drawing onto the front of an ellipsoid; a higher `layer` covers a lower one.
MeshBuilder Decal(MeshBuilder drawing, int layer, Vec3 radii = HEAD_RADII);

/// The head without its back, which hair or a hood always covers.
MeshBuilder Skull(Color skin);
MeshBuilder OpenEyes(Color iris);
MeshBuilder LashedEyes(Color iris);
MeshBuilder ClosedEyes();
MeshBuilder DazedEyes();
MeshBuilder Cheeks(Color skin);
MeshBuilder Smile();
MeshBuilder Laugh();
MeshBuilder CatMouth();

/// A cap of hair. The hairline gives, from the brow round to the nape in even steps, how many degrees from the crown
/// it reaches.
MeshBuilder Hair(const std::vector<float>& hairline, Color color);
/// A hood or helmet with a rim round the face.
MeshBuilder Hood(Vec3 radii, Color color, Color rim);

MeshBuilder Arm(Color sleeve, Color hand, float girth = 1);
MeshBuilder Leg(Color stocking, Color shoe, float girth = 1);

} // namespace Content::Anatomy
