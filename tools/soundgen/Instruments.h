/*
 * Holds instruments as plain data for Patch::Play, so a number changed here alters both the music
 * and the effects that use it. The variables are inline, which gives the program a single copy of
 * each, and songs and effects refer to them by address. Pitched patches give their partials as
 * multiples of the note.
 */
#pragma once

#include "Patch.h"

/// The toy band that the music and the effects share, so that they sound like one game.
namespace SoundGen::Instruments {

inline const Patch MARIMBA{
    .partials = {{1, 1}, {2, 0.12, 6}, {4, 0.3, 22}, {9.2, 0.06, 60}},
    .envelope = {.decay = 5.5, .release = 0.25},
};
inline const Patch BELL{
    .partials = {{1, 1}, {2, 0.3, 4}, {3, 0.12, 8}, {5.4, 0.07, 20}},
    .envelope = {.decay = 4.5, .release = 0.45},
};
inline const Patch FLUTE{
    .partials = {{1, 1}, {2, 0.22}, {3, 0.12}, {4, 0.03}},
    .noise = {.level = 0.12, .centre = 2400, .q = 2, .decay = 14},
    .envelope = {.attack = 0.025, .decay = 0.9, .release = 0.09},
    .vibrato = 0.005,
};
// The partial at 1.004 beats slowly against the first: at A4 the two are 1.76 Hz apart.
inline const Patch SQUARE_LEAD{
    .partials = {{1, 1}, {1.004, 0.25}, {2, 0.2}, {3, 0.33, 1}, {5, 0.18, 3}, {7, 0.1, 6}, {9, 0.05, 9}},
    .envelope = {.attack = 0.006, .decay = 1.3, .release = 0.06},
    .sweep = {.from = 0.97, .rate = 60},
    .vibrato = 0.006,
};
inline const Patch PLUCK{
    .partials = {{1, 1}, {2, 0.55, 6}, {3, 0.35, 12}, {4, 0.2, 18}, {5, 0.12, 26}, {6, 0.08, 34}},
    .envelope = {.decay = 8, .release = 0.08},
};
// No partial has a decay of its own, so a held chord keeps its colour while the ones just off 1
// and 2 make it shimmer.
inline const Patch PAD{
    .partials = {{1, 1}, {1.005, 0.5}, {2, 0.35}, {1.994, 0.25}, {3, 0.15}, {4.01, 0.07}},
    .envelope = {.attack = 0.15, .decay = 0.3, .release = 0.25},
};
/// Rich in overtones, because a phone's speaker cannot play its fundamental.
inline const Patch BASS{
    .partials = {{1, 1}, {2, 0.65, 1}, {3, 0.4, 4}, {4, 0.25, 8}, {5, 0.15, 12}, {6, 0.1, 16}},
    .envelope = {.attack = 0.004, .decay = 2.5, .release = 0.04},
};

/// Drums give their partials in hertz and are played at this pitch.
constexpr double UNPITCHED = 1;

// Starts at 54 * 4 = 216 Hz and has dropped to about 90 Hz after 22 ms.
inline const Patch KICK{
    .partials = {{54, 1}, {108, 0.25, 20}},
    .envelope = {.attack = 0.001, .decay = 15, .release = 0.12},
    .sweep = {.from = 4, .rate = 45},
};
inline const Patch SNARE{
    .partials = {{190, 0.6, 14}, {330, 0.3, 20}},
    .noise = {.level = 1.8, .centre = 2600},
    .envelope = {.attack = 0.001, .decay = 22, .release = 0.12},
};
inline const Patch WOODBLOCK{
    .partials = {{820, 1}, {1370, 0.4, 30}},
    .noise = {.level = 1.2, .centre = 1800, .decay = 10},
    .envelope = {.attack = 0.001, .decay = 48},
};
// It has no partials, so the pitch passed to Play has no effect.
inline const Patch HAT{
    .noise = {.level = 2, .centre = 8500, .q = 1.6},
    .envelope = {.attack = 0.002, .decay = 55},
};
inline const Patch CYMBAL{
    .noise = {.level = 2, .centre = 6500, .q = 1},
    .envelope = {.decay = 3.5, .release = 1.4},
};

} // namespace SoundGen::Instruments
