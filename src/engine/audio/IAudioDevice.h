#pragma once

#include "engine/core/Pinned.h"
#include "engine/resources/Assets.h"

namespace Engine {

/// The mixer. Every sound belongs to a source, known by a number. Volumes run from 0 to 1; a clip that cannot be
/// decoded is silent. Called on the main thread.
class IAudioDevice : Pinned {
public:
    virtual ~IAudioDevice() = default;

    /// Gets the clip ready, so that its first play does not hold up a frame.
    virtual void Prepare(const AudioClip& clip) = 0;
    /// Starts the source's own clip, in place of the one it was playing.
    virtual void Play(int source, const AudioClip& clip, float volume, bool loop) = 0;
    /// Plays a clip over whatever the source is playing.
    virtual void PlayOneShot(int source, const AudioClip& clip, float volume) = 0;
    /// Silences the source, its one-shots included.
    virtual void Stop(int source) = 0;
};

} // namespace Engine
