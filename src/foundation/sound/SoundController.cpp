/*
 * Plays music and effects through three audio sources: one for music, one for one-shot effects and
 * one for a single looping effect. Init creates the sources and fills the clip cache; until then
 * the source pointers are null and the other methods check for that. PlaySoundEffect sends each
 * effect down a looping, guarded or plain path, and each path keeps its own last start time, so
 * they do not hold each other back. The two enable methods switch the sources, write the save and
 * then resume or stop playback.
 */
#include "foundation/sound/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "foundation/GameHooks.h"
#include "foundation/core/ResourceLoader.h"
#include "foundation/save/GameSaveLoadManager.h"
#include "foundation/tables/BGMSoundTable.h"
#include "foundation/tables/EffectSoundTable.h"

namespace FrameWork {
namespace {

constexpr double SOUND_GUARD_SECONDS = 0.01;
// Music at or below this volume is not started, and the current track is left alone.
constexpr float INAUDIBLE_VOLUME = 0.01F;
constexpr int LOOPING_ROW = 1;

void ResumeSource(AudioSource* source)
{
    // A source that is already playing is left alone, because Play is meant here only to pick up a
    // stopped one.
    if (source && !source->IsPlaying())
        source->Play();
}

void StopSource(AudioSource* source)
{
    if (source)
        source->Stop();
}

void StartLoop(AudioSource& source, const AudioClip& clip, float volume)
{
    source.clip = &clip;
    source.volume = volume;
    source.loop = true;
    source.Play();
}

/// Lets an effect through, unless it comes too soon after `lastPlayTime`.
bool PassesSoundGuard(const AudioClip& clip, double lastPlayTime)
{
    // The start times begin at minus infinity, so the first effect passes. After a start at 2.000
    // s, a request at 2.005 s is dropped.
    if (Time::Now() - lastPlayTime >= SOUND_GUARD_SECONDS)
        return true;
    Log::Info("PlaySoundEffect Skip, clipName:{0}", clip.name);
    return false;
}

} // namespace

void SoundController::Init()
{
    // The music source doubles as the mark that Init has run.
    if (_bgmAudioSource)
        return;
    _bgmAudioSource = Object().Add<AudioSource>();
    _effectAudioSource = Object().Add<AudioSource>();
    _effectAudioSourceForloop = Object().Add<AudioSource>();

    // Decoding a clip at its first play would hold up a frame of the run.
    for (const BGMSoundTable& track : BGMSoundTable::dicTable())
        LoadClip(track.TID, track.File);
    for (const EffectSoundTable& effect : EffectSoundTable::dicTable())
        LoadClip(effect.TID, effect.File);
}

void SoundController::EnableBGM(bool value)
{
    if (!_bgmAudioSource)
        return;
    _bgmAudioSource->SetEnabled(value);
    GameSaveLoadManager::Instance().SetBGMEnableFlag(value);
    if (value)
        ResumeBGM();
    else
        StopBGM();
}

void SoundController::EnableSoundEffect(bool value)
{
    if (!_effectAudioSource)
        return;
    _effectAudioSource->SetEnabled(value);
    _effectAudioSourceForloop->SetEnabled(value);
    GameSaveLoadManager::Instance().SetSoundEffectEnableFlag(value);
    if (value)
        ResumeSoundEffect();
    else
        StopSoundEffect();

    // The looping source still holds the last run's beam, which has no place in the lobby.
    const auto& isRunOn = GameHooks::Instance().IsRunOn;
    // The hook may be unset, which counts as no run. The check comes last because
    // ResumeSoundEffect may just have restarted the loop.
    if (!isRunOn || !isRunOn())
        StopLoopEffectSound();
}

void SoundController::PlayBGM(std::string_view soundTID)
{
    if (const BGMSoundTable* track = BGMSoundTable::Get(soundTID))
        PlayBGM(LoadClip(track->TID, track->File), track->SoundVolume);
}

void SoundController::PlayBGM(const AudioClip* clip, float volume)
{
    // Compares with the clip that is set, not with whether it is playing; starting a stopped
    // source again is the task of ResumeBGM.
    if (volume > INAUDIBLE_VOLUME && clip && _bgmAudioSource && _bgmAudioSource->clip != clip)
        StartLoop(*_bgmAudioSource, *clip, volume);
}

void SoundController::ResumeBGM()
{
    ResumeSource(_bgmAudioSource);
}

void SoundController::StopBGM()
{
    StopSource(_bgmAudioSource);
}

void SoundController::PlaySoundEffect(std::string_view soundTID, bool overlapSoundSkipFlag)
{
    const EffectSoundTable* effect = EffectSoundTable::Get(soundTID);
    if (!effect)
        return;
    const AudioClip* clip = LoadClip(effect->TID, effect->File);
    const bool playable = clip && _effectAudioSource;

    // Tested first, so a looping row ignores overlapSoundSkipFlag.
    if (effect->LoopCount == LOOPING_ROW) {
        if (playable)
            PlayLoopingEffect(*clip, effect->SoundVolume);
    } else if (overlapSoundSkipFlag) {
        // Called even when nothing can play, with null, so that the guard time is still taken.
        PlayGuardedEffect(playable ? clip : nullptr, effect->SoundVolume);
    } else if (playable) {
        PlayPlainEffect(*clip, effect->SoundVolume);
    }
}

void SoundController::ResumeSoundEffect()
{
    ResumeSource(_effectAudioSource);
    ResumeSource(_effectAudioSourceForloop);
}

void SoundController::StopSoundEffect()
{
    StopSource(_effectAudioSource);
    StopLoopEffectSound();
}

void SoundController::StopLoopEffectSound()
{
    StopSource(_effectAudioSourceForloop);
}

const AudioClip* SoundController::LoadClip(const std::string& key, const std::string& file)
{
    // Music and effects share this cache, so a TID must be unique across both tables. A failed
    // load stays stored as null and is not tried again.
    const auto [entry, isNew] = _soundEffectDic.try_emplace(key);
    if (isNew) {
        entry->second = ResourceLoader::LoadResource<AudioClip>(file);
        if (entry->second)
            AudioSource::Prepare(*entry->second);
    }
    return entry->second;
}

void SoundController::PlayLoopingEffect(const AudioClip& clip, float volume)
{
    // Needed for a repeat of the same clip after StopLoopEffectSound: the remembered clip is not
    // cleared there, so the check below returns early and only this call brings the sound back.
    ResumeSource(_effectAudioSourceForloop);
    if (!PassesSoundGuard(clip, soundEffectLastPlayTimeForBeamloop) || lastPlayClipForBeamloop == &clip)
        return;
    StartLoop(*_effectAudioSourceForloop, clip, volume);
    lastPlayClipForBeamloop = &clip;
    soundEffectLastPlayTimeForBeamloop = Time::Now();
}

/// A guarded effect that cannot play still takes its moment, so the same clip right after it stays guarded.
void SoundController::PlayGuardedEffect(const AudioClip* clip, float volume)
{
    if (!clip) {
        soundEffectLastPlayTimeForSemiNonSkip = Time::Now();
        return;
    }
    // The guard applies only to a repeat of the last clip. With A at 0 ms, another A at 5 ms is
    // dropped, while B at 5 ms plays and becomes the clip to compare with.
    if (lastPlayClipForEffect == clip && !PassesSoundGuard(*clip, soundEffectLastPlayTimeForSemiNonSkip))
        return;
    _effectAudioSource->PlayOneShot(*clip, volume);
    lastPlayClipForEffect = clip;
    soundEffectLastPlayTimeForSemiNonSkip = Time::Now();
}

void SoundController::PlayPlainEffect(const AudioClip& clip, float volume)
{
    // Different clips compete here too. Dropped requests do not move the time: after a start at 0
    // ms, one at 6 ms is dropped and one at 12 ms plays.
    if (!PassesSoundGuard(clip, soundEffectLastPlayTime))
        return;
    _effectAudioSource->PlayOneShot(clip, volume);
    soundEffectLastPlayTime = Time::Now();
}

} // namespace FrameWork
