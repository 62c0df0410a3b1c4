/*
 * Tests that settings survive exits, damaged files, full disks and a removed data folder. The
 * fixture holds a data folder inside a scratch folder. Tests open a SettingsFile on it, where one
 * object's lifetime stands for one launch, and then read the file and its ".bak" backup directly
 * through DurableFile. Write failures are provoked by putting a directory or a link at the ".tmp"
 * path, and reports are captured from stderr.
 */
#include "platform/storage/DataFolder.h"
#include "platform/storage/DurableFile.h"
#include "platform/storage/SettingsFile.h"
#include "platform/storage/SettingsText.h"
#include "playtest/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

using namespace Platform;
using namespace std::chrono_literals;
using Engine::SettingsMap;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace fs = std::filesystem;

namespace {

SettingsMap Points(int points)
{
    return {{"points", points}};
}

class StorageTest : public testing::Test {
protected:
    /// One launch that commits `settings` and exits at once.
    void Store(const SettingsMap& settings) { SettingsFile(folder).Commit(settings); }

    // A file that is not there is parsed as empty text and gives no value, which the waiting loop
    // of the retry test relies on.
    std::optional<SettingsMap> OnDisk() const { return SettingsText::Parse(DurableFile(file).Read().value_or("")); }
    std::optional<SettingsMap> BackupOnDisk() const
    {
        return SettingsText::Parse(DurableFile(file).ReadBackup().value_or(""));
    }

