#pragma once

#include "engine/resources/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip of its own and any number of one-shots. While it is not active it plays nothing, but keeps its clip.
class AudioSource : public Component {
public:
    AudioSource();

    /// These three take effect at the next Play.
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;

    /// Gets a clip ready ahead of its first play.
    static void Prepare(const AudioClip& clip);

    /// Starts the clip from its beginning; without one nothing happens.
    void Play();
    void PlayOneShot(const AudioClip& oneShot, float oneShotVolume);
    void Stop();
    /// From Play until Stop.
    bool IsPlaying() const { return _playing; }

private:
    void OnDisable() override { Stop(); }

    int _source;
    bool _playing = false;
};

} // namespace Engine
