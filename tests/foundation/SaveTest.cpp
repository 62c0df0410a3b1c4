/*
 * Checks the saved game from its stored text to the rules that change it. Saves() holds the live
 * record, Saved(), and writes it as JSON to the setting "KorvaniSave"; Stored() parses that text
 * again, so comparing the two shows whether a change was written. Init and SetSaveDataFromString
 * read a record, repair it against the data tables and store the result. Tables and the clock
 * therefore have to be set before the record is read.
 */
#include "foundation/FoundationTest.h"
#include "foundation/GameFactor.h"
#include "foundation/GameHooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// This dragon sleeps until its time is up, and waking it starts the daily fruit.
constexpr int FREE_DRAGON = 1;
// This one has no waiting time.
constexpr int PRICED_DRAGON = 2;

/// 7 March 2026, the day on the test's clock.
constexpr std::int64_t TODAY = 739'681;

// Texts that must be refused as a whole: broken JSON, a top level that is no object, no known
// member, or a known member of the wrong type, even deep in a list. An unknown member does no harm
// beside a known one, but a record with nothing else is none.
constexpr const char* NO_RECORDS[] = {"",
                                      "not json",
                                      R"({"AccumScore":5)",
                                      "[]",
                                      "null",
                                      "{}",
                                      R"({"Unknown":1})",
                                      R"({"AccumScore":"5"})",
                                      R"({"AccumScore":1.5})",
                                      R"({"NoAD":1})",
                                      R"({"LastFacebookReward":null})",
                                      R"({"CharacterInfoList":{}})",
                                      R"({"CharacterInfoList":[3]})",
                                      R"({"DragonDataList":[{"status":[1,"2",3]}]})",
                                      R"({"RewardRecivedDataByZeltoLink":[]})"};

class SaveTest : public FoundationTest {};

