/*
 * Drives SoundController against an audio device that only writes down what it is told. Requests
 * go in through PlayBGM() and PlaySoundEffect(), and the tests read back which clips were started
 * and which loops are still running. TakeStarted() empties the list of starts, so each check
 * covers only what happened since the one before.
 */
#include "foundation/sound/SoundController.h"

#include "engine/audio/IAudioDevice.h"
#include "foundation/FoundationTest.h"
#include "foundation/GameHooks.h"

#include <map>
#include <utility>
#include <vector>

using FrameWork::SoundController;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Both ways of playing add to one list in call order, while loops keeps the looping clip of each
// source until that source is stopped.
struct RecordingAudioDevice final : IAudioDevice {
    void Prepare(const AudioClip&) override {}

    void Play(int source, const AudioClip& clip, float, bool loop) override
    {
        started.push_back(clip.name);
        if (loop)
            loops[source] = clip.name;
    }

    void PlayOneShot(int, const AudioClip& clip, float) override { started.push_back(clip.name); }
    void Stop(int source) override { loops.erase(source); }

    std::vector<std::string> started;
    std::map<int, std::string> loops;
};

constexpr const char* LOBBY = "Sound/BGM_MainScene";
constexpr const char* BATTLE = "Sound/BGM_InGameBattleScene";
constexpr const char* STAR = "Sound/Eff_Bonus_Star";
constexpr const char* DIE = "Sound/Eff_Obstacle_Die";
constexpr const char* BEAM = "Sound/Eff_Beam_Low";

class SoundControllerTest : public FoundationTest {
protected:
    SoundControllerTest()
    {
        // The device is put into the host before the restart, and the controller is initialised
        // last, once the foundation has started.
        host.audio = &device;
        Restart();
        StartFoundation();
        Sound().Init();
    }

    // The device is a member of this class and is destroyed before the base class. The runtime is
    // therefore dropped here, while the device still exists.
    ~SoundControllerTest() override { runtime.reset(); }

    static SoundController& Sound() { return SoundController::Instance(); }
    std::vector<std::string> TakeStarted() { return std::exchange(device.started, {}); }

    RecordingAudioDevice device;
};

TEST_F(SoundControllerTest, ATrackDoesNotStartOverAndUnplayableRowsAreSilent)
{
    ReplaceTable<BGMSoundTable>(
        {"lobby,Sound/BGM_MainScene,0.5", "quiet,Sound/BGM_InGameBattleScene,0.01", "lost,Sound/None,1"});
    // Of these five requests only the first may start a clip. The second repeats the running
    // track, "quiet" has a value of just 0.01, "lost" names no existing clip and "unknown" has no
    // row.
    for (const char* key : {"lobby", "lobby", "quiet", "lost", "unknown"})
        Sound().PlayBGM(key);
    Sound().PlaySoundEffect("unknown");

    EXPECT_THAT(TakeStarted(), ElementsAre(LOBBY));
}

TEST_F(SoundControllerTest, MusicSwitchedOnAgainPlaysTheTrackSetMeanwhile)
{
    Sound().PlayBGM("BGM_MainScene");
    Sound().EnableBGM(false);
    Sound().PlayBGM("BGM_InGameBattleScene");
    EXPECT_THAT(device.loops, IsEmpty());
    EXPECT_FALSE(Stored().BGMEnableFlag);

    Sound().EnableBGM(true);
    // The battle track was requested while music was off, so it is remembered and started now in
    // place of the lobby track.
    EXPECT_THAT(TakeStarted(), ElementsAre(LOBBY, BATTLE));
}

TEST_F(SoundControllerTest, EffectsAtTheSameMomentAreThinnedOut)
{
    // With false, a second effect at the same moment is dropped even if it is a different clip.
    for (const char* key : {"Eff_Bonus_Star", "Eff_Obstacle_Die"})
        Sound().PlaySoundEffect(key, false);
    EXPECT_THAT(TakeStarted(), ElementsAre(STAR));

    // With true, only a repeat of the same clip is dropped. The star plays although it was just
    // started with false, so the two kinds do not hold each other back.
    for (const char* key : {"Eff_Bonus_Star", "Eff_Obstacle_Die", "Eff_Obstacle_Die"})
        Sound().PlaySoundEffect(key, true);
    EXPECT_THAT(TakeStarted(), ElementsAre(STAR, DIE));

    Step();
    Sound().PlaySoundEffect("Eff_Obstacle_Die", false);
    Sound().PlaySoundEffect("Eff_Obstacle_Die", true);
    EXPECT_THAT(TakeStarted(), ElementsAre(DIE, DIE));
}

TEST_F(SoundControllerTest, AGuardedEffectThatCannotPlayStillTakesItsMoment)
{
    ReplaceTable<EffectSoundTable>({"die,Sound/Eff_Obstacle_Die,1,1,0,0", "lost,Sound/None,1,1,0,0"});
    Sound().PlaySoundEffect("die", true);
    runtime->Step(0.006F);
    Sound().PlaySoundEffect("lost", true);
    runtime->Step(0.006F);
    Sound().PlaySoundEffect("die", true);
    EXPECT_THAT(TakeStarted(), ElementsAre(DIE)) << "0.006 s after the silent one, the same clip is still guarded";

    // The clip plays at 0.018 s, 0.012 s after the silent "lost" but only 0.006 s after the
    // dropped "die". A dropped request therefore does not renew the guard, whereas one that passes
    // it without a sound does.
    runtime->Step(0.006F);
    Sound().PlaySoundEffect("die", true);
    EXPECT_THAT(TakeStarted(), ElementsAre(DIE));
}

TEST_F(SoundControllerTest, TheBeamLoopsOnAndIsResumedOnlyDuringARun)
{
    for (int shot = 0; shot < 3; ++shot, Step())
        Sound().PlaySoundEffect("Eff_Beam_Low");
    EXPECT_THAT(TakeStarted(), ElementsAre(BEAM));

    // The round with a run on must come first, because it leaves the beam looping for the second
    // round to switch off.
    for (const bool isRunOn : {true, false}) {
        GameHooks::Instance().IsRunOn = [isRunOn] { return isRunOn; };
        Sound().EnableSoundEffect(false);
        // Discards earlier starts, such as the beam resumed in the round before.
        TakeStarted();
        Sound().PlaySoundEffect("Eff_Bonus_Star");
        EXPECT_THAT(TakeStarted(), IsEmpty());
        EXPECT_THAT(device.loops, IsEmpty());

        Sound().EnableSoundEffect(true);
        EXPECT_EQ(device.loops.size(), isRunOn ? 1 : 0);
    }

    Sound().PlaySoundEffect("Eff_Beam_Low");
    EXPECT_EQ(device.loops.size(), 1);
}

} // namespace
