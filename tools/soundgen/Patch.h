#pragma once

#include <string_view>
#include <vector>

namespace SoundGen {

/// The frequency in hertz of a note name such as "A4", "G#5" or "Bb2". Throws on anything else.
double Hertz(std::string_view note);

/// One sine wave of a tone.
struct Partial {
    double ratio = 1; ///< Multiple of the note's frequency.
    double level = 1;
    double decay = 0; ///< Per second, on top of the envelope's; upper partials that die early sound struck.
};

/// Noise through a band-pass filter.
struct Noise {
    double level = 0;
    double centre = 1000; ///< Hertz; follows the patch's sweep.
    double q = 0.7;       ///< Higher is narrower.
    double decay = 0;     ///< Per second, on top of the envelope's.
};

/// The loudness of a note over time.
struct Envelope {
    double attack = 0.002; ///< Seconds.
    double decay = 0;      ///< Per second: the level halves every 0.7 / decay seconds.
    double release = 0.03; ///< Seconds from the end of the note to silence.
};

/// A glide into the note's pitch.
struct Sweep {
    double from = 1; ///< Multiple of the pitch at which the note starts.
    double rate = 0; ///< Per second; higher arrives sooner.
};

/// An instrument, as data. Tones are sums of sine waves, so nothing aliases and brightness is chosen, not filtered.
struct Patch {
    std::vector<Partial> partials{};
    Noise noise{};
    Envelope envelope{};
    Sweep sweep{};
    double vibrato = 0; ///< Depth as a fraction of the pitch; 0.005 is a singer's.

    /// One mono note, held for `seconds` and then released. It starts and ends at zero.
    std::vector<float> Play(double hertz, double seconds) const;
};

} // namespace SoundGen