TEST_F(SaveTest, AFreshSaveIsStoredInItsExactFormByTheFirstChange)
{
    // A single row keeps the expected text down to one dragon, number 7.
    ReplaceTable<Dragon>({"7,,,,,,0,,,0,,,,1,2,3,4,5,6,7,8,9,10"});
    // Gives the clock a fraction of a second, which must come back to the last digit in
    // `dataInitTicks`.
    now += Ticks(1'234'567);
    // The fixture has already run Init with the shipped tables, so it has to run again to list the
    // new table's dragon. For a fresh save it writes nothing.
    Saves().Init();
    EXPECT_EQ(Settings::Find("KorvaniSave"), nullptr);

    Saves().Save();
    const auto character = [](int sort, bool locked) {
        return fmt::format(R"({{"CharSort":{},"UnlockedWeaponTidList":[],"LockFlag":{},"EquipWeapon":-1}})", sort,
                           locked);
    };
    // Character 4 stands before 3, and only 4 and 5 start unlocked. The text is compared letter by
    // letter, so the order matters.
    const std::string characters = fmt::format("{},{},{},{},{},{},{},{}", character(1, true), character(2, true),
                                               character(4, false), character(3, true), character(5, false),
                                               character(6, true), character(7, true), character(8, true));
    EXPECT_EQ(StoredText(),
              R"({"NoAD":true,"ReviewRequest":false,"AccumScore":0,"MaxScore":0,"AttackSpeedLevel":1,)"
              R"("AttackDamageLevel":1,"SoundEffectEnableFlag":true,"BGMEnableFlag":true,"CharacterInfoList":[)" +
                  characters +
                  R"(],"SavedCharacterShowIndexOffset":3,"LanguageChangedFlag":false,"SavedLanguageSort":0,)"
                  R"("TutorialCompleteFlag":false,"LastFacebookReward":"","FirstCharBuyArchivEnableFlag":false,)"
                  R"("FirstCharBuyArchivProcessFlag":false,"LastCharBuyArchivEnableFlag":false,)"
                  R"("LastCharBuyArchivProcessFlag":false,"AllUpgradeArchivEnableFlag":false,)"
                  R"("AllUpgradeBuyArchivProcessFlag":false,"Send1MScoreEventFlag":false,)"
                  R"("Send10MScoreEventFlag":false,"Send100MScoreEventFlag":false,"Send1BScoreEventFlag":false,)"
                  R"("Send10BScoreEventFlag":false,"Send100BScoreEventFlag":false,"SendMaxScoreEventFlag":false,)"
                  R"("CurrentBuyableWeaponTidForNormalChar":1002,"CurrentBuyableWeaponTidForMingku":1068,)"
                  R"("CurrentBuyableWeaponTidForLucia":1079,"CurrentBuyableCharTid":1,"DragonFruitCount":0,)"
                  R"("LastFruitReceivedDays":0,"LastExtraModeDays":0,"DailyExtraModeTryCount":0,)"
                  R"("RewardRecivedDataByZeltoLink":{"RewardRecivedEverFlag":false,"RewardReciveDate":"",)"
                  R"("RewardRecivedNum":0},"DragonDataList":[{"dragonDBIndex":7,"status":[0,0,0],)"
                  R"("dataInitTicks":639084708001234567,"unlock":false}]})");
    // The number is far above 2^53, so it would lose its last digits if it passed through a double
    // on the way.
    EXPECT_EQ(Stored().DragonDataList.at(0).dataInitTicks, 639'084'708'001'234'567);
}

TEST_F(SaveTest, EveryChangeIsStoredAtOnceAndSurvivesALaunch)
{
    // The changes build on each other, so their order matters: a gun is bought before it is
    // equipped, and the reward date is set before it is cleared. The same purchase stands there
    // twice because the second one counts as a change too.
    const std::function<void()> changes[] = {
        [] { Saves().SetBGMEnableFlag(false); },
        [] { Saves().SetSoundEffectEnableFlag(false); },
        [] { Saves().SaveMaxScore(GameFactor::MaxNum - 1); },
        [] { Saves().SaveAccumScore(12); },
        [] { Saves().SaveAtaackDamageLevel(150); },
        [] { Saves().SaveAttackSpeedLevel(50); },
        [] { Saves().SaveReviewRequest(true); },
        [] { Saves().SaveCharacterShowIndex(-4); },
        [] { Saves().SaveLanguageSort(ELanguage::Ara); },
        [] { Saves().MakeTutorialCompleteFlagTrue(); },
        [] { Saves().SaveLastFacebookReward("03/07/2026"); },
        [] { Saves().UnlockCharacter(ECharacter::MiMi); },
        [] { Saves().PurchaseWeapon(ECharacter::Shering, 1002); },
        [] { Saves().PurchaseWeapon(ECharacter::Shering, 1002); },
        [] { Saves().EquipWeapon(ECharacter::Shering, 1002); },
        [] { Saves().EquipWeapon(ECharacter::MiMi, 1023); },
        [] { Saves().UpdateCurrentBuyableWeapon(1024, ECharacter::MiMi); },
        [] { Saves().UpdateCurrentBuyableWeapon(1069, ECharacter::MingKu); },
        [] { Saves().UpdateCurrentBuyableWeapon(1080, ECharacter::Lucia); },
        [] { Saves().UpdateCurrentBuyableChar(3); },
        [] { Saves().SetSendScoreEventFlagTrue(EEventKey::ScoreArchive1T); },
        [] { Saves().AddDragonFruit(3); },
        [] { Saves().UnlockDragon(PRICED_DRAGON); },
        [] { Saves().UpdateRewardReciveDateByZeltoGameLink("03/07/2026 09:00:00"); },
        [] { Saves().InitRewardReciveDateByZeltoGameLink(); },
    };
    for (const auto& change : changes) {
        // The distance from the start of the array names the failing change by its index.
        SCOPED_TRACE(&change - changes);
        const SaveData before = Saved();
        change();
        // Has to be copied before Init, which replaces Saved() with what was stored.
        const SaveData after = Saved();
        // Without a real change, the comparison after the launch would prove nothing.
        EXPECT_NE(after, before);
        Saves().Init();
        EXPECT_EQ(Saved(), after);
    }
    EXPECT_THAT(Saved().GetCharacter(ECharacter::Shering)->UnlockedWeaponTidList, ElementsAre(1002, 1002));
    // The offer was updated for MiMi but lands in the one for normal characters; MingKu and Lucia
    // have offers of their own.
    EXPECT_EQ(Saved().CurrentBuyableWeaponTidForNormalChar, 1024);
    EXPECT_EQ(Saved().CurrentBuyableWeaponTidForMingku, 1069);
    EXPECT_EQ(Saved().CurrentBuyableWeaponTidForLucia, 1080);
}

TEST_F(SaveTest, AchievementFlagsWaitForTheNextWrite)
{
    // A fresh save is not stored by itself, and Stored() below needs a record to read.
    Saves().Save();
    Saves().SetArchivmentEnableFlag(EAchievment::LastCharBuy);
    Saves().SetArchivmentProcessFlag(EAchievment::AllUpgrade);
    EXPECT_FALSE(Stored().LastCharBuyArchivEnableFlag);

    // UnlockGun is no score milestone, but the call still writes the whole record and takes the
    // two waiting flags along.
    Saves().SetSendScoreEventFlagTrue(EEventKey::UnlockGun);
    EXPECT_TRUE(Stored().LastCharBuyArchivEnableFlag);
    EXPECT_TRUE(Stored().AllUpgradeBuyArchivProcessFlag);
}

TEST_F(SaveTest, AnOldRecordIsCompletedAndWrittenBack)
{
    LaunchWith(R"({"Unknown":[1],"AccumScore":5,"CharacterInfoList":[{"CharSort":3,"LockFlag":false}]})");

    EXPECT_EQ(Stored(), Saved());
    EXPECT_EQ(Saved().AccumScore, 5);
    // What the record lacks reads as 0 or false, where a fresh save has level 1 and the music on.
    // NoAD is the exception among the members checked here.
    EXPECT_EQ(Saved().AttackSpeedLevel, 0);
    EXPECT_FALSE(Saved().BGMEnableFlag);
    EXPECT_TRUE(Saved().NoAD);
    EXPECT_EQ(Saved().DragonDataList.size(), Dragon::dicTable().size());
    // The seven characters that were missing are added, and the entry for number 3, MiMi, keeps
    // its unlocked state.
    EXPECT_EQ(Saved().CharacterInfoList.size(), 8);
    EXPECT_TRUE(Saves().IsUnlockedCharacter(ECharacter::MiMi));
    EXPECT_FALSE(Saves().IsUnlockedCharacter(ECharacter::Aska));
    // False means that nothing was left to repair after the launch.
    EXPECT_FALSE(Saved().Validate());
}

TEST_F(SaveTest, WhatIsPricedBelowZeroOnThePlatformIsOwnedOnce)
{
    for (const auto& [platform, ownedGun] : {std::pair{ERuntimePlatform::Android, 1}, {ERuntimePlatform::Ios, 2}}) {
        host.platform = platform;
        // The order matters: Restart brings up the engine on the new platform, StartFoundation
        // loads the shipped tables, and only then can rows be replaced. The last Init builds the
        // save from those rows.
        Restart();
        StartFoundation();
        // The rows differ in where -1 and 5 stand: gun 1 has the negative price on Android, gun 2
        // on iOS.
        ReplaceTable<WeaponTable>(
            {"1,,3,,,,0,0,0,0,,0,,0,-1,5,0,1,1,0,0,0,0", "2,,3,,,,0,0,0,0,,0,,0,5,-1,0,1,1,0,0,0,0"});
        ReplaceTable<Dragon>({"9,,,,,,1,,,0,,,,1,2,3,4,5,6,7,8,9,10"});
        Saves().Init();

        // Validate runs a second time here, after the one in Init, and must not add the gun again.
        EXPECT_FALSE(Saved().Validate());
        EXPECT_THAT(Saved().GetCharacter(ECharacter::MiMi)->UnlockedWeaponTidList, ElementsAre(ownedGun));
        EXPECT_THAT(Saved().DragonDataList, ElementsAre(DragonData{9, {1, 1, 1}, 0, true}));
    }
}

TEST_F(SaveTest, ValuesOutOfRangeAreBroughtBack)
{
    // Members of a record, and the text that must be stored after the repair. The closing comma
    // belongs to the check: without it, "AttackDamageLevel":1 would also be found in a stored 150.
    // Some numbers would look valid if cut to fewer bits: 4294967297 would become 1 and
    // -4294967291 would become 5, but they must end at the limits 150 and 1. A short status list
    // is filled up with 0 and a long one cut to three. Of two entries for the same dragon the
    // first stays.
    const std::pair<const char*, const char*> cases[] = {
        {R"("AccumScore":-5)", R"("AccumScore":0,)"},
        {R"("AccumScore":18446744073709551615)", R"("AccumScore":1000000000000000,)"},
        {R"("MaxScore":2000000000000000)", R"("MaxScore":1000000000000000,)"},
        {R"("AttackSpeedLevel":51)", R"("AttackSpeedLevel":50,)"},
        {R"("AttackDamageLevel":4294967297)", R"("AttackDamageLevel":150,)"},
        {R"("AttackDamageLevel":-4294967291)", R"("AttackDamageLevel":1,)"},
        {R"("DragonFruitCount":-1)", R"("DragonFruitCount":0,)"},
        {R"("DailyExtraModeTryCount":-9)", R"("DailyExtraModeTryCount":0,)"},
        {R"("SavedCharacterShowIndexOffset":4)", R"("SavedCharacterShowIndexOffset":3,)"},
        {R"("SavedCharacterShowIndexOffset":-5)", R"("SavedCharacterShowIndexOffset":-4,)"},
        {R"("LanguageChangedFlag":true,"SavedLanguageSort":15)",
         R"("LanguageChangedFlag":false,"SavedLanguageSort":2,)"},
        {R"("LastFacebookReward":"yesterday")", R"("LastFacebookReward":"",)"},
        {R"("RewardRecivedDataByZeltoLink":{"RewardRecivedEverFlag":true})", R"("RewardRecivedEverFlag":false,)"},
        {R"("CharacterInfoList":[{"CharSort":1,"EquipWeapon":1005}])", R"("EquipWeapon":-1},{"CharSort":2,)"},
        {R"("CharacterInfoList":[{"CharSort":1,"EquipWeapon":1012}])", R"("EquipWeapon":-1},{"CharSort":2,)"},
        {R"("CurrentBuyableWeaponTidForLucia":1003)", R"("CurrentBuyableWeaponTidForLucia":1079,)"},
        {R"("DragonDataList":[{"dragonDBIndex":1,"status":[2]}])", R"("dragonDBIndex":1,"status":[2,0,0],)"},
        {R"("DragonDataList":[{"dragonDBIndex":1,"status":[-1,1,2,3]}])", R"("dragonDBIndex":1,"status":[0,1,2],)"},
        {R"("DragonDataList":[{"dragonDBIndex":1,"status":[1,99,1]}])", R"("dragonDBIndex":1,"status":[1,2,1],)"},
        {R"("DragonDataList":[{"dragonDBIndex":1,"dataInitTicks":-9223372036854775808}])", R"("dataInitTicks":0,)"},
        {R"("DragonDataList":[{"dragonDBIndex":1,"unlock":true},{"dragonDBIndex":1}])",
         R"("unlock":true},{"dragonDBIndex":2,)"},
    };
    // With two rows Power ends at level 2, which is what the 99 in the cases above comes down to.
    ReplaceTable<Dragon_Power>({"1,1,1", "2,2,1"});
    for (const auto& [members, repaired] : cases) {
        // Doubled braces print as single ones, so this wraps the members into an object.
        LaunchWith(fmt::format("{{{}}}", members));
        EXPECT_THAT(StoredText(), HasSubstr(repaired)) << members;
    }
}

TEST_F(SaveTest, LostShopOffersAreFoundAgainFromWhatIsOwned)
{
    // Shering gets all ten guns from 1002 to 1011.
    for (int gun = 1002; gun <= 1011; ++gun)
        Saves().PurchaseWeapon(ECharacter::Shering, gun);
    // Overwrites both offers in the live record with numbers that cannot be on offer, then lets
    // Validate work them out again.
    const auto offersAfterLosingThem = [] {
        Saved().CurrentBuyableWeaponTidForNormalChar = 0;
        Saved().CurrentBuyableCharTid = 99;
        Saved().Validate();
        return std::pair(Saved().CurrentBuyableWeaponTidForNormalChar, Saved().CurrentBuyableCharTid);
    };
    // With all ten owned, the offer stays at the last of them, 1011, and does not go on to 1012.
    EXPECT_EQ(offersAfterLosingThem(), std::pair(1011, 2));

    Saves().UnlockCharacter(ECharacter::MingMing);
    Saves().PurchaseWeapon(ECharacter::MingMing, 1013);
    // Now that MingMing is unlocked and owns 1013, the gun after it is on offer. The character
    // offer does not move.
    EXPECT_EQ(offersAfterLosingThem(), std::pair(1014, 2));
}

TEST_F(SaveTest, ADragonWithoutARowIsKeptAndIgnored)
{
    // The dragon table has no row for 77 or 78.
    LaunchWith(R"({"DragonDataList":[{"dragonDBIndex":77,"unlock":true},{"dragonDBIndex":78}]})");
    Saves().UnlockDragon(78);

    EXPECT_TRUE(Stored().GetDraonData(77)->unlock);
    // The entry stays in the record as it was, but HasDragon does not count it. Unlocking 78 has
    // no effect, and although it is still locked, it is not taken for a sleeping dragon.
    EXPECT_FALSE(Stored().GetDraonData(78)->unlock);
    EXPECT_FALSE(Saved().HasDragon());
    EXPECT_EQ(Saved().GetFirstSleepingDragon(), Saved().GetDraonData(FREE_DRAGON));
}

TEST_F(SaveTest, UnreadableTextIsKeptAsideAndANewGameStarts)
{
    // Taken before the loop and compared after each launch. That works because the clock stands
    // still, so the dragons' start times are equal.
    const SaveData fresh = Saved();
    for (const char* text : NO_RECORDS) {
        SCOPED_TRACE(text);
        // Makes the record differ from a fresh one, so that the comparison below shows a real new
        // start.
        Saves().SaveAccumScore(5);
        EXPECT_THAT(StderrOf([text] { LaunchWith(text); }), HasSubstr("KorvaniSave_Unreadable"));
        // The text is kept unchanged, and each unreadable text takes the place of the one before.
        EXPECT_THAT(Settings::Find("KorvaniSave_Unreadable"), testing::Pointee(SettingValue(text)));
        EXPECT_EQ(Saved(), fresh);
    }
}

/// Settings as a launch finds them: the file's, and the backup's from one commit before.
struct SettingsOnDisk : ISettingsStore {
    SettingsMap file;
    SettingsMap backup;
    bool backupSpared = false;
    // Commits are only collected and never reach `file`, so a test sees each one as it was handed
    // over.
    std::vector<SettingsMap> commits;

    SettingsMap Load() override { return file; }
    SettingsMap LoadBackup() override { return backup; }
    void SpareBackup() override { backupSpared = true; }
    void Commit(SettingsMap settings) override { commits.push_back(std::move(settings)); }
    void Flush() override {}
};

class SaveBackupTest : public SaveTest {
protected:
    // `host.settings` points to `disk`, which is destroyed before the members of the base classes.
    // The runtime has to go first, or it would outlive its store.
    ~SaveBackupTest() override { runtime.reset(); }

    /// Launches on a file and a backup that hold these records, and runs the first frame. Returns stderr.
    std::string LaunchOn(const SettingValue& inFile, const std::optional<SettingValue>& inBackup)
    {
        disk.file = {{"KorvaniSave", inFile}};
        disk.backup.clear();
        // Without a value the key is missing from the backup, which is reported differently from a
        // value that cannot be read.
        if (inBackup)
            disk.backup.emplace("KorvaniSave", *inBackup);
        disk.backupSpared = false;
        disk.commits.clear();
        // Has to be set, and the disk prepared, before Restart, which loads the settings anew.
        host.settings = &disk;
        Restart();
        // The record is read and reported on in StartFoundation; what that changed in the settings
        // is committed by the end of the one frame.
        return StderrOf([this] {
            StartFoundation();
            Step();
        });
    }

    SettingsOnDisk disk;
};

TEST_F(SaveBackupTest, AnUnreadableRecordGivesWayToTheBackupsWhichIsStoredAtOnce)
{
    // Level 80 is above the limit of 50, which shows later that a record from the backup is
    // repaired like any other.
    const std::string backup = R"({"AccumScore":1234,"AttackSpeedLevel":80})";
    const std::string damaged = R"({"AccumScore":12a4,"AttackSpeedLevel":80})";
    // A null `report` means that the file's record is readable and nothing is said. With a report,
    // `points` of 0 stands for a new game.
    struct Case {
        SettingValue file;
        std::optional<SettingValue> backup;
        std::int64_t points;
        const char* report;
    };
    // Neither value has to be text: a number under the key counts as unreadable as well. A
    // readable file wins over the backup, whatever that holds.
    const Case cases[] = {
        {damaged, backup, 1234, "so the one in the settings backup is played"},
        {5, backup, 1234, "(it is a number, not text), so the one in the settings backup is played"},
        {R"({"AccumScore":9})", backup, 9, nullptr},
        {damaged, R"({"AccumScore":"1234"})", 0, "nor can the one in the settings backup (expected"},
        {damaged, 7, 0, "nor can the one in the settings backup (it is a number, not text)"},
        {5, std::nullopt, 0, "and the settings backup has none; a new game starts"},
    };
    SaveData fresh;
    fresh.Init();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.file));
        const std::string report = LaunchOn(test.file, test.backup);
        EXPECT_EQ(Saved().AccumScore, test.points);
        // A normal launch leaves no trace: no message, no copy set aside, and the backup treated
        // as usual.
        if (!test.report) {
            EXPECT_EQ(report, "");
            EXPECT_FALSE(disk.backupSpared);
            EXPECT_EQ(Settings::Find("KorvaniSave_Unreadable"), nullptr);
            continue;
        }

        EXPECT_THAT(report, HasSubstr(test.report));
        EXPECT_THAT(report, HasSubstr("kept in the setting \"KorvaniSave_Unreadable\""));
        // Both findings, on the file and on the backup, go into a single line.
        EXPECT_EQ(std::ranges::count(report, '\n'), 1);
        // Null if the setting is a number; the copy set aside then holds it as text, "5".
        const std::string* text = std::get_if<std::string>(&test.file);
        // One commit carries both the copy and the rescued record, so neither can be stored
        // without the other. The assertion also guards front() below.
        ASSERT_EQ(disk.commits.size(), 1U);
        const SettingsMap& commit = disk.commits.front();
        EXPECT_EQ(commit.at("KorvaniSave_Unreadable"), SettingValue(text ? *text : "5"));
        const bool rescued = test.points != 0;
        // The backup is one commit behind the file, so an ordinary commit would put the damaged
        // record in its place. It is spared only if the game was rescued from it.
        EXPECT_EQ(disk.backupSpared, rescued);
        if (rescued) {
            EXPECT_EQ(Saved().AttackSpeedLevel, 50);
            EXPECT_EQ(SaveDataJson::Read(std::get<std::string>(commit.at("KorvaniSave"))), Saved());
        } else {
            EXPECT_EQ(Saved(), fresh);
            // The new game exists only in memory so far; the unreadable value stays under its key
            // until something is saved.
            EXPECT_EQ(commit.at("KorvaniSave"), test.file);
        }
    }
}

