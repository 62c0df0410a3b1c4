/*
 * Lets the bot play a full run with the basic gun of each listed character, then banks the score
 * and plays it again. Both passes start from a new save, so points and best score must equal the
 * score of that one run.
 */
#include "run/FieldTest.h"

namespace {

class WholeRun : public FieldTest, public testing::WithParamInterface<int> {
protected:
    /// The late characters meet blocks that are meant for an upgraded gun.
    static constexpr int UPGRADE_LEVEL = 60;

    /// The bot plays from a new save until it dies.
    std::int64_t PlayToTheBank()
    {
        Play([](SaveData& save) {
            Playtest::SelectGun(save, GetParam());
            save.AttackDamageLevel = UPGRADE_LEVEL;
        });
        StartRun();
        // The limit of 600 keeps a bot that never dies from playing on forever.
        EXPECT_TRUE(driver->Autoplay(600).dead);
        EXPECT_GT(Rows().BalanceCofactor(), 1) << "the level never changed";

        const std::int64_t score = Score();
        Tap("#InGameUI/Panel_Result/Button_Skip");
        EXPECT_EQ(Points(), score);
        EXPECT_EQ(Saved().MaxScore, score);
        return score;
    }
};

TEST_P(WholeRun, ScoresChangesLevelAndEndsTheSameEveryTime)
{
    const std::int64_t score = PlayToTheBank();
    EXPECT_GT(score, 0);
    // An equal score shows that nothing from the first pass, nor chance, changes the run.
    EXPECT_EQ(PlayToTheBank(), score);
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, WholeRun,
                         testing::Values(BasicGun::SHERING, BasicGun::MINGMING, BasicGun::MIMI, BasicGun::CHACHA,
                                         BasicGun::ASKA, BasicGun::BOOMSHAKA, BasicGun::MINGKU, BasicGun::LUCIA));

} // namespace
