#pragma once

#include "content/models/Palette.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Image.h"
#include "foundation/Prelude.h"

/// The interface's one look: its colours, frames, lettering and sounds.
namespace Content::Theme {

using namespace Palette;

/// The buttons that go on, and those that decline.
inline constexpr Color GO = Color::FromHex(0x74E03F);
inline constexpr Color QUIET = Color::FromHex(0xA895FF);
inline constexpr Color CLEAR{1, 1, 1, 0};
/// What lies over the game behind a modal panel.
inline constexpr Color DIM = Color::FromHex(0x191238).WithAlpha(0.72F);

/// A white picture that is tinted and stretched to any size.
struct Frame {
    std::string_view sprite;
    Slice slice{};
    /// How far the middle of its face lies above the middle of its rectangle.
    float lift = 0;
};

inline constexpr Frame PANEL{"UI/Frame/panel", {32, 32, 32, 36}, 4};
inline constexpr Frame WELL{"UI/Frame/well", {20, 20, 20, 20}, -1};
inline constexpr Frame BUTTON{"UI/Frame/button", {24, 24, 24, 24}, 3};
inline constexpr Frame ROUND{"UI/Frame/round", {}, 2};
inline constexpr Frame PILL{"UI/Frame/pill", {18, 17, 18, 17}, 1};
inline constexpr Frame BAR_TRACK{"UI/Frame/bar_track", {14, 13, 14, 13}};
inline constexpr Frame BAR_FILL{"UI/Frame/bar_fill", {10, 9, 10, 9}};
inline constexpr Frame RIBBON{"UI/Frame/ribbon", {56, 0, 56, 0}, 7};
inline constexpr Frame CARD{"UI/Frame/card", {20, 20, 20, 24}, 2};
inline constexpr Frame SELECT{"UI/Frame/select", {24, 24, 24, 24}};
inline constexpr Frame BUBBLE{"UI/Frame/bubble", {44, 20, 20, 32}, 6};
inline constexpr Frame SHADOW{"UI/Frame/shadow", {40, 40, 40, 40}};
inline constexpr Frame ROUNDED{"UI/Frame/rounded", {18, 18, 18, 18}};

/// White, outlined and standing out: titles, captions, and anything over the 3D scene.
TextStyle Heading(float size = 30, Color color = WHITE);
/// As Heading, in gold: scores and rewards.
TextStyle Gold(float size = 30);
/// Heavy and flat: names and values on a light panel.
TextStyle Plain(float size = 22, Color color = INK);
/// Wrapping sentences.
TextStyle Body(float size = 24, Color color = INK);

inline constexpr std::string_view CLICK_SOUND = "Eff_Button";
inline constexpr std::string_view BACK_SOUND = "Eff_Button_Back";
inline constexpr std::string_view BUY_SOUND = "Eff_Button_Buy";

/// The canvases' sort orders.
inline constexpr int SIDE_PANEL_ORDER = 10;
inline constexpr int LOBBY_ORDER = 20;
inline constexpr int DRAGON_ORDER = 30;
inline constexpr int RUN_ORDER = 40;
inline constexpr int UPPER_ORDER = 60;
inline constexpr int SPLASH_ORDER = 70;
inline constexpr int OVERLAY_ORDER = 90;

} // namespace Content::Theme
