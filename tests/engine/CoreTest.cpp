/*
 * Checks the engine's input, events, number helpers and settings one frame at a time. Tests that
 * change the host call Restart afterwards, so that a new runtime picks up the change. The settings
 * tests record the commits: changes made in a frame are committed together when it ends, and a
 * frame that throws commits nothing, not even when the runtime is then torn down.
 */
#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <set>

using namespace Engine;

namespace {

using CoreTest = EngineTest;

TEST_F(CoreTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease)
{
    // Both changes arrive before one step. They are handed out over two frames, or the tap would
    // never be seen as held.
    Input::FeedPointer({1, 1}, true);
    Input::FeedPointer({2, 2}, false);
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));
    Step();
    EXPECT_TRUE(Input::PointerReleased());
    // The touch still counts in the frame of its release and is gone in the next.
    EXPECT_EQ(Input::TouchCount(), 1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(CoreTest, OneReleaseOfTheBackKeyIsTakenOnce)
{
    Input::FeedBack();
    Step();
    EXPECT_TRUE(Input::TakeBack());
    EXPECT_FALSE(Input::TakeBack());
}

TEST_F(CoreTest, AListenerMayReplaceItselfAndBoundOnesStay)
{
    Event<> event;
    std::string calls;
    event.Bind([&] { calls += "bound "; });
    // The listener reads word after removing itself, so its captures must live until the call
    // returns. The one it adds waits for the next Invoke, and RemoveAllListeners leaves the bound
    // one in place.
    event.AddListener([&, word = std::string("first ")] {
        event.RemoveAllListeners();
        event.AddListener([&] { calls += "second"; });
        calls += word;
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, "bound first bound second");
}

TEST_F(CoreTest, TruncationSaturates)
{
    EXPECT_EQ(Truncate<int>(-1.9F), -1);
    // This is one more than an int can hold, so the result stops at the maximum.
    EXPECT_EQ(Truncate<int>(2147483648.0F), std::numeric_limits<int>::max());
    EXPECT_EQ(Truncate<std::int64_t>(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Truncate<int>(std::nanf("")), 0);
}

TEST_F(CoreTest, AnIntegerRangeLeavesOutItsUpperEnd)
{
    std::set<int> drawn;
    // With three possible values, 200 draws are practically certain to hit each of them.
    for (int draw = 0; draw < 200; ++draw)
        drawn.insert(Random::Range(-1, 2));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST_F(CoreTest, OnlyWebAddressesAreOpened)
{
    std::vector<std::string> opened;
    host.openUrl = [&](const std::string& url) { opened.push_back(url); };
    Restart();
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com"})
        Application::OpenUrl(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com"});
}

// Starts empty and keeps every commit as a whole map, so tests can check both the number and the
// contents.
struct RecordingStore : ISettingsStore {
    std::vector<SettingsMap> commits;

    SettingsMap Load() override { return {}; }
    SettingsMap LoadBackup() override { return {}; }
    void SpareBackup() override {}
    void Commit(SettingsMap settings) override { commits.push_back(std::move(settings)); }
    void Flush() override {}
};

class HalfPurchase : public Component {
    void Update() override
    {
        // The setting changes before the throw, so the failed frame leaves half a purchase behind.
        Settings::SetInt("points", -1);
        throw std::runtime_error("broken");
    }
};

TEST_F(CoreTest, AFramesSettingsAreCommittedTogetherOrNotAtAll)
{
    RecordingStore store;
    host.settings = &store;
    Restart();
    Settings::SetInt("points", 0);
    Settings::SetString("gun", "bought");
    Step();
    // Writing the value that is already there is no change and must not lead to a second commit.
    Settings::SetInt("points", 0);
    Step();
    Scene::Create("shop").Add<HalfPurchase>();
    EXPECT_THROW(Step(), std::runtime_error);
    // Tearing down the runtime must not commit the -1 either, which leaves the first frame's
    // commit as the only one.
    runtime.reset();
    EXPECT_EQ(store.commits, (std::vector<SettingsMap>{{{"points", 0}, {"gun", "bought"}}}));
}

TEST_F(CoreTest, WhatTheGameSettlesOnQuittingIsStoredButNotAfterAFailedFrame)
{
    RecordingStore store;
    host.settings = &store;
    const auto keepTheRoll = [] { Settings::SetString("roll", "kept"); };
    const std::vector<SettingsMap> kept{{{"roll", "kept"}}};

    Restart();
    Application::SetOnQuitting(keepTheRoll);
    Step();
    EXPECT_TRUE(store.commits.empty());
    // Ending the runtime runs the quitting action, and what it sets is still committed.
    runtime.reset();
    EXPECT_EQ(store.commits, kept);

    Restart();
    runtime.reset();
    EXPECT_EQ(store.commits, kept) << "the action belongs to the game that set it";

    Restart();
    Application::SetOnQuitting(keepTheRoll);
    // After the failed frame the quitting action must add no commit. The store loads nothing, so a
    // roll set again would show as a second entry.
    Scene::Create("shop").Add<HalfPurchase>();
    EXPECT_THROW(Step(), std::runtime_error);
    runtime.reset();
    EXPECT_EQ(store.commits, kept);
}

} // namespace
