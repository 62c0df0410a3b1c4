/*
 * Whole runs are tested here: how rows follow each other, when levels change the tiles and the
 * ground, and what holds after leaving, a restart or a continue. Some tests let the game's own
 * timers bring the rows and wait on a condition with a time limit. The ship must outlive the
 * longer waits, so PassRowsUntil clears its way while it polls. Two tests stop the rows instead,
 * to look at the background and the items undisturbed.
 */
#include "engine/render/MeshRenderer.h"
#include "foundation/GameFactor.h"
#include "foundation/tables/balance/BalanceTable.h"
#include "run/FieldTest.h"
#include "run/items/ItemController.h"
#include "run/obstacles/ExterminationMarker.h"
#include "services/statistics/StatisticsToolManager.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Ne;
using testing::Not;

class Waves : public FieldTest {
protected:
    /// Keeps the ship alive by removing the blocks that come near.
    void PassRowsUntil(const std::function<bool()>& condition, float seconds = 120)
    {
        // Each poll clears the way first and then checks the condition. A row goes once its
        // nearest edge is within one unit of the ship's front; there may be no current row, hence
        // the null check.
        const auto clearWay = [&condition] {
            ObstacleRoot* next = Rows().CurrentRepresentObstacleRoot;
            if (next && next->MinZ() < Ship().MaxZBoarder() + 1)
                next->RemoveBlocks(false, false);
            return condition();
        };
        driver->WaitFor(clearWay, "the rows to pass", seconds);
    }

    static Color GroundColor()
    {
        return Game().BackGround().Object().Get<MeshRenderer>("UpwardPlane/Ground").GetMaterial().topColor;
    }

    /// The rails that the tiles show.
    static std::vector<std::string> Rails()
    {
        // One name per active object, so two tiles give two entries, and a half-finished change
        // shows as a mixed pair.
        std::vector<std::string> names;
        Game().BackGround().Object().Visit(ESearch::ActiveOnly, [&names](const SceneObject& object) {
            if (object.Name().starts_with("Level"))
                names.push_back(object.Name());
        });
        return names;
    }
};

TEST_F(Waves, TheOpeningRowsLeadIntoTheLevels)
{
    StartRunWith(BasicGun::SHERING);
    driver->Wait(1.2F);
    EXPECT_EQ(Rows().LineCount(), 0);
    // The first row has to come between 1.2 and 1.5 seconds after the start.
    driver->Wait(0.3F);
    ASSERT_EQ(Rows().LineCount(), 1);
    const ObstacleRoot& start = *Rows().CurrentRepresentObstacleRoot;
    const int openingRows = Rows().InitLineNum();
    EXPECT_EQ(start.Type(), EObstacle::Start);
    EXPECT_THAT(openingRows, AnyOf(4, 5, 6));

    PassRowsUntil([] { return Rows().LineCount() == 2; });
    // The second row comes as the far edge of the start row reaches a fifth of the screen's
    // height.
    EXPECT_NEAR(start.MaxZ(), Game().GetCameraHandler().GetWorldPosLocatedInMiddleCenterAboutWorldRatioHeight(0.2F).z,
                0.15F);

    PassRowsUntil([] { return Rows().CurrentBalanceTable() != nullptr; });
    // The start row is counted too: with five opening rows the first level begins at row six.
    EXPECT_EQ(Rows().LineCount(), 1 + openingRows);
    EXPECT_EQ(Rows().CurrentBalanceTable()->TID(), 1);

    const BalanceTable& second = *BalanceTable::Get(2);
    PassRowsUntil([] { return Rows().BalanceCofactor() == 2; });
    EXPECT_EQ(Rows().LineCount(), second.StartBlockCount);
    EXPECT_EQ(StatisticsToolManager::Instance().GetPlayStatistics(EEventKey::ReachDifficulty), 2);
    // The tiles still show the old rail, since they change later than the level does; the next
    // wait gives them 16 seconds.
    EXPECT_THAT(Rails(), ElementsAre("Level0", "Level0"));

    PassRowsUntil([] { return Rails() == std::vector<std::string>(2, "Level1"); }, 16);
    const IBalanceTableAdapter& level = *Rows().CurrentBalanceTable();
    EXPECT_EQ(GroundColor(),
              Color::FromBytes(level.BalanceColor_R32(), level.BalanceColor_G32(), level.BalanceColor_B32()));
}

