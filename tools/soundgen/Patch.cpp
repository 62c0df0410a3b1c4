/*
 * Turns a patch and a pitch into samples. Play walks through the note sample by sample: PitchBend
 * gives the momentary pitch, Tone sums the sines at the accumulated phase, BandNoise adds hiss
 * that follows the same bend, and Loudness shapes the total. Hertz stands apart and reads note
 * names.
 */
#include "Patch.h"

#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace SoundGen {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_PARTIAL_HERTZ = 12000;
constexpr double VIBRATO_HERTZ = 5.5;
constexpr double VIBRATO_ONSET_SECONDS = 0.25;

/// White noise through a state-variable filter whose centre may move from sample to sample.
class BandNoise {
public:
    // Trapezoidal integration keeps the filter stable while its centre moves. Dividing by q holds
    // the gain at the centre to one, so q changes the width alone.
    double Next(double centre, double q)
    {
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        const double g = std::tan(std::numbers::pi * centre / SAMPLE_RATE);
        const double band = (_bandState + g * (white - _lowState)) / (1 + g * (g + 1 / q));
        _lowState += 2 * g * band;
        _bandState = 2 * band - _bandState;
        return band / q;
    }

private:
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same noise on every run keeps the files reproducible.
    std::minstd_rand _random;
    double _bandState = 0;
    double _lowState = 0;
};

// Attack and release are divisors, so neither may be zero. Squaring the fall eases it into
// silence: halfway through the release a quarter is left.
double Loudness(const Envelope& envelope, double time, double heldSeconds)
{
    const double rise = std::min(1.0, time / envelope.attack);
    const double fall = std::clamp(1 - (time - heldSeconds) / envelope.release, 0.0, 1.0);
    return rise * std::exp(-envelope.decay * time) * fall * fall;
}

double PitchBend(const Patch& patch, double time)
{
    // The exponent shrinks from 1 towards 0, so the glide starts at `from` and settles at 1.
    // KICK's 4 has become 1.67 after 1/45 second.
    const double glide = std::pow(patch.sweep.from, std::exp(-patch.sweep.rate * time));
    const double depth = patch.vibrato * std::min(1.0, time / VIBRATO_ONSET_SECONDS);
    return glide * (1 + depth * std::sin(TURN * VIBRATO_HERTZ * time));
}

double Tone(const std::vector<Partial>& partials, double hertz, double phase, double time)
{
    double sum = 0;
    for (const Partial& partial : partials) {
        // Judged by the unbent pitch, so a partial cannot drop out midway through a sweep.
        if (partial.ratio * hertz < HIGHEST_PARTIAL_HERTZ)
            sum += partial.level * std::exp(-partial.decay * time) * std::sin(phase * partial.ratio);
    }
    return sum;
}

} // namespace

double Hertz(std::string_view note)
{
    // A letter's index is its distance from C in semitones; the dots stand for the black keys.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    constexpr double A4_HERTZ = 440;
    constexpr int A4_SEMITONE = 4 * 12 + 9;

    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    const bool wellFormed = (note.size() == 2 || sharp || flat) && note.front() >= 'A' && note.front() <= 'G' &&
                            note.back() >= '0' && note.back() <= '9';
    if (!wellFormed)
        throw std::invalid_argument("not a note: " + std::string(note));

    // G#5 gives 5 * 12 + 7 + 1 = 68, eleven above A4's 57, hence 830.6 Hz.
    const int natural = (note.back() - '0') * 12 + static_cast<int>(SCALE.find(note.front()));
    const int semitone = natural + (sharp ? 1 : 0) - (flat ? 1 : 0);
    return A4_HERTZ * std::exp2((semitone - A4_SEMITONE) / 12.0);
}

std::vector<float> Patch::Play(double hertz, double seconds) const
{
    std::vector<float> voice(SampleCount(seconds + envelope.release));
    BandNoise hiss;
    double phase = 0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double bend = PitchBend(*this, time);
        double sample = Tone(partials, hertz, phase, time);
        if (noise.level > 0)
            sample += noise.level * std::exp(-noise.decay * time) * hiss.Next(noise.centre * bend, noise.q);
        voice[i] = static_cast<float>(sample * Loudness(envelope, time, seconds));
        // Added up step by step because the pitch moves; hertz * bend * time would distort the
        // glide. It is not wrapped at a full turn, since a partial with a ratio such as 1.004
        // would jump there.
        phase += TURN * hertz * bend / SAMPLE_RATE;
    }
    return voice;
}

} // namespace SoundGen
