/*
 * Passes playback to the host's audio device under a number that identifies this source. The
 * device is looked up on each call and may be null; the playing flag is kept regardless, so the
 * game sees the same state with or without sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/IAudioDevice.h"
#include "engine/core/GameLocal.h"
#include "engine/core/Host.h"

namespace Engine {
namespace {

struct AudioSourceNumbers {
    int last = 0;
};

} // namespace

// Counts up before use, so the first source of a game is number 1.
AudioSource::AudioSource() : _source(++GameLocal<AudioSourceNumbers>().last) {}

void AudioSource::Prepare(const AudioClip& clip)
{
    if (IAudioDevice* device = CurrentHost().audio)
        device->Prepare(clip);
}

void AudioSource::Play()
{
    if (!clip || !IsActive())
        return;
    _playing = true;
    if (IAudioDevice* device = CurrentHost().audio)
        device->Play(_source, *clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float oneShotVolume)
{
    if (IAudioDevice* device = CurrentHost().audio; device && IsActive())
        device->PlayOneShot(_source, oneShot, oneShotVolume);
}

void AudioSource::Stop()
{
    // Also reached from OnDisable, which ends playback but leaves the clip set for a later Play.
    _playing = false;
    if (IAudioDevice* device = CurrentHost().audio)
        device->Stop(_source);
}

} // namespace Engine
