/*
 * Tests the lobby's row of characters: sliding, stopping at its ends, and spinning the selected
 * one by a drag. The fixture notes the place and facing of the character selected first, and
 * ExpectAtRest compares whichever one is selected later with them. A tap through the driver
 * returns while a slide is still under way, whereas the fixture's own Tap leaves the row at rest.
 */
#include "screens/lobby/CharacterChangeUI.h"
#include "support/LobbyTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Carousel : public LobbyTest {
protected:
    static constexpr const char* SHOP_BESIDE_HERO = "#MainUI/Panel_Bottom/Button_Shop";

    // Runs before SetUp and the test body, so the pose is noted before a test has moved anything.
    Carousel()
    {
        Play();
        centre = Selected().Object().Position();
        facing = Selected().Object().Forward();
    }

    static CharacterChangeUI& Row() { return GameController::Instance().GetCharacterChangeUI(); }

    static std::vector<ECharacter> Visible()
    {
        std::vector<ECharacter> visible;
        for (const CharacterInLobby* model : Row().GetAllCharacterInLobby()) {
            if (model->Object().IsActiveSelf())
                visible.push_back(model->CharacterSort());
        }
        return visible;
    }

    void ExpectAtRest() const
    {
        EXPECT_FALSE(Row().MovedFlag());
        EXPECT_LT(glm::distance(Selected().Object().Position(), centre), 0.001F);
        EXPECT_LT(glm::distance(Selected().Object().Forward(), facing), 0.001F);
    }

    /// An eighth of the screen's width is half a turn.
    void DragFrom(Vec2 point)
    {
        driver->Press(point);
        driver->Move(point - Vec2(0.125F, 0));
        driver->Release();
    }

    Vec3 centre{0};
    Vec3 facing{0};
};

TEST_F(Carousel, SlidesOverlapAndStopAtBothEnds)
{
    using enum ECharacter;
    driver->Tap(PREVIOUS_HERO);
    ExpectAtRest();
    EXPECT_THAT(Visible(), ElementsAre(Shering, MingMing));
    EXPECT_FALSE(IsShown(SHOP_BESIDE_HERO));

    // Both presses count although the second comes during the first slide: they lead from Shering
    // past MingMing to MiMi.
    driver->Tap(NEXT_HERO);
    EXPECT_TRUE(Row().MovedFlag());
    Tap(NEXT_HERO);
    ExpectAtRest();
    EXPECT_THAT(Visible(), ElementsAre(MingMing, MiMi, ChaCha));
    EXPECT_TRUE(IsShown(SHOP_BESIDE_HERO));

    // Five presses reach Lucia, and the three left over must change nothing.
    for (int press = 0; press < 8; ++press)
        Tap(NEXT_HERO);
    ExpectAtRest();
    EXPECT_THAT(Visible(), ElementsAre(MingKu, Lucia));
    EXPECT_EQ(Saved().SavedCharacterShowIndexOffset, -4);
}

TEST_F(Carousel, ASlideThatARunCutsShortIsFinished)
{
    Tap(NEXT_HERO);
    driver->Tap(PREVIOUS_HERO);
    ASSERT_TRUE(Row().MovedFlag());
    // The start itself must finish the slide, since the test does not wait before it checks.
    driver->Tap("#MainUI/Panel_Start");
    ASSERT_TRUE(GameController::Instance().GameStartFlag());
    ExpectAtRest();
}

TEST_F(Carousel, OnlyADragFromFreeSpaceSpinsAndOnlyAnOwnedCharacter)
{
    const Vec2 freeSpace(0.55F, 0.55F);
    const Vec2 onPointsCounter(0.2F, 0.96F);
    DragFrom(onPointsCounter);
    ExpectAtRest();

    DragFrom(freeSpace);
    EXPECT_LT(glm::distance(Selected().Object().Forward(), -facing), 0.001F);

    Tap(NEXT_HERO);
    DragFrom(freeSpace);
    ExpectAtRest();
    // Back at the first character, the half turn from the earlier drag must be gone.
    Tap(PREVIOUS_HERO);
    ExpectAtRest();
}

} // namespace