TEST_F(Waves, LineRowsBringStarsAndPickUpsWithinReach)
{
    StartRunWith(BasicGun::SHERING);
    PassRowsUntil([] { return !Scene::FindAll<ExterminationMarker>().empty(); }, 40);
    EXPECT_EQ(Rows().ObstacleRootListForRepresentCount.back()->Type(), EObstacle::Line);
    PassRowsUntil([] { return !ItemController::Instance().Items().empty(); }, 60);

    // With this many draws, a fruit or a place out of reach would very likely show up if the rules
    // let it.
    for (int item = 0; item < 200; ++item)
        ItemController::Instance().MakeItem(10);
    for (const Item* item : ItemController::Instance().Items()) {
        EXPECT_NE(item->Type(), EItem::DragonFruit);
        EXPECT_LT(std::abs(item->Object().Position().x), FIELD_EDGE);
    }
}

TEST_F(Waves, LeavingBeforeTheFirstRowSpawnsNothingInTheLobby)
{
    StartRunWith(BasicGun::SHERING);
    LeaveRun();
    // Three seconds outlast the wait for the first row, so a timer left running would have spawned
    // it.
    driver->Wait(3);
    EXPECT_THAT(Scene::FindAll<ObstacleRoot>(), IsEmpty());
    EXPECT_THAT(Scene::FindAll<Bullet>(ESearch::IncludeInactive), IsEmpty()) << "those in flight went too";

    StartRun();
    driver->Step(3);
    EXPECT_THAT(Bullets().AllBulletList, Not(IsEmpty()));
}

TEST_F(Waves, AColourChangeEndsWithItsRun)
{
    StartQuietRun();
    Game().BackGround().SetColor({1, 0, 0, 1});
    driver->Step(5);
    // Proves that the change had begun; otherwise the last check would hold without any reset.
    ASSERT_NE(GroundColor(), Game().BackGround().OriginColor);
    Game().BackGround().InitForRestart();
    // Gives an unfinished change the time to overwrite the colour again, were it still running.
    driver->Wait(1.5F);
    EXPECT_EQ(GroundColor(), Game().BackGround().OriginColor);
}

TEST_F(Waves, RowsKeepComingAfterAContinue)
{
    StartRunWith(BasicGun::SHERING);
    Die();
    EXPECT_THAT(Scene::FindAll<Obstacle>(), IsEmpty());
    Tap("#InGameUI/Panel_Result/Button_Continue");
    driver->WaitFor([] { return !IsDead(); }, "the revival");
    driver->WaitFor([] { return !Scene::FindAll<Obstacle>().empty(); }, "the next row", 5);
}

TEST_F(Waves, TheExtraModeDriftsAndItsFruitGrowsRare)
{
    Play([](SaveData& save) { save.DragonFruitCount = 100; });
    Game().GameStart(EGameMode::Extra);
    Rows().StopAllRoutines();
    const Constant& tuning = *GameFactor::ConstantTable();
    EXPECT_THAT(Rails(), ElementsAre("Level_Extra", "Level_Extra"));
    EXPECT_TRUE(IsShown("#InGameCamera/DragonFruit"));
    EXPECT_FALSE(IsShown("#InGameCamera/Crown"));

    // Outlasts the longest interval, so a drift must have begun. The plain speed is 4, and what
    // exceeds or falls short of it is the drift.
    driver->Wait(static_cast<float>(tuning.ExtraScroll_IntervalTime_Max) + 1);
    EXPECT_THAT(Game().BackGround().GetObstacleSpeed() - 4,
                AllOf(Ne(0), Ge(tuning.ExtraScroll_Speed_Min), Le(tuning.ExtraScroll_Speed_Max)));
    Game().BackGround().Clear();
    EXPECT_EQ(Game().BackGround().GetObstacleSpeed(), 4);

    ItemController& items = ItemController::Instance();
    for (int item = 0; item < 1000; ++item)
        items.MakeItem(10);
    // Out of 1000 items, a tenth of the count is the percentage. Its standard deviation is at most
    // about 1.6 points, so a margin of 5 is rarely missed by chance.
    const auto percent = std::ranges::count(items.Items(), EItem::DragonFruit, &Item::Type) / 10;
    EXPECT_THAT(percent,
                AllOf(Ge(tuning.Extra_Fruit_LimitGenPercent_MIN - 5), Le(tuning.Extra_Fruit_LimitGenPercent_MAX + 5)));
    items.ReleaseAllObject();

    Ship().GetItemEffect(EItem::DragonFruit);
    EXPECT_EQ(TextAt("#InGameCamera/UpperText"), "1");
}

} // namespace
