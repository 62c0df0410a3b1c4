/*
 * Tests which sounds keep playing when sources play, replace and stop them, and what happens
 * without a sound device. Each test chooses an SDL audio driver before it opens a mixer, then asks
 * SDL_mixer what is still playing.
 */
#include "platform/audio/MixerChannels.h"
#include "platform/audio/SdlMixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

using Platform::MixerChannels;

namespace {

const std::string MUSIC = KORVANI_ASSET_FOLDER "/Sound/BGM_MainScene.ogg";
const std::string BEAM = KORVANI_ASSET_FOLDER "/Sound/Eff_Beam_Low.wav";
const std::string JINGLE = KORVANI_ASSET_FOLDER "/Sound/Eff_Bonus_All.wav";

void UseAudioDriver(const char* name)
{
    // The override priority makes the name win over an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

TEST(Mixer, ASourceReplacesAndStopsOnlyItsOwnSounds)
{
    UseAudioDriver("dummy");
    MixerChannels channels;
    ASSERT_TRUE(channels.IsOpen());

    channels.Play(1, MUSIC, 1, true);
    channels.Play(2, BEAM, 1, true);
    channels.Play(2, BEAM, 1, true);
    channels.Play(3, BEAM, 1, true);
    channels.PlayOneShot(3, "no such file.wav", 1);
    // Music is not counted among the channels. Source 2 has replaced its own loop and the missing
    // file plays nothing, which leaves one loop each for sources 2 and 3.
    EXPECT_EQ(Mix_Playing(-1), 2);

    channels.Stop(2);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    channels.Stop(1);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(Mixer, AFloodOfOneShotsNeverCutsOffALoop)
{
    UseAudioDriver("dummy");
    MixerChannels channels;
    channels.Play(1, BEAM, 1, true);
    for (int shot = 0; shot < 100; ++shot)
        channels.PlayOneShot(2, JINGLE, 1);

    // Once the one-shots are stopped, the one channel left can only be the loop.
    channels.Stop(2);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(Mixer, WithoutASoundDeviceItTakesRequestsAndShutsDownCleanly)
{
    UseAudioDriver("none-such");
    EXPECT_FALSE(MixerChannels().IsOpen());
    {
        Platform::SdlMixer mixer;
        mixer.Play(1, {{"Music", MUSIC}}, 1, true);
        mixer.PlayOneShot(2, {{"Jingle", JINGLE}}, 1);
        mixer.Stop(1);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

} // namespace
