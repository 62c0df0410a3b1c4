#pragma once

#include "foundation/Prelude.h"
#include "foundation/core/MonoSingleton.h"

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace FrameWork {

/// Plays music and effects by their table keys, and keeps the two sound switches of the save. Before `Init`, and for
/// a key without a row or a clip, nothing plays.
class SoundController : public Generic::MonoSingleton<SoundController> {
public:
    /// Makes the audio sources and gets every clip ready. A second call does nothing.
    void Init();

    /// These also write the save.
    void EnableBGM(bool value);
    void EnableSoundEffect(bool value);

    /// Loops a track. The track that is already set does not start over.
    void PlayBGM(std::string_view soundTID);
    void PlayBGM(const AudioClip* clip, float volume);
    void ResumeBGM();
    void StopBGM();

    /// Within a hundredth of a second only one plain effect plays. With `overlapSoundSkipFlag` the effect is only
    /// dropped when it repeats the last such effect that soon. A looping row replaces the one looping effect.
    void PlaySoundEffect(std::string_view soundTID, bool overlapSoundSkipFlag = false);
    void ResumeSoundEffect();
    void StopSoundEffect();
    void StopLoopEffectSound();

private:
    static constexpr double NEVER = -std::numeric_limits<double>::infinity();

    const AudioClip* LoadClip(const std::string& key, const std::string& file);
    void PlayLoopingEffect(const AudioClip& clip, float volume);
    /// `clip` is null when the effect cannot play.
    void PlayGuardedEffect(const AudioClip* clip, float volume);
    void PlayPlainEffect(const AudioClip& clip, float volume);

    Ref<AudioSource> _bgmAudioSource;
    Ref<AudioSource> _effectAudioSource;
    Ref<AudioSource> _effectAudioSourceForloop;
    std::map<std::string, const AudioClip*, std::less<>> _soundEffectDic;
    /// The game time at which the last plain, guarded and looping effect started, and the last two kinds' clips.
    double soundEffectLastPlayTime = NEVER;
    double soundEffectLastPlayTimeForSemiNonSkip = NEVER;
    double soundEffectLastPlayTimeForBeamloop = NEVER;
    const AudioClip* lastPlayClipForEffect = nullptr;
    const AudioClip* lastPlayClipForBeamloop = nullptr;
};

} // namespace FrameWork
