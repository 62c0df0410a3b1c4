/*
 * Checks the arithmetic that fits the game into a window and spaces its frames in time. No window
 * is opened and no real clock is read, since sizes and moments are passed in.
 */
#include "platform/window/FramePacer.h"
#include "platform/window/Letterbox.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Engine::Vec2;
using namespace Platform;

namespace {

TEST(LetterboxTest, TheShapeIsClampedAtLaunchAndKeptOnResizing)
{
    // The width is 540 in each case and the height follows the shape within limits: 720 by 960
    // would give a height of 720, which is raised to 960, and 2000 is cut to 1260.
    EXPECT_EQ(GameSizeFor({540, 1200}), Vec2(540, 1200));
    EXPECT_EQ(GameSizeFor({720, 960}), Vec2(540, 960));
    EXPECT_EQ(GameSizeFor({540, 2000}), Vec2(540, 1260));

    // A window of 1000 by 480 halves the game to 270 by 480 and leaves (1000 - 270) / 2 = 365 on
    // the left. One spare column is filled rather than left as a bar, and an empty window still
    // gives a size of 1 by 1.
    const struct {
        glm::ivec2 window, corner, size;
    } cases[] = {
        {{1080, 1920}, {0, 0}, {1080, 1920}},
        {{1000, 480}, {365, 0}, {270, 480}},
        {{270, 1000}, {0, 260}, {270, 480}},
        {{541, 960}, {0, 0}, {541, 960}},
        {{0, 0}, {0, 0}, {1, 1}},
    };
    for (const auto& test : cases) {
        const Letterbox fitted = Letterbox::Fit({540, 960}, test.window);
        EXPECT_EQ(fitted.corner, test.corner) << test.window.x;
        EXPECT_EQ(fitted.size, test.size) << test.window.x;
    }
}

TEST(FramePacerTest, UnevenWorkGivesEvenFramesAndAStallIsNotRacedAfter)
{
    const FramePacer::Clock::time_point launch;
    FramePacer pacer(launch);
    FramePacer::Frame frame{launch, 0};
    // The work takes 0 to 15 ms, always less than a frame, so sixty frames must end one second
    // after the launch.
    for (int index = 0; index < 60; ++index) {
        frame = pacer.Next(frame.start + 1ms * (index % 16), 60);
        ASSERT_EQ(frame.seconds, 1.0F / 60);
    }
    EXPECT_LT(std::chrono::abs(frame.start - launch - 1s), 10us);

    // The late frame starts at once and reports the whole 80 ms. The one after it waits its full
    // 20 ms from there, so lost frames are not made up.
    const auto stallEnd = frame.start + 80ms;
    frame = pacer.Next(stallEnd, 60);
    EXPECT_EQ(frame.start, stallEnd);
    EXPECT_FLOAT_EQ(frame.seconds, 0.08F);

    frame = pacer.Next(stallEnd + 1ms, 50);
    EXPECT_LT(std::chrono::abs(frame.start - stallEnd - 20ms), 1us);
}

} // namespace
