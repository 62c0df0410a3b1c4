/*
 * Holds the two songs as text and numbers, which Song::Render later turns into sound. Themes carry
 * chords and melody, players give a patch its place in the mix, and grooves tie a player to a
 * repeating pattern. LobbySong and RunSong combine these into sections, which play in the order
 * listed and then loop. Notation is checked at render time, so a slip in a string still compiles
 * and throws later.
 */
#include "Music.h"

#include "Instruments.h"

namespace SoundGen {
namespace {

using namespace Instruments;

// Eight chords make eight bars, so the melody needs 64 words besides the bar lines. ReadMelody
// rejects any other count.
constexpr Theme LOBBY_VERSE{
    "C4 A3m F3 G3 C4 A3m D4m G3",
    "E5 -  G5 E5 C5 -  D5 E5 | A5 -  -  E5 C5 -  .  .  | F5 -  A5 F5 C5 -  F5 A5 | G5 -  -  D5 B4 -  .  .  | "
    "E5 -  G5 E5 C6 -  B5 G5 | A5 -  E5 -  C5 -  E5 A5 | F5 -  E5 D5 A5 -  F5 D5 | G5 -  -  -  .  .  .  .  | ",
};
constexpr Theme LOBBY_CHORUS{
    "F3 G3 E3m A3m D4m G3 C4 G3",
    "A5 -  -  C6 A5 -  F5 -  | B5 -  -  D6 B5 -  G5 -  | G5 -  B5 G5 E5 -  G5 B5 | C6 -  B5 A5 -  -  .  .  | "
    "F5 -  A5 F5 D5 -  F5 A5 | G5 -  B5 -  D6 -  B5 -  | C6 -  G5 -  E5 -  C5 -  | D5 -  -  -  .  G4 B4 D5 | ",
};
// E3 without the m is E major, hence the G#5 in the last bar of the melody.
constexpr Theme RUN_VERSE{
    "A3m F3 C4 G3 A3m F3 G3 E3",
    "A4 .  A4 C5 E5 -  D5 C5 | F5 -  -  E5 C5 -  A4 -  | G4 .  G4 C5 E5 -  G5 E5 | D5 -  -  B4 G4 -  .  .  | "
    "A4 .  A4 C5 E5 -  A5 G5 | F5 -  A5 -  F5 E5 C5 -  | D5 -  G5 -  D5 B4 D5 -  | E5 -  -  - G#5 -  B5 -  | ",
};
constexpr Theme RUN_CHORUS{
    "F3 G3 E3m A3m F3 G3 C4 E3",
    "A5 -  -  G5 A5 -  C6 -  | B5 -  -  A5 G5 -  D5 -  | G5 -  -  E5 G5 -  B5 -  | A5 -  -  E5 C5 -  E5 -  | "
    "A5 -  -  G5 A5 -  C6 -  | D6 -  -  C6 B5 -  G5 -  | C6 -  G5 E5 C6 -  -  -  | B5 - G#5 -  E5 -  D5 B4 | ",
};
constexpr Theme RUN_BRIDGE{
    "D4m A3m D4m A3m F3 G3 E3 E3",
    "D5 F5 A5 F5 .  D5 F5 -  | E5 -  C5 -  A4 -  .  .  | D5 F5 A5 F5 .  D6 A5 -  | C6 -  A5 -  E5 -  .  .  | "
    "F5 .  F5 A5 C6 -  A5 -  | G5 .  G5 B5 D6 -  B5 -  | E6 -  B5 - G#5 -  B5 -  | E5 -  -  -  .  E5 G#5 B5 | ",
};

// The echoes sink fast: a gain of 0.62 is followed by 0.136, 0.030 and 0.007.
constexpr Player MARIMBA_LEAD{.patch = &MARIMBA, .gain = 0.62, .echo = 0.22};
constexpr Player FLUTE_LEAD{.patch = &FLUTE, .gain = 0.36, .pan = -0.1, .echo = 0.22};
constexpr Player SYNTH_LEAD{.patch = &SQUARE_LEAD, .gain = 0.38, .echo = 0.2};
// Listed among a section's leads beside the main one, it plays the same melody an octave higher.
constexpr Player BELL_DOUBLE{.patch = &BELL, .gain = 0.11, .pan = 0.4, .octave = 1, .echo = 0.3};
constexpr Player STRUM{.patch = &PLUCK, .gain = 0.14, .pan = -0.45};
constexpr Player ARPEGGIO{.patch = &PLUCK, .gain = 0.14, .pan = 0.5, .octave = 1, .echo = 0.3};
// Chords are written in octaves 3 and 4; two octaves down, the root of C4 sounds at 65 Hz.
constexpr Player BASSIST{.patch = &BASS, .gain = 0.34, .octave = -2};
constexpr Player KICK_DRUM{.patch = &KICK, .gain = 0.55};
constexpr Player SNARE_DRUM{.patch = &SNARE, .gain = 0.36, .pan = 0.1};
constexpr Player HI_HAT{.patch = &HAT, .gain = 0.13, .pan = 0.35};
constexpr Player BLOCK{.patch = &WOODBLOCK, .gain = 0.22, .pan = -0.25};

constexpr Groove HELD_CHORDS{{.patch = &PAD, .gain = 0.06, .pan = 0.15, .echo = 0.35}, "c---------------"};
// One hit and then rests: the length of the string alone sets how often the cymbal returns.
constexpr Groove CRASH{{.patch = &CYMBAL, .gain = 0.12, .pan = -0.3},
                       "x..............................................................."};

} // namespace

Song LobbySong()
{
    const Groove bass{BASSIST, "1---..1.3---4-.."};
    const Groove strum{STRUM, "..c-..c-..c-..c-"};
    const Groove kick{KICK_DRUM, "x.......x.....o."};
    // Two bars long, so its soft extra hits come in every second bar.
    const Groove block{BLOCK, "....x.......x.......x.....o.x.o."};
    const Groove hat{HI_HAT, "o.x.o.x.o.x.o.x."};
    const Groove arpeggio{ARPEGGIO, "1-3-4-3-2-3-4-3-"};
    const Groove brush{SNARE_DRUM, "....o.......o..."};
    // Three themes of eight bars at 112 beats a minute make a loop of about 51 seconds.
    return {
        .beatsPerMinute = 112,
        .swing = 0.2,
        .sections = {{LOBBY_VERSE, {MARIMBA_LEAD}, {bass, strum, HELD_CHORDS, kick, block, hat}},
                     {LOBBY_VERSE, {MARIMBA_LEAD, BELL_DOUBLE}, {bass, strum, HELD_CHORDS, kick, block, brush, hat}},
                     {LOBBY_CHORUS, {FLUTE_LEAD}, {bass, strum, arpeggio, HELD_CHORDS, kick, brush, hat}}},
    };
}

Song RunSong()
{
    const Groove bass{BASSIST, "1-4-1-4-1-4-3-4-"};
    const Groove brokenBass{BASSIST, "1--1--1-..1-3-4-"};
    const Groove stabs{STRUM, "c-.c-.c-..c-..c-"};
    const Groove arpeggio{ARPEGGIO, "1234323412343234"};
    const Groove kick{KICK_DRUM, "x...x...x...x..."};
    const Groove brokenKick{KICK_DRUM, "x.....x...x....."};
    // Four bars: hard hits on beats two and four, then a fill at the end of the fourth bar that
    // leads into the next round.
    const Groove snare{SNARE_DRUM, "....x.......x.......x.......x..o....x.......x.......x...o.o.xoxx"};
    const Groove hat{HI_HAT, "o.x.o.x.o.x.o.xo"};
    // Strikes on all sixteenths, with the hard hits on the off-beat eighths.
    const Groove busyHat{HI_HAT, "ooxoooxoooxoooxo"};
    const Groove block{BLOCK, "x..o..x...o.x..."};
    // Built once because it is played twice, after the verse and after the bridge.
    const Section chorus{
        RUN_CHORUS, {SYNTH_LEAD, BELL_DOUBLE}, {bass, stabs, arpeggio, HELD_CHORDS, kick, snare, busyHat, CRASH}};
    // 32 bars at 150 beats a minute last 51.2 seconds.
    return {
        .beatsPerMinute = 150,
        .sections = {{RUN_VERSE, {SYNTH_LEAD}, {bass, stabs, HELD_CHORDS, kick, snare, hat}},
                     chorus,
                     {RUN_BRIDGE, {MARIMBA_LEAD}, {brokenBass, stabs, HELD_CHORDS, brokenKick, block, hat, CRASH}},
                     chorus},
    };
}

} // namespace SoundGen
