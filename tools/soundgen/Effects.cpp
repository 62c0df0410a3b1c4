/*
 * Builds short sounds by adding notes or hums together. Mix plays the patch of each Hit and lays
 * the result into a one-shot clip, while Hum computes modulated sines for a ring of one second.
 * The functions for single sounds just feed numbers to these two. RenderEffects pairs the clips
 * with their keys and normalises them last, so the gains inside a sound set its inner balance and
 * not its final loudness.
 */
#include "Effects.h"

#include "Instruments.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace SoundGen {
namespace {

using namespace Instruments;

// About 0.71 of full scale, from 10^(-3/20).
constexpr double PEAK_DECIBELS = -3;

// The fastest guns fire 37 times a second. Shots are therefore short, so that few overlap, and round, with a soft
// attack and next to nothing above 3 kHz, so that a stream of them purrs.
const Patch LIGHT_SHOT{
    .partials = {{1, 1}, {2, 0.12, 30}},
    .envelope = {.attack = 0.003, .decay = 50, .release = 0.03},
    .sweep = {.from = 2.4, .rate = 45},
};
// The noise follows the sweep, from 600 * 2.6 = 1560 Hz down towards 600. Its decay adds to the
// envelope's, 50 + 42 = 92 per second, so the hiss dies before the tone.
const Patch MEDIUM_SHOT{
    .partials = {{1, 1}, {2, 0.3, 20}, {3, 0.15, 40}},
    .noise = {.level = 0.9, .centre = 600, .q = 2, .decay = 50},
    .envelope = {.attack = 0.003, .decay = 42, .release = 0.035},
    .sweep = {.from = 2.6, .rate = 42},
};
const Patch HEAVY_SHOT{
    .partials = {{1, 1}, {2, 0.55, 10}, {3, 0.3, 25}, {4, 0.15, 40}},
    .noise = {.level = 2.2, .centre = 380, .q = 1.5, .decay = 25},
    .envelope = {.attack = 0.003, .decay = 34, .release = 0.04},
    .sweep = {.from = 3, .rate = 40},
};
// Starting below the pitch makes it rise: E5, 659 Hz, begins near 363 Hz and reaches about 80% of
// its pitch after 14 ms.
const Patch BUBBLE{
    .partials = {{1, 1}, {2, 0.2, 25}},
    .envelope = {.decay = 30, .release = 0.04},
    .sweep = {.from = 0.55, .rate = 70},
};
// Its partials are in hertz, so it has to be played at UNPITCHED. The sweep takes the lower one
// from 150 * 2.2 = 330 Hz down to 150.
const Patch CRUNCH{
    .partials = {{150, 0.8}, {310, 0.4, 15}},
    .noise = {.level = 3, .centre = 900, .q = 1.2},
    .envelope = {.attack = 0.001, .decay = 24, .release = 0.08},
    .sweep = {.from = 2.2, .rate = 30},
};
const Patch BOOM{
    .partials = {{62, 1}, {124, 0.5, 4}},
    .noise = {.level = 3, .centre = 320},
    .envelope = {.decay = 6, .release = 0.4},
    .sweep = {.from = 5, .rate = 12},
};
// With no partials, the pitch passed to Play changes nothing. The noise climbs from 4500 * 0.12 =
// 540 Hz. Hold it longer than the attack, or the release begins before the rise is over.
const Patch WHOOSH{
    .noise = {.level = 3, .centre = 4500, .q = 3},
    .envelope = {.attack = 0.2, .decay = 3, .release = 0.4},
    .sweep = {.from = 0.12, .rate = 7},
};

/// One note of an effect. Times are in seconds.
struct Hit {
    double start;
    const Patch* patch;
    // For patches written in hertz this is a multiplier: WOODBLOCK at 1.3 moves its 820 Hz partial
    // to 1066 Hz.
    double hertz;
    double held;
    double gain = 1;
};

/// One strand of a beam's hum. Both rates are whole cycles per second, so the hum meets itself after one second.
struct Strand {
    int hertz;
    double level;
    int wobbleHertz;
    // Peak phase shift. Times wobbleHertz it gives the swing in pitch: 0.6 * 3 = 1.8 Hz either
    // way.
    double wobbleRadians;
};

Clip Mix(std::initializer_list<Hit> hits)
{
    Clip clip = Clip::OneShot();
    for (const Hit& hit : hits)
        clip.Add(hit.patch->Play(hit.hertz, hit.held), hit.start, hit.gain);
    return clip;
}

Clip Hum(std::initializer_list<Strand> strands)
{
    Clip clip = Clip::Loop(1, 1.0);
    // Exactly as long as the loop. Each strand overwrites all of it, so one buffer serves them
    // all.
    std::vector<float> voice(SAMPLE_RATE);
    for (const Strand& strand : strands) {
        for (std::size_t i = 0; i < voice.size(); ++i) {
            const double turn = 2 * std::numbers::pi * static_cast<double>(i) / SAMPLE_RATE;
            const double wobble = strand.wobbleRadians * std::sin(turn * strand.wobbleHertz);
            voice[i] = static_cast<float>(std::sin(turn * strand.hertz + wobble));
        }
        clip.Add(voice, 0, strand.level);
    }
    return clip;
}

// Beams hum on A and E, and jingles keep to C major: both agree with the run's music.
Clip LowBeam()
{
    // 220 and 223 Hz beat against each other three times a second. E is 330 and not 329.63 Hz
    // because a strand needs whole hertz to close the loop.
    return Hum({{110, 0.8, 3, 0.6},
                {220, 0.7, 7, 1},
                {223, 0.3, 5, 1},
                {330, 0.5, 9, 1.5},
                {440, 0.3, 11, 2},
                {660, 0.14, 13, 3},
                {880, 0.06, 17, 4}});
}

Clip HighBeam()
{
    return Hum({{220, 0.4, 4, 0.6},
                {440, 0.8, 12, 1},
                {445, 0.3, 7, 1},
                {660, 0.45, 14, 1.6},
                {880, 0.22, 18, 2.2},
                {1320, 0.08, 21, 3},
                {1760, 0.03, 25, 4}});
}

Clip BlockBurst()
{
    return Mix({
        {0, &CRUNCH, UNPITCHED, 0.1},
        {0, &BUBBLE, Hertz("E5"), 0.06, 0.6},
        {0.05, &WOODBLOCK, 1.3, 0.05, 0.25},
        {0.1, &WOODBLOCK, 1.7, 0.05, 0.14},
    });
}

Clip StarFanfare()
{
    // The bells climb a C major chord 0.06 seconds apart, with a slightly longer wait before the
    // top note. BELL's release of 0.45 seconds makes them overlap.
    return Mix({
        {0, &BOOM, UNPITCHED, 0.4, 0.8},
        {0, &WHOOSH, UNPITCHED, 0.3, 0.5},
        {0.04, &BELL, Hertz("C5"), 0.1, 0.45},
        {0.1, &BELL, Hertz("E5"), 0.1, 0.45},
        {0.16, &BELL, Hertz("G5"), 0.1, 0.45},
        {0.22, &BELL, Hertz("C6"), 0.1, 0.45},
        {0.28, &BELL, Hertz("E6"), 0.4, 0.4},
        {0.34, &BELL, Hertz("G6"), 0.4, 0.35},
        {0.42, &BELL, Hertz("C7"), 0.4, 0.3},
    });
}

Clip RowJingle()
{
    return Mix({
        {0, &MARIMBA, Hertz("G5"), 0.08},
        {0.07, &MARIMBA, Hertz("C6"), 0.08},
        {0.14, &MARIMBA, Hertz("E6"), 0.2},
        {0.14, &BELL, Hertz("G6"), 0.15, 0.4},
    });
}

Clip TillRing()
{
    return Mix({
        {0, &WOODBLOCK, UNPITCHED, 0.05, 0.6},
        {0.02, &HAT, UNPITCHED, 0.05, 0.4},
        {0.03, &BELL, Hertz("G6"), 0.02, 0.5},
        {0.09, &BELL, Hertz("E6"), 0.02, 0.5},
        {0.15, &BELL, Hertz("C7"), 0.2, 0.6},
        {0.15, &MARIMBA, Hertz("C6"), 0.2, 0.6},
    });
}

} // namespace

