/*
 * Moves the ship by finger, by blocks and by direct pushes, and checks where it ends up and
 * whether it dies. Finger positions come from Over, so a finger moved by one unit of the field
 * should move the ship by one unit. Each test begins in a quiet run, and a row is there only if
 * the test places it.
 */
#include "run/FieldTest.h"
#include "run/ship/MoveHandler.h"

namespace {

constexpr float CLOSE = 0.01F;

class Steering : public FieldTest {
protected:
    void SetUp() override { StartQuietRun(); }
};

TEST_F(Steering, TheShipFollowsTheFingerInTheSameFrameOncePastTheThreshold)
{
    // The threshold is in pixels and Over gives fractions of the screen, hence the division by the
    // width.
    const Vec2 threshold = RIGHT * (MoveHandler::Instance().DragThresHoldValue() / Screen::Size().x);
    ASSERT_GT(threshold.x, 0);
    driver->Press(Over(1));
    driver->Move(Over(1) + threshold * 0.8F);
    EXPECT_NEAR(ShipX(), 0, 1e-4F);
    driver->Move(Over(2.5F));
    // The drag counts from the press at 1, threshold included: 2.5 - 1 = 1.5.
    EXPECT_NEAR(ShipX(), 1.5F, CLOSE);
    driver->Release();

    driver->Press(Over(0));
    EXPECT_NEAR(ShipX(), 1.5F, CLOSE) << "a new press does not make it jump";
}

TEST_F(Steering, AtTheEdgeItWaitsForTheFingerToComeBack)
{
    driver->Press(Over(0));
    // The overshoot is remembered: at -2.3 the finger is still beyond the ship's limit of -2.15,
    // so the ship does not yet turn back.
    for (const auto& [finger, ship] : {std::pair(-2.9F, -2.15F), {-2.3F, -2.15F}, {-2.0F, -2.0F}}) {
        driver->Move(Over(finger));
        EXPECT_NEAR(ShipX(), ship, CLOSE);
    }
}

TEST_F(Steering, AFastDragStopsAtTheNearSideOfABlock)
{
    PutShipAt(-1);
    PlaceRow(EObstacle::BlockType02, 0.5F);
    driver->Press(Over(-1));
    driver->Move(Over(1));
    // The two stops fit a ship 0.7 wide in a gap from -1.5 to -0.5, with 0.15 to spare on either
    // side of -1.
    EXPECT_NEAR(ShipX(), -0.85F, CLOSE);
    driver->Move(Over(-2));
    EXPECT_NEAR(ShipX(), -1.15F, CLOSE);
    EXPECT_FALSE(IsDead());
}

TEST_F(Steering, AGrazeIsForgivenAndAPassedRowHandsOn)
{
    const ObstacleRoot& gate = PlaceRow(EObstacle::BlockType01, 1.5F);
    PutShipAt(1 - 0.81F);
    driver->Wait(0.7F);
    EXPECT_FALSE(IsDead());
    EXPECT_NE(Rows().CurrentRepresentObstacleRoot, &gate);
}

TEST_F(Steering, MoreThanAGrazeKills)
{
    PlaceRow(EObstacle::BlockType01, 1.5F);
    // Distances of 0.81 in the test above and 0.79 here, both from x 1, bracket the overlap that
    // is forgiven.
    PutShipAt(1 - 0.79F);
    driver->Wait(0.7F);
    EXPECT_TRUE(IsDead());
}

TEST_F(Steering, HuggingTheEdgeDoesNotPassThroughAWall)
{
    driver->Press(Over(0));
    driver->Move(Over(2.9F));
    PlaceRow(EObstacle::Line, 1.5F);
    driver->Wait(0.7F);
    EXPECT_TRUE(IsDead());
}

TEST_F(Steering, ASlidingBlockPushesAndKillsOnlyBeyondTheEdge)
{
    ObstacleRoot& row = PlaceRow(EObstacle::BlockTypeMove01, 0);
    // Called at each check, so that the row never moves on and the block keeps pushing.
    const auto holdRowBesideShip = [&row] { row.Object().SetPosition({0, 0, Ship().Object().Position().z}); };
    driver->WaitFor([&] { return holdRowBesideShip(), IsDead() || ShipX() > 2.4F; }, "the push", 5);
    EXPECT_FALSE(IsDead());
    driver->WaitFor([&] { return holdRowBesideShip(), IsDead(); }, "the fall", 1);
    EXPECT_NEAR(ShipX(), FIELD_EDGE, 0.05F);
}

TEST_F(Steering, SlidingBlocksWaitThroughAPause)
{
    const SceneObject& block = PlaceRow(EObstacle::BlockTypeMove01, 12).GetObstacleSet()[0]->Object();
    driver->Focus(false);
    driver->Focus(true);
    driver->Step(2);
    const Vec3 paused = block.Position();
    driver->Wait(1);
    EXPECT_EQ(block.Position(), paused);
    Confirm();
    EXPECT_GT(block.Position().x, paused.x);
}

TEST_F(Steering, TwoFatalPushesInAFrameAreOneDeath)
{
    Ship().PushBattleShip(EDirection::Left, 3);
    Tap("#InGameUI/Panel_Result/Button_Continue");
    driver->WaitFor([] { return !IsDead(); }, "the revival");

    const std::int64_t before = Points();
    PlayerData::Instance().AddScore(500);
    Ship().PushBattleShip(EDirection::Left, 3);
    // With no frame in between, the second push must not add the score to the points again.
    Ship().PushBattleShip(EDirection::Left, 3);
    EXPECT_EQ(Points(), before + Score());
}

} // namespace
