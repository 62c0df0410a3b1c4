#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

namespace SoundGen {

constexpr int SAMPLE_RATE = 44100;

/// The whole number of samples nearest to a duration.
std::size_t SampleCount(double seconds);

/// A sound being mixed. A loop is a ring: what rings on past its end comes back in at its start, so it has no seam.
class Clip {
public:
    /// Mono; grows to hold whatever is added.
    static Clip OneShot() { return {1, 0}; }
    static Clip Loop(int channels, double seconds) { return {channels, SampleCount(seconds)}; }

    /// Mixes a mono voice in. `pan` runs from -1 (left) to 1 (right) and means nothing to a mono clip.
    void Add(std::span<const float> voice, double startSeconds, double gain, double pan = 0);

    /// Scales the clip so that its loudest sample stands at this level (dB below full scale, so negative).
    void Normalise(double peakDecibels);

    /// Writes Ogg Vorbis or 16-bit WAV, by the file's extension. Throws when that fails.
    void Write(const std::filesystem::path& file) const;

private:
    Clip(int channels, std::size_t loopFrames);

    std::size_t _channels;
    std::size_t _loopFrames;     ///< 0 for a one-shot.
    std::vector<float> _samples; ///< Interleaved.
};

} // namespace SoundGen