TEST_F(SaveTest, RestoringRefusesWhatIsNoRecord)
{
    // Gives the save a stored record that differs from a fresh one, so that any overwriting would
    // show.
    Saves().SaveAccumScore(5);
    const SaveData before = Saved();
    // Neither this hook nor the callback passed below may run when a text is refused.
    GameHooks::Instance().SaveRestored = [] { ADD_FAILURE(); };

    for (const char* text : NO_RECORDS)
        EXPECT_FALSE(Saves().SetSaveDataFromString(text, [] { ADD_FAILURE(); })) << text;
    // Nesting this deep must be refused as well, without using up the stack.
    EXPECT_FALSE(Saves().SetSaveDataFromString(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Stored(), before);
}

TEST_F(SaveTest, RestoringRepairsTheRecordBeforeTheGameReadsIt)
{
    std::vector<std::string> steps;
    // Reads the level at the moment of the call: 50 and not 80 shows that the repair came first.
    // The caller's own callback follows after the hook.
    GameHooks::Instance().SaveRestored = [&steps] {
        steps.push_back(fmt::format("level {}", Saved().AttackSpeedLevel));
    };

    EXPECT_TRUE(Saves().SetSaveDataFromString(R"({"AttackSpeedLevel":80})", [&steps] { steps.emplace_back("end"); }));
    EXPECT_THAT(steps, ElementsAre("level 50", "end"));
    EXPECT_EQ(Stored(), Saved());
}

TEST_F(SaveTest, AResetKeepsOnlyTheLanguageNumberAndWithdrawsConsent)
{
    // A copy of the fresh save in which only the number differs. LanguageChangedFlag goes back to
    // false with the rest.
    SaveData expected = Saved();
    expected.SavedLanguageSort = static_cast<int>(ELanguage::Thi);
    Saves().SaveLanguageSort(ELanguage::Thi);
    Saves().SaveAccumScore(5);
    Saves().UnlockDragon(FREE_DRAGON);
    Settings::SetInt("zelto_term_is_read", 1);

    Saves().ResetSave();
    EXPECT_EQ(Stored(), expected);
    // The default of -1 tells a stored 0 from a missing key, so both settings must really have
    // been written.
    EXPECT_EQ(Settings::GetInt("zelto_term_is_read", -1), 0);
    EXPECT_EQ(Settings::GetInt("zelto_term_disable_night_push", -1), 0);
}

TEST_F(SaveTest, FruitStaysInRangeAndIsShownUpTo999)
{
    // The amounts add up from step to step: 3, then -2 raised to 0, then 999, then 1000, which is
    // shown as "999+". The last one would overflow an int if it were simply added.
    const std::pair<int, const char*> steps[] = {
        {3, "3"}, {-5, "0"}, {999, "999"}, {1, "999+"}, {std::numeric_limits<int>::max(), "999+"}};
    for (const auto& [added, shown] : steps) {
        Saves().AddDragonFruit(added);
        EXPECT_EQ(Stored().DragonFruitUIText(), shown);
    }
}

TEST_F(SaveTest, TheDailyBonusComesOnceOnEachDayAfterTheFreeDragonWakes)
{
    const int bundle = GameFactor::ConstantTable()->DailyFruitBundle;
    const auto fruitAfterAsking = [] {
        Saves().ReceiveDailyFruit();
        return Saved().DragonFruitCount;
    };
    // While the free dragon sleeps there is no fruit.
    EXPECT_EQ(fruitAfterAsking(), 0);

    Saves().UnlockDragon(FREE_DRAGON);
    // Waking the dragon counts as today's bonus, so the first fruit comes on the next day.
    EXPECT_EQ(Stored().LastFruitReceivedDays, TODAY);
    // The clock started at 9:00, so this is the last tick before midnight.
    now += 15h - Ticks(1);
    EXPECT_EQ(fruitAfterAsking(), 0);

    now += Ticks(1);
    EXPECT_EQ(fruitAfterAsking(), bundle);
    // The second request on the same day adds nothing.
    EXPECT_EQ(fruitAfterAsking(), bundle);
    EXPECT_EQ(Stored(), Saved());

    // Setting the clock back gives no further bonus, though the day is a different one.
    now -= 48h;
    EXPECT_EQ(fruitAfterAsking(), bundle);
}

TEST_F(SaveTest, ExtraEntriesArePricedByTheDaysCount)
{
    // The first two entries of a day cost 1 each, and from the third on they cost 5.
    ReplaceTable<ExtraStageAdmissionTable>({"1,1,1", "2,3,5"});
    Saves().AddDragonFruit(11);
    // A normal game costs no fruit, so the first extra entry still starts from 11.
    Saves().ApplyGameStart(EGameMode::Normal);

    std::vector<int> fruitLeft;
    for (int entry = 0; entry < 4; ++entry) {
        Saves().ApplyGameStart(EGameMode::Extra);
        fruitLeft.push_back(Stored().DragonFruitCount);
    }
    // 11 - 1 - 1 - 5 leaves 4, too little for the fourth entry. It takes nothing and is not
    // counted, so the count below is 3.
    EXPECT_THAT(fruitLeft, ElementsAre(10, 9, 4, 4));
    EXPECT_FALSE(Saves().IsExtraModeEnabled());
    EXPECT_EQ(Stored().DailyExtraModeTryCount, 3);

    // Reaches midnight. The price starts again at 1, and the next admission counts as the first of
    // the new day.
    now += 15h;
    EXPECT_EQ(Saves().GetExtraModeFruitCount(), 1);
    Saves().ApplyExtraModeAdmission();
    EXPECT_EQ(Stored().DailyExtraModeTryCount, 1);
    EXPECT_EQ(Stored().LastExtraModeDays, TODAY + 1);
}

TEST_F(SaveTest, OnlyTheFreeDragonSleepsAndItFollowsTheLocalClock)
{
    const int sleep = GameFactor::ConstantTable()->UnlockTime * 3600;
    // Refers to the entry in the live record, so the calls below follow the clock without reading
    // the save again.
    const DragonData& dragon = *Saved().GetDraonData(FREE_DRAGON);
    EXPECT_TRUE(Saved().GetDraonData(PRICED_DRAGON)->IsTimeToWakeUp());
    EXPECT_EQ(dragon.RemainTimeToWakeUp(), sleep);

    // The clock is now 10.5 seconds before the start of the sleep, and the half second is dropped.
    now -= 10500ms;
    EXPECT_EQ(dragon.RemainTimeToWakeUp(), sleep + 10);
    // In all, 1.5 seconds less than the sleep have passed, which gives 1. An hour later the result
    // stays at 0 and does not turn negative.
    now += std::chrono::seconds(sleep + 9);
    EXPECT_EQ(dragon.RemainTimeToWakeUp(), 1);
    now += 1h;
    EXPECT_EQ(dragon.RemainTimeToWakeUp(), 0);
}

TEST_F(SaveTest, ADragonsLevelsStayWithinTheirTablesAndSurviveASecondUnlock)
{
    Saves().UnlockDragon(PRICED_DRAGON);
    EXPECT_TRUE(Saved().IsDragonFruitEnabled());

    DragonData& dragon = *Saved().GetDraonData(PRICED_DRAGON);
    // Unlocking has set each level to 1, so this would give -2 and is held at 0. The next call
    // would overflow an int and stops at the table's top level, and None changes nothing.
    dragon.AddStatus(EDragonStatus::Speed, -3);
    dragon.AddStatus(EDragonStatus::Power, std::numeric_limits<int>::max());
    dragon.AddStatus(EDragonStatus::None, 1);
    Saves().UnlockDragon(PRICED_DRAGON);

    const int topPower = DataTableExtension::GetMaxLevel(EDragonStatus::Power);
    // The second unlock has not set the levels back to 1.
    EXPECT_THAT(dragon.status, ElementsAre(0, topPower, 1));
    EXPECT_EQ(dragon.GetLevel(), topPower + 1);
}

TEST_F(SaveTest, ARollLeftWaitingIsStoredLastAndKeptOnceByWhateverReadsTheRecordNext)
{
    // A launch and a restore both have to finish a roll that was still waiting when the record was
    // stored.
    const std::function<void(const std::string&)> reads[] = {
        LaunchWith, [](const std::string& text) { EXPECT_TRUE(Saves().SetSaveDataFromString(text)); }};
    for (const auto& read : reads) {
        // Takes the dragon back to its starting levels, so that the second reader is measured from
        // the same point.
        Saves().ResetSave();
        Saves().UnlockDragon(PRICED_DRAGON);
        Saves().SaveWaitingLevelUpRoll({.dragonDBIndex = PRICED_DRAGON, .gains = {2, 0, 1}});
        EXPECT_TRUE(StoredText().ends_with(R"(}],"WaitingLevelUpRoll":{"dragonDBIndex":2,"gains":[2,0,1]}})"));

        read(StoredText());
        // The gains 2, 0 and 1 are added to levels of 1 each. The roll then leaves both the live
        // record and the stored text, or the next launch would add it again.
        EXPECT_THAT(Saved().GetDraonData(PRICED_DRAGON)->status, ElementsAre(3, 1, 2));
        EXPECT_EQ(Stored(), Saved());
        EXPECT_FALSE(Saved().WaitingLevelUpRoll);
        EXPECT_THAT(StoredText(), Not(HasSubstr("WaitingLevelUpRoll")));
    }

    // A roll without gains leaves the levels as they are, so clearing it in memory is enough.
    Saves().SaveWaitingLevelUpRoll({.dragonDBIndex = PRICED_DRAGON, .gains = {0, 0, 0}});
    const std::string stored = StoredText();
    Saves().KeepWaitingLevelUpRoll();
    EXPECT_FALSE(Saved().WaitingLevelUpRoll);
    EXPECT_EQ(StoredText(), stored) << "a roll that gains nothing is kept without a write";
}

} // namespace