std::vector<Effect> RenderEffects()
{
    // The keys are string literals, so the views in Effect stay valid. Each must be unique, since
    // main names the file after it.
    std::vector<Effect> effects{
        {"Eff_Shot_Light", Mix({{0, &LIGHT_SHOT, Hertz("E5"), 0.035}})},
        {"Eff_Shot_Medium", Mix({{0, &MEDIUM_SHOT, Hertz("E4"), 0.045}})},
        {"Eff_Shot_Heavy", Mix({{0, &HEAVY_SHOT, Hertz("E3"), 0.06}})},
        {"Eff_Beam_Low", LowBeam()},
        {"Eff_Beam_High", HighBeam()},
        {"Eff_Obstacle_Die", BlockBurst()},
        {"Eff_Bonus_Star", StarFanfare()},
        {"Eff_Bonus_All", RowJingle()},
        {"Eff_Button", Mix({{0, &BUBBLE, Hertz("G5"), 0.05}, {0.04, &BUBBLE, Hertz("C6"), 0.07, 0.7}})},
        {"Eff_Button_Back", Mix({{0, &BUBBLE, Hertz("E5"), 0.05}, {0.06, &BUBBLE, Hertz("G4"), 0.08, 0.9}})},
        {"Eff_Button_Buy", TillRing()},
    };
    for (Effect& effect : effects)
        effect.clip.Normalise(PEAK_DECIBELS);
    return effects;
}

} // namespace SoundGen
