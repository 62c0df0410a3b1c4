/*
 * Damages the stored game or removes its folder, and checks that the player's points survive in
 * the settings file and in its backup. The tests play through the lobby, stop or flush the game so
 * that the disk is up to date, and then read the files directly, apart from the game's own
 * settings. What the game reports on the error stream is checked as well.
 */
#include "foundation/save/SaveDataJson.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DurableFile.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsText.h"
#include "screens/ScreenHelpers.h"
#include "support/LobbyTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::int64_t POINTS = 123'456;

class DamagedSave : public LobbyTest {
protected:
    std::string SettingsPath() const
    {
        return options.dataFolder + "/" + std::string(Platform::SettingsFile::FILE_NAME);
    }

    /// The saved game in the settings file or in its backup, as the game would read it.
    SaveData RecordIn(const std::optional<std::string>& settingsText) const
    {
        // The record is itself JSON text, kept as one string among the settings, so reading it
        // takes two steps: first the settings, then the record.
        const auto settings = Platform::SettingsText::Parse(settingsText.value_or(""));
        EXPECT_TRUE(settings);
        return SaveDataJson::Read(std::get<std::string>(settings->at("KorvaniSave")));
    }
    SaveData RecordOnDisk() const { return RecordIn(Platform::DurableFile(SettingsPath()).Read()); }
    SaveData RecordInBackup() const { return RecordIn(Platform::DurableFile(SettingsPath()).ReadBackup()); }

    /// Changes a digit of the stored points to a letter: the file still reads, the record does not.
    std::string DamagePoints() const
    {
        const Platform::DurableFile file(SettingsPath());
        Engine::SettingsMap settings = Platform::SettingsText::Parse(file.Read().value()).value();
        auto& record = std::get<std::string>(settings.at("KorvaniSave"));
        const std::string digits = fmt::format("\"AccumScore\":{}", POINTS);
        // The last digit is replaced, so 123456 becomes 12345x. The length stays the same and the
        // rest of the record is untouched.
        record.replace(record.find(digits) + digits.size() - 1, 1, "x");
        // This write leaves the earlier, whole record in the backup, which the test relies on and
        // asserts before it launches again.
        file.Write(Platform::SettingsText::Write(settings));
        return record;
    }

    /// Stops the game, so that everything it saved is on the disk.
    void Quit() { driver.reset(); }
};

TEST_F(DamagedSave, AnUnreadableRecordGivesWayToTheBackupsAndNeitherFileLosesIt)
{
    Play([](SaveData& save) { save.AccumScore = POINTS; });
    Quit();
    ASSERT_EQ(RecordOnDisk().AccumScore, POINTS);
    const std::string damaged = DamagePoints();
    ASSERT_EQ(RecordInBackup().AccumScore, POINTS);

    testing::internal::CaptureStderr();
    Launch();
    driver->WaitFor([] { return Settings::Find("KorvaniSave_Unreadable"); }, "the save to load", 1);
    // The files are compared next, so what the launch has changed must be written out first. Both
    // must now hold the good points: the damaged record may not push the good one out of the
    // backup.
    Settings::Flush();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report,
                HasSubstr("cannot be read (the text is not JSON), so the one in the settings backup is played"));
    EXPECT_EQ(RecordOnDisk().AccumScore, POINTS);
    EXPECT_EQ(RecordInBackup().AccumScore, POINTS);

    driver->Lobby();
    EXPECT_EQ(Points(), POINTS);
    EXPECT_EQ(TextAt(POINTS_TEXT), Screens::ShortNumber(POINTS));
    EXPECT_EQ(Settings::GetString("KorvaniSave_Unreadable"), damaged);
    Quit();
    EXPECT_EQ(RecordOnDisk().AccumScore, POINTS);
    EXPECT_EQ(RecordInBackup().AccumScore, POINTS);

    // Each round changes a setting and so writes the file again. After two rounds a record that
    // was lost in the file would also be gone from the backup.
    for (int launch = 0; launch < 2; ++launch) {
        Play();
        Tap(SETTINGS);
        Tap("#MainUI/Panel_Top/Panel/Button_BGM");
        Quit();
    }
    EXPECT_EQ(RecordOnDisk().AccumScore, POINTS);
    EXPECT_EQ(RecordInBackup().AccumScore, POINTS);
}

TEST_F(DamagedSave, AFolderRemovedWhileTheGameRunsIsMadeAgainForTheNextPurchase)
{
    Play([](SaveData& save) { save.AccumScore = POINTS; });
    // Nothing may be waiting to be written when the folder goes, so that the purchase is what has
    // to make it again.
    Settings::Flush();
    std::filesystem::remove_all(options.dataFolder);

    testing::internal::CaptureStderr();
    Tap(OPEN_UPGRADES);
    Tap("#MainUI/Panel_Upgrade/Bg/Button_Upgrade_Power");
    Settings::Flush();
    // The folder that was made again must be held by the running game just as the first one was,
    // or a second copy could write to it.
    EXPECT_THAT([this] { const Platform::DataFolder second(options.dataFolder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another running copy")));
    Quit();
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("was removed while the game ran, so it has been made again"));
    EXPECT_THAT(report, Not(HasSubstr("intact")));

    // The level and the lower points come from the new folder, so the purchase itself was stored
    // there.
    const SaveData stored = RecordOnDisk();
    EXPECT_EQ(stored.AttackDamageLevel, 2);
    EXPECT_LT(stored.AccumScore, POINTS);
}

} // namespace