    // The order of these members matters: each is initialised from the one before it. Destruction
    // runs backwards, so the data folder is let go before the scratch folder.
    const Playtest::ScratchFolder scratch;
    const std::string& root = scratch.Path();
    DataFolder folder{root + "/new/data"};
    const std::string file = folder.PathOf(SettingsFile::FILE_NAME);
};

TEST_F(StorageTest, AFolderServesOneGameAtATime)
{
    const std::string path = root + "/other";
    {
        // The claim lasts as long as the DataFolder object and also holds against a second one in
        // the same process. Leaving the scope gives it up.
        const DataFolder held(path);
        EXPECT_THAT([&] { const DataFolder second(path); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another running copy")));
    }
    EXPECT_NO_THROW(const DataFolder released(path));
}

TEST_F(StorageTest, AnUnusableFolderIsRefusedByName)
{
    // Three ways to be unusable: a file in the folder's place, a path below a file, and a /proc
    // directory that takes no new files.
    std::ofstream(root + "/file") << "in the way";
    for (const std::string& path : {root + "/file", root + "/file/below", std::string("/proc/self")})
        EXPECT_THAT([&] { const DataFolder unusable(path); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
}

TEST_F(StorageTest, TheLastCommitIsOnDiskAfterAFlushOrAnExit)
{
    // Values that a careless round trip would change: quotes, a line break and Korean letters, the
    // text "12" that must not turn into a number, and the smallest int.
    const SettingsMap settings{
        {"save", "{\"a\":\"코르바니\"}\n"}, {"digits", "12"}, {"", ""}, {"least", std::numeric_limits<int>::min()}};
    {
        SettingsFile store(folder);
        EXPECT_TRUE(store.Load().empty());
        // Of many quick commits only the last has to reach the disk, and Flush returns once it
        // has.
        for (int points = 1; points <= 200; ++points)
            store.Commit(Points(points));
        store.Flush();
        EXPECT_EQ(OnDisk(), Points(200));
        // There is no Flush after this commit, so the destructor at the end of the scope has to
        // write it.
        store.Commit(settings);
    }
    EXPECT_EQ(SettingsFile(folder).Load(), settings);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheBackupTakesItsPlace)
{
    // Unfinished JSON, an array instead of an object, a fraction, and a byte that is not UTF-8 all
    // count as damage. 4294967298 is 2^32 + 2 and would wrap to 2 in a 32-bit int, passing for a
    // good value.
    const char* const damages[] = {"",    R"({"points": 2)", "[2]", R"({"points": 2.5})", R"({"points": 4294967298})",
                                   "\xff"};
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        // The second launch moves the first one's file to the backup, so the backup holds 1 when
        // the file with 2 is overwritten.
        Store(Points(1));
        Store(Points(2));
        std::ofstream(file) << damage;

        CaptureStderr();
        EXPECT_EQ(SettingsFile(folder).Load(), Points(1));
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("backup is used"));
        // Recovery writes the backup's settings to the main file and keeps the backup as well, so
        // both now hold 1.
        EXPECT_EQ(OnDisk(), Points(1));
        EXPECT_EQ(SettingsText::Parse(DurableFile(file).ReadBackup().value()), Points(1));
    }
    // No damaged file replaces an earlier one: the first of the six keeps the plain name and the
    // sixth gets the suffix "-6".
    EXPECT_EQ(DurableFile(file + ".damaged").Read(), "");
    EXPECT_EQ(DurableFile(file + ".damaged-6").Read(), "\xff");
}

TEST_F(StorageTest, ALostFileIsRestoredFromItsBackup)
{
    Store(Points(1));
    Store(Points(2));
    fs::remove(file);

    EXPECT_EQ(SettingsFile(folder).Load(), Points(1));
}

TEST_F(StorageTest, WithTheBackupDamagedTooBothAreKeptAndTheGameStartsAfresh)
{
    std::ofstream(file) << "one";
    std::ofstream(file + ".bak") << "two";

    CaptureStderr();
    EXPECT_TRUE(SettingsFile(folder).Load().empty());
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("starts afresh"));
    // Two more launches write both the file and its backup again, and the copies set aside must
    // survive that.
    Store(Points(1));
    Store(Points(2));
    EXPECT_EQ(DurableFile(file + ".damaged").Read(), "one");
    EXPECT_EQ(DurableFile(file + ".bak.damaged").Read(), "two");
}

TEST_F(StorageTest, TheBackupAsOpenedIsAtHandAndCanBeSparedByTheNextWrite)
{
    Store(Points(1));
    Store(Points(2));
    // The second argument is the wait before an unasked retry. An hour keeps such retries out of
    // the test, so only Flush repeats the failed write.
    SettingsFile store(folder, 1h);
    EXPECT_EQ(store.LoadBackup(), Points(1));

    // The sparing must last until a write succeeds. The directory at the temporary path makes the
    // first attempt fail, and the second still has to leave the backup at 1.
    store.SpareBackup();
    fs::create_directory(file + ".tmp");
    store.Commit(Points(3));
    store.Flush();
    fs::remove(file + ".tmp");
    store.Flush();
    EXPECT_EQ(OnDisk(), Points(3));
    EXPECT_EQ(BackupOnDisk(), Points(1));
    // LoadBackup goes on giving the backup as it was when the store was opened.
    EXPECT_EQ(store.LoadBackup(), Points(1));

    // The sparing is used up, so this write moves 3 to the backup as usual.
    store.Commit(Points(4));
    store.Flush();
    EXPECT_EQ(BackupOnDisk(), Points(3));
}

TEST_F(StorageTest, ABackupThatDoesNotReadIsNoneAndGoesUnmentioned)
{
    Store(Points(1));
    std::ofstream(file + ".bak") << "{";

    CaptureStderr();
    SettingsFile store(folder);
    // With the main file readable, a broken backup is no reason for a report.
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(store.LoadBackup(), SettingsMap{});
}

TEST_F(StorageTest, AFolderRemovedWhileInUseIsMadeAndHeldAgainByTheNextCommit)
{
    SettingsFile store(folder);
    store.Commit(Points(1));
    store.Flush();
    // This takes away the folder and whatever marked it as held. The next commit has to claim the
    // new folder too, which the refusal of a second DataFolder shows.
    fs::remove_all(root + "/new");

    CaptureStderr();
    store.Commit(Points(2));
    store.Flush();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("was removed while the game ran, so it has been made again"));
    EXPECT_EQ(OnDisk(), Points(2));
    EXPECT_THAT([&] { const DataFolder second(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another running copy")));
}

TEST_F(StorageTest, AFailedWriteCallsTheSettingsIntactOnlyWhileTheyAreOnTheDisk)
{
    // Declared outside the loop so that the other copy keeps the folder for the whole of its case;
    // the reset at the start of each round gives it back.
    std::optional<DataFolder> otherCopy;
    // `damage` runs between a save that succeeds and one that fails, and `report` is text the
    // failure must contain.
    struct Case {
        std::function<void()> damage;
        const char* report;
    };
    // The link to /dev/full makes writes fail as on a full disk, but the saved file stays. In the
    // other cases the saved file is gone: the folder has a new holder, both files have become
    // directories that are not empty, or a file stands in the folder's place.
    const Case cases[] = {
        {[this] { fs::create_symlink("/dev/full", file + ".tmp"); },
         "No space left on device; the last saved settings are intact"},
        {[&] {
             fs::remove_all(folder.Path());
             otherCopy.emplace(folder.Path());
             std::ofstream(file) << "theirs";
         },
         "another running copy of the game holds the data folder"},
        {[this] {
             for (const std::string& path : {file, file + ".bak"}) {
                 fs::remove(path);
                 fs::create_directories(path + "/in the way");
             }
         },
         "no saved settings are left on the disk"},
        {[this] {
             fs::remove_all(folder.Path());
             std::ofstream(folder.Path()) << "in the way";
         },
         "no saved settings are left on the disk"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.report);
        otherCopy.reset();
        fs::remove_all(file);
        fs::remove_all(file + ".bak");
        SettingsFile store(folder, 1h);
        store.Commit(Points(1));
        store.Flush();
        test.damage();

        CaptureStderr();
        store.Commit(Points(2));
        store.Flush();
        const std::string report = GetCapturedStderr();
        EXPECT_THAT(report, HasSubstr(test.report));
        // The address comparison is true only for the first case, the one in which "intact" is
        // correct. The loop has to take its cases by reference for this.
        EXPECT_EQ(report.find("intact") != std::string::npos, &test == cases);
        if (otherCopy) {
            EXPECT_EQ(DurableFile(file).Read(), "theirs");
        }
        // The temporary path may no longer exist, and the overload with an error code does not
        // throw.
        std::error_code absent;
        fs::remove(file + ".tmp", absent);
    }
}

TEST_F(StorageTest, AFullDiskLeavesTheOldFileAndTheNextFlushTriesAgain)
{
    Store(Points(1));
    SettingsFile store(folder, 1h);
    // The failed write removes its temporary file, and the full disk with it.
    fs::create_symlink("/dev/full", file + ".tmp");

    CaptureStderr();
    store.Commit(Points(2));
    store.Flush();
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("No space left"));
    EXPECT_EQ(OnDisk(), Points(1));

    // The failed commit is still pending, so a Flush without a new Commit writes it.
    store.Flush();
    EXPECT_EQ(OnDisk(), Points(2));
}

TEST_F(StorageTest, AFailedCommitIsRetriedUnaskedAndReportedOnce)
{
    // One millisecond between retries lets the store recover without another call.
    SettingsFile store(folder, 1ms);
    fs::create_directory(file + ".tmp");

    CaptureStderr();
    store.Commit(Points(2));
    for (int attempt = 0; attempt < 3; ++attempt)
        store.Flush();
    // Each report is one line, so a single line break means that the repeated failures stayed
    // silent.
    EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);

    fs::remove(file + ".tmp");
    // Waits at most 10'000 times 5 ms, or 50 seconds, and stops as soon as the file can be read.
    for (int wait = 0; wait < 10'000 && !OnDisk(); ++wait)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(OnDisk(), Points(2));
}

} // namespace
