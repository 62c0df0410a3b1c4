/*
 * Tests services that keep their data in a local folder: saved games, an event log and player
 * records. The first tests use these parts directly. The rest install LocalServices in a running
 * engine and call it through OutsideServices, as a game would. Answers arrive in later frames, so
 * those tests step the engine before they look at results.
 */
#include "platform/services/LocalServices.h"

#include "engine/core/GameLocal.h"
#include "platform/services/EventLog.h"
#include "platform/services/PlayerRecords.h"
#include "platform/services/SavedGameFolder.h"
#include "playtest/ScratchFolder.h"
#include "services/sdk/OutsideServices.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::Optional;
namespace fs = std::filesystem;

TEST(SavedGameFolder, NoNameLeadsOutOfTheFolderOrOntoABackup)
{
    const Playtest::ScratchFolder data;
    const SavedGameFolder cloud(data.Path() + "/cloud");
    // The second write leaves a backup beside the slot, which List must not show and the name
    // "slot.bak" must not reach.
    ASSERT_TRUE(cloud.Write("slot", {1}));
    ASSERT_TRUE(cloud.Write("slot", {2, 0, 255}));

    // The explicit length of 6 keeps the zero byte inside the name; without it the string would
    // end there and be the valid "slot". 300 letters are more than common file systems allow in a
    // name.
    const std::vector<std::string> names{
        "../escaped",         data.Path() + "/escaped", "..", ".", "", "slot.bak", std::string("slot\0x", 6),
        std::string(300, 'a')};
    for (const std::string& name : names) {
        EXPECT_FALSE(cloud.Write(name, {3})) << name;
        EXPECT_FALSE(cloud.Read(name)) << name;
    }
    EXPECT_FALSE(fs::exists(data.Path() + "/escaped"));
    EXPECT_THAT(cloud.List(), Optional(ElementsAre("slot")));
    EXPECT_THAT(cloud.Read("slot"), Optional(ElementsAre(2, 0, 255)));
}

TEST(SavedGameFolder, AFolderThatCannotBeUsedIsAFailureRatherThanAnEmptyCloud)
{
    const Playtest::ScratchFolder data;
    const SavedGameFolder cloud(data.Path() + "/cloud");
    EXPECT_THAT(cloud.List(), Optional(testing::IsEmpty()));

    // A file can be created here only because listing the absent folder did not make it.
    std::ofstream(data.Path() + "/cloud") << "in the way";
    EXPECT_FALSE(cloud.List());
    EXPECT_FALSE(cloud.Read("slot"));
    EXPECT_FALSE(cloud.Write("slot", {1}));
}

TEST(EventLog, KeepsTheNewestLinesWithinItsBoundAcrossLaunches)
{
    constexpr int BOUND = 100;
    const Playtest::ScratchFolder data;
    const std::string path = data.Path() + "/events.jsonl";
    // Each append opens the log anew, like a launch of its own. A line takes 5 bytes with its line
    // break, so 20 lines fill the 100 bytes. Events 1000 to 1079 fill the file four times, and the
    // last ten stand in the current file with one older file beside it.
    for (int event = 1000; event < 1090; ++event) {
        ASSERT_TRUE(EventLog(path, BOUND).Append(std::to_string(event)));
        ASSERT_LE(fs::file_size(path), BOUND);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(data.Path()), {}), 2);

    std::ifstream file(path);
    EXPECT_THAT(std::vector(std::istream_iterator<int>(file), {}),
                ElementsAre(1080, 1081, 1082, 1083, 1084, 1085, 1086, 1087, 1088, 1089));
}

TEST(PlayerRecords, KeepTheBestFiveScoresOnceEachAndRefuseOtherText)
{
    // Too large for 32 bits, so the score also shows that the JSON round trip keeps wide integers
    // exact.
    constexpr std::int64_t HUGE_SCORE = 999'999'999'999'999;
    PlayerRecords records;
    // The second 3 is ignored, which leaves six different scores, and the lowest of them, 1, drops
    // out.
    for (const std::int64_t score : std::vector<std::int64_t>{3, 1, HUGE_SCORE, 3, 5, 2, 4})
        records.AddScore({score, "2026-03-07"});

    std::vector<std::int64_t> read;
    const PlayerRecords restored = PlayerRecords::FromJson(records.ToJson()).value();
    for (const PlayerRecords::Score& score : restored.scores)
        read.push_back(score.value);
    EXPECT_THAT(read, ElementsAre(HUGE_SCORE, 5, 4, 3, 2));

    // Valid JSON is not enough: a score given as a bare number and an achievement given as a
    // number are refused as well.
    for (const char* text :
         {"", "[]", R"({"scores":[7],"achievements":{}})", R"({"scores":[],"achievements":{"a":1}})"})
        EXPECT_FALSE(PlayerRecords::FromJson(text)) << text;
}

