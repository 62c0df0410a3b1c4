/*
 * Mixes single-channel voices into one buffer of interleaved samples and writes it as a sound
 * file. Add sums the voices, and the sums can pass 1, so Normalise belongs after the last Add and
 * before Write. A frame count given to the constructor makes a loop of fixed length, and zero
 * makes a clip that grows with its voices.
 */
#include "Clip.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace SoundGen {
namespace {

constexpr double VORBIS_QUALITY = 0.5;

/// The Vorbis encoder takes stack space in proportion to what it is handed, so a whole song at once overflows it.
constexpr std::size_t SAMPLES_PER_WRITE = 8192;

} // namespace

std::size_t SampleCount(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

Clip::Clip(int channels, std::size_t loopFrames)
    : _channels(static_cast<std::size_t>(channels)), _loopFrames(loopFrames), _samples(_channels * loopFrames)
{
}

void Clip::Add(std::span<const float> voice, double startSeconds, double gain, double pan)
{
    const std::size_t start = SampleCount(startSeconds);
    const bool loops = _loopFrames > 0;
    if (!loops)
        _samples.resize(std::max(_samples.size(), (start + voice.size()) * _channels));

    // The squares of the two gains add up to the same total for each pan from -1 to 1; beyond that
    // a root would be of a negative number. With two entries here, a clip can have at most two
    // channels.
    const std::array channelGain{gain * std::sqrt(1 - pan), gain * std::sqrt(1 + pan)};
    for (std::size_t i = 0; i < voice.size(); ++i) {
        // The tail of a voice wraps to the start: in a loop of 1000 frames, 300 frames from 900 on
        // end at frame 199.
        const std::size_t frame = loops ? (start + i) % _loopFrames : start + i;
        for (std::size_t channel = 0; channel < _channels; ++channel)
            _samples[frame * _channels + channel] += voice[i] * static_cast<float>(channelGain[channel]);
    }
}

void Clip::Normalise(double peakDecibels)
{
    float peak = 0;
    for (const float sample : _samples)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0)
        throw std::runtime_error("the clip is silent");

    // For -6 decibels the target is about 0.501, so a peak of 0.25 is roughly doubled.
    const float gain = static_cast<float>(std::pow(10.0, peakDecibels / 20)) / peak;
    for (float& sample : _samples)
        sample *= gain;
}

void Clip::Write(const std::filesystem::path& file) const
{
    const bool vorbis = file.extension() == ".ogg";
    const int format = vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle out(file.string(), SFM_WRITE, format, static_cast<int>(_channels), SAMPLE_RATE);
    if (out.error() != SF_ERR_NO_ERROR)
        throw std::runtime_error(file.string() + ": " + out.strError());
    if (vorbis) {
        double quality = VORBIS_QUALITY;
        out.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }

    // 20,000 samples go out as 8192, 8192 and 3616. The block size must stay a multiple of the
    // channel count, since libsndfile takes whole frames.
    for (std::size_t written = 0; written < _samples.size(); written += SAMPLES_PER_WRITE) {
        const auto count = static_cast<sf_count_t>(std::min(SAMPLES_PER_WRITE, _samples.size() - written));
        if (out.write(&_samples[written], count) != count)
            throw std::runtime_error(file.string() + ": " + out.strError());
    }
}

} // namespace SoundGen
