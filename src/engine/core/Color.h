/*
 * Holds a colour as four floats, with conversions from bytes and channel-by-channel arithmetic for
 * tinting and blending. Nothing here clamps, so sums and differences can leave 0..1 on the way to
 * a result.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A display colour with straight alpha, each channel 0..1. White unless given.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int red, int green, int blue)
    {
        // Converted before dividing, since 128 / 255 in integers would be 0 instead of about
        // 0.502. Alpha is always 1.
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255, 1};
    }

    /// From 0xRRGGBB.
    static constexpr Color FromHex(int rgb) { return FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the floats exactly, so colours reached by different arithmetic may differ.
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Tints: white leaves the other colour unchanged, and the alphas multiply too.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

} // namespace Engine
