#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The game's colours. Models and screens take theirs from here, as they stand or lightened, darkened and mixed.
namespace Content::Palette {

using Engine::Color;

/// Outlines and dark text.
inline constexpr Color INK = Color::FromHex(0x2B2250);
inline constexpr Color NIGHT = Color::FromHex(0x3B2F7A);
inline constexpr Color VIOLET = Color::FromHex(0x7A5CF0);
inline constexpr Color SKY = Color::FromHex(0x4FC3FF);
inline constexpr Color ICE = Color::FromHex(0xCFF2FF);
inline constexpr Color MINT = Color::FromHex(0x3DDC97);
inline constexpr Color LEAF = Color::FromHex(0x6CCB3C);
inline constexpr Color SUN = Color::FromHex(0xFFD23F);
inline constexpr Color ORANGE = Color::FromHex(0xFF9430);
inline constexpr Color CORAL = Color::FromHex(0xFF5D6C);
inline constexpr Color PINK = Color::FromHex(0xFF8FCB);
inline constexpr Color CREAM = Color::FromHex(0xFFF6E0);
inline constexpr Color SAND = Color::FromHex(0xF2D29B);
inline constexpr Color WOOD = Color::FromHex(0xB5733C);
inline constexpr Color STEEL = Color::FromHex(0x9AA7C7);
inline constexpr Color WHITE = Color::FromHex(0xFFFFFF);

constexpr Color Mix(Color from, Color to, float ratio)
{
    return Engine::Lerp(from, to, ratio);
}

constexpr Color Lighter(Color color, float amount = 0.35F)
{
    return Mix(color, WHITE, amount);
}

/// Towards ink rather than black, which keeps shades lively.
constexpr Color Darker(Color color, float amount = 0.25F)
{
    return Mix(color, INK, amount);
}

} // namespace Content::Palette
