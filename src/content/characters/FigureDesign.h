#pragma once

#include "content/models/MeshBuilder.h"
#include "foundation/Enums.h"

#include <optional>

namespace Content {

/// The proportions that all figures share. They stand on y = 0 and face +z, their right hand towards +x.
inline constexpr float HIP_HEIGHT = 0.22F;
inline constexpr float SHOULDER_HEIGHT = 0.47F;
inline constexpr float NECK_HEIGHT = 0.55F;
inline constexpr float HEAD_HEIGHT = 0.79F;
inline constexpr float ARM_LENGTH = 0.22F;
inline const Vec3 HEAD_RADII{0.31F, 0.275F, 0.285F};

/// One rigid piece of a figure. Only the solid gets an ink line, which would drown small trimmings.
struct FigurePart {
    MeshBuilder solid{};
    MeshBuilder trim{};
};

/// A braid, tail or cape, which swings about its pivot as the figure moves.
struct Dangler {
    /// The part is modelled in the coordinates of the head or the body that it hangs from.
    bool onHead = false;
    Vec3 pivot{0};
    MeshBuilder solid{};
};

/// Something that hovers beside a figure and fires for it.
struct Companion {
    struct Muzzle {
        std::string name;
        Vec3 offset;
    };

    std::string name;
    FigurePart part{};
    /// The right wing, if it has a pair.
    MeshBuilder wing{};
    Vec3 runPosition{0};
    /// Without one it comes along on runs only.
    std::optional<Vec3> lobbyPosition{};
    std::vector<Muzzle> muzzles{};
};

/// All that tells one character's figure from another's.
struct FigureDesign {
    /// Round the head's centre.
    FigurePart head{};
    MeshBuilder openEyes{};

    /// From the ground.
    FigurePart body{};
    /// Upwards from the shoulder, to a hand at ARM_LENGTH.
    MeshBuilder arm{};
    /// Downwards from the hip. A figure without legs floats.
    MeshBuilder leg{};
    float shoulderWidth = 0.13F;
    /// The outline of the head and what it wears, for the shadow.
    float shadowRadius = 0.31F;
    std::vector<Dangler> danglers{};
    std::vector<Companion> companions{};
};

FigureDesign DesignOf(ECharacter character);

} // namespace Content