class LocalServicesTest : public EngineTest {
protected:
    LocalServicesTest() { services.Install(); }

    // `data` comes before `services`, which needs its path. `sdk` is bound before the constructor
    // body installs the services, and sees them because it is a reference.
    Playtest::ScratchFolder data;
    LocalServices services{data.Path()};
    const OutsideServices& sdk = Engine::GameLocal<OutsideServices>();
};

TEST_F(LocalServicesTest, AnAnswerFromAnotherThreadIsThereInTheNextFrameHoweverSlowItIs)
{
    // Starting with the test's own thread makes the final check fail both when no answer comes and
    // when it comes on this thread.
    std::thread::id answeredOn = std::this_thread::get_id();
    sdk.analytics->CheckReadiness([&answeredOn](bool) {
        // The answer takes longer than two quick frames, so Step has to wait for it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        answeredOn = std::this_thread::get_id();
    });
    Step(2);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(LocalServicesTest, SavedGamesAnswerLaterInOrderEvenWhileTheGameStandsStill)
{
    std::vector<bool> answers;
    const auto record = [&answers](bool succeeded) { answers.push_back(succeeded); };
    Sdk::IGameServiceSdk& service = *sdk.gameService;
    // At time scale 0 game time stands still, and the answers must arrive all the same.
    Engine::Time::SetScale(0);
    EXPECT_THROW(service.Authenticate(record), std::logic_error);
    service.Initialize({.savedGames = true});
    service.Activate();
    // This commit comes before the sign-in and is the one that fails; the sign-in after it and
    // both later commits succeed, hence false, true, true, true.
    service.CommitSavedGame("slot", {1}, record);
    service.Authenticate(record);
    EXPECT_TRUE(answers.empty());
    StepSeconds(1);

    std::optional<Sdk::Bytes> content;
    service.CommitSavedGame("slot", {2}, record);
    service.CommitSavedGame("slot", {3}, record);
    // The read is queued behind both commits, so it finds the second one's content.
    service.ReadSavedGame("slot", [&content](const std::optional<Sdk::Bytes>& read) { content = read; });
    StepSeconds(1);
    EXPECT_THAT(answers, ElementsAre(false, true, true, true));
    EXPECT_THAT(content, Optional(ElementsAre(3)));
}

TEST_F(LocalServicesTest, AnAdThatIsDestroyedWhileItLoadsSaysNothingMore)
{
    int loaded = 0;
    // The first ad is destroyed while loading and the second is kept. A count of 2 would mean that
    // the destroyed ad still called its listener.
    for (const bool destroy : {true, false}) {
        Sdk::IAd& ad = sdk.ads->CreateInterstitial();
        ad.SetListener({.loaded = [&loaded] { ++loaded; }});
        ad.Load("unit", {});
        if (destroy)
            sdk.ads->Destroy(ad);
    }
    StepSeconds(1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(LocalServicesTest, LosingTheFocusHidesOnlyAGameThatIsMoving)
{
    std::vector<bool> shown;
    sdk.social->Initialize({}, [&shown](bool isShown) {
        shown.push_back(isShown);
        Engine::Time::SetScale(isShown ? 1 : 0);
    });
    // At scale 1 the callback stops the game and then resumes it. At scale 0 it must not be called
    // at all, since its call on regaining the focus would set the scale to 1 and start a paused
    // game.
    for (const float scale : {1.0F, 0.0F}) {
        Engine::Time::SetScale(scale);
        runtime->SetFocus(false);
        Step();
        runtime->SetFocus(true);
        EXPECT_EQ(Engine::Time::Scale(), scale);
    }
    EXPECT_THAT(shown, ElementsAre(false, true));
}

} // namespace
