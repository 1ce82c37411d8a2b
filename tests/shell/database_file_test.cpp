// The database file at start-up: writable, read-only, in use or no database,
// and every change to a read-only database refused with one clear message.
#include "shell/database_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/parametri_sql.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/failing_disk.h"
#include "support/recording_interaction.h"
#include "support/short_busy_timeout.h"
#include "support/temp_folder.h"
#include "support/unprivileged_user.h"

namespace {

namespace fs = std::filesystem;
using shell::DatabaseState;
using testing_support::asUnprivilegedUser;
using testing_support::complain;

// Writes a real SQLite file with a table t holding 'x', so later opens find a valid database with
// a row to read. The ASSERT returns only from this helper.
void makeDatabase(const std::string& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x');", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST(DatabaseFile, WritableMissingOrNoDatabase) {
    testing_support::TempFolder folder;
    makeDatabase(folder.file("made.db"));
    // A plain text file, which SQLite rejects with "file is not a database".
    std::ofstream(folder.file("text.db")) << "this is no database, only some text that is long enough to tell";
    // A folder named like a database file cannot be opened as one.
    fs::create_directory(folder.file("folder.db"));
    struct Case {
        std::string file;
        DatabaseState state;
        std::string reason;
    } cases[] = {
        {folder.file("made.db"), DatabaseState::Writable, ""},
        {folder.file("new.db"), DatabaseState::Writable, ""},
        {folder.file("text.db"), DatabaseState::Unusable, "file is not a database"},
        {folder.file("folder.db"), DatabaseState::Unusable, "unable to open database file"},
        {folder.file("missing/new.db"), DatabaseState::Unusable, "unable to open database file"},
    };
    for (const Case& c : cases) {
        const shell::OpenedDatabase opened = shell::openDatabase(c.file);
        EXPECT_EQ(opened.state, c.state) << c.file;
        EXPECT_EQ(opened.reason, c.reason) << c.file;
        // A handle is returned only for a writable database.
        EXPECT_EQ(opened.db != nullptr, c.state == DatabaseState::Writable) << c.file;
        // sqlite3_close on a null handle does nothing, so every case can close.
        sqlite3_close(opened.db);
    }
    EXPECT_TRUE(fs::is_regular_file(folder.file("new.db")));
}

// Only a file or folder that refuses writing makes the database read-only; a
// failing or full disk is said with the system's reason.
TEST(DatabaseFile, OnlyARefusalOfWritingMeansReadOnly) {
    // Only these errno values mean the file or folder refuses writing; the ones below are disk
    // failures or a missing path.
    for (int error : {EACCES, EPERM, EROFS, EISDIR}) EXPECT_TRUE(shell::refusesWriting(error)) << error;
    for (int error : {EIO, ENOSPC, EDQUOT, ENOENT}) EXPECT_FALSE(shell::refusesWriting(error)) << error;
}

// A disk that fails once as the file is opened: no read-only database (the
// file and its folder allow writing), but the file unusable with the reason;
// the next open, on a disk that works again, writes.
TEST(DatabaseFile, AFailingDiskIsNeverTakenForAReadOnlyFile) {
    testing_support::TempFolder folder;
    const std::string file = folder.file("Kasavel.db");
    makeDatabase(file);
    const struct {
        const char* what;
        testing_support::FailingDisk::Faults faults;
        std::string said;
    } cases[] = {
        {"its first read fails", {.reads = 1}, file + ": disk I/O error"},
        {"it opens only for reading",
         {.writableOpens = 1},
         file + ": фајлот не се отвори за запишување, иако ни тој ни фолдерот не го забрануваат запишувањето"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case fails only once: the second open, on the working disk, must be writable.
        const testing_support::FailingDisk disk(c.faults);
        const shell::OpenedDatabase failed = shell::openDatabase(file);
        EXPECT_EQ(failed.state, DatabaseState::Unusable);
        EXPECT_EQ(failed.db, nullptr);
        // whyNotOpened gives the path, ": " and the reason.
        EXPECT_EQ(shell::whyNotOpened(failed), c.said);
        const shell::OpenedDatabase again = shell::openDatabase(file);
        EXPECT_EQ(again.state, DatabaseState::Writable);
        sqlite3_close(again.db);
    }
}

TEST(DatabaseFile, AFullDiskIsSaidWithTheSystemsReason) {
    testing_support::TempFolder folder;
    const std::string disk = folder.file("disk");
    fs::create_directory(disk);
    // A disk with no room for one more file: its own folder takes its only inode.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,nr_inodes=1") != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here";
    const shell::OpenedDatabase opened = shell::openDatabase(disk + "/Kasavel.db");
    ::umount2(disk.c_str(), MNT_DETACH);
    EXPECT_EQ(opened.db, nullptr);
    EXPECT_EQ(opened.state, DatabaseState::Unusable);
    EXPECT_EQ(opened.systemReason, disk + "/Kasavel.db: No space left on device");
    // whyNotOpened joins SQLite's reason and the system's reason with "\r\n", each after the path.
    EXPECT_EQ(shell::whyNotOpened(opened), disk + "/Kasavel.db: unable to open database file\r\n" + disk +
                                               "/Kasavel.db: No space left on device");
}

TEST(DatabaseFile, HeldByAnotherProgramIsInUse) {
    // A short busy timeout keeps the open from waiting long on the held lock.
    const testing_support::ShortBusyTimeout shortWait;
    testing_support::TempFolder folder;
    const std::string file = folder.file("Kasavel.db");
    makeDatabase(file);
    sqlite3* other = nullptr;  // another connection stands for the other program
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The exclusive transaction with a pending insert holds the file locked until the rollback
    // below, so openDatabase reports InUse with SQLite's "database is locked".
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO t VALUES ('y');", nullptr, nullptr, nullptr), SQLITE_OK);
    const shell::OpenedDatabase opened = shell::openDatabase(file);
    EXPECT_EQ(opened.state, DatabaseState::InUse);
    EXPECT_EQ(opened.reason, "database is locked");
    EXPECT_EQ(opened.db, nullptr);
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// A read-only database opens for reading; a change says why it fails, in the
// system's words, and changes nothing.
int readOnlyChecks(const std::string& file) {
    testing_support::RecordingInteraction seam;
    const shell::OpenedDatabase opened = shell::openDatabase(file);
    int problems = complain(opened.state == DatabaseState::ReadOnly, "not found read-only");
    // Without a handle none of the other checks can run, so one more problem is counted and the
    // function returns.
    if (!opened.db) return problems + complain(false, "not opened");
    problems += complain(shell::SQL(opened.db, "SELECT a FROM t").value().at(0, 0) == "x", "not readable");
    problems += complain(!shell::MISCSQL1(opened.db, "INSERT INTO t VALUES ('z');"), "a change succeeded");
    // The one refused insert leaves exactly one entry: "stop", the CPORGRESKA title and
    // shell::readOnlyDatabase.
    problems += complain(seam.shown == std::vector<std::string>{"stop|" + vocab::CPORGRESKA + "|" + shell::readOnlyDatabase},
                         "not the read-only message");
    sqlite3_close(opened.db);
    return problems;
}

// The fixture lets group and others into the folder and removes every write bit from the file. The
// unprivileged user can then read the database but not change it.
class ReadOnlyDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        // The user without rights must reach the folder.
        fs::permissions(fs::temp_directory_path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::group_read);
        makeDatabase(file);
        // The owner loses write as well, so the file itself refuses writing.
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    testing_support::TempFolder folder;
    const std::string file = folder.file("Kasavel.db");
};

TEST_F(ReadOnlyDatabase, AFileThatRefusesWriting) {
    asUnprivilegedUser([&] { return readOnlyChecks(file); });
}

TEST_F(ReadOnlyDatabase, AFolderThatRefusesWriting) {
    // Here the file allows writing again and only the folder refuses it, so the read-only state
    // must come from the folder.
    fs::permissions(file, fs::perms::all);
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    asUnprivilegedUser([&] { return readOnlyChecks(file); });
    // Owner write is put back so the folder's entries can be removed once the test ends.
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
}

// Read-only here comes from SQLITE_OPEN_READONLY on the connection, not from file permissions.
class ReadOnlyConnection : public ::testing::Test {
protected:
    void SetUp() override {
        makeDatabase(file);
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    }
    void TearDown() override { sqlite3_close(db); }
    testing_support::TempFolder folder;
    const std::string file = folder.file("Kasavel.db");
    sqlite3* db = nullptr;
    testing_support::RecordingInteraction seam;
    // The one entry each refused change is expected to leave.
    const std::string refused = "stop|" + vocab::CPORGRESKA + "|" + shell::readOnlyDatabase;
};

// A change through a quiet call says the database is read-only by its kind,
// with the one message every change is refused with, and shows nothing.
TEST_F(ReadOnlyConnection, AQuietChangeSaysTheDatabaseIsReadOnly) {
    // exec returns the failure without showing it; showFailure below shows it with the same
    // message.
    const outcome::Failure changed = shell::exec(db, "UPDATE t SET a = 'y';");
    EXPECT_TRUE(changed.is(outcome::Failure::Kind::readOnly));
    EXPECT_EQ(changed.message(), shell::readOnlyDatabase);
    EXPECT_TRUE(seam.shown.empty());
    shell::showFailure(changed);
    EXPECT_EQ(seam.shown, std::vector<std::string>{refused});
}

TEST_F(ReadOnlyConnection, EveryChangeFailsWithTheSameMessage) {
    EXPECT_FALSE(shell::MISCSQL1(db, "UPDATE t SET a = 'y';"));
    EXPECT_TRUE(shell::SQL(db, "INSERT INTO t VALUES ('y');").failure().is(outcome::Failure::Kind::readOnly));
    {
        shell::Transaction change(db);
        EXPECT_TRUE(change.open());
        EXPECT_FALSE(change.run("DELETE FROM t;"));
    }
    EXPECT_EQ(seam.shown, std::vector<std::string>(3, refused));
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM t").value().at(0, 0), "1");
    // The Transaction's end of scope leaves no open transaction behind the failed DELETE.
    EXPECT_EQ(sqlite3_get_autocommit(db), 1);  // no transaction left open
}

TEST_F(ReadOnlyConnection, StartUpParametersAddNothingAndSayNothing) {
    // Without the table, then with an empty one: the defaults, and the database as it was.
    for (const bool withTable : {false, true}) {
        // The read-only handle is closed before the table is made through a separate writable
        // connection, then reopened read-only.
        sqlite3_close(db);
        if (withTable) {
            sqlite3* w = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &w), SQLITE_OK);
            ASSERT_TRUE(shell::MISCSQL1(w, shell::PARAMETRICREATE));
            sqlite3_close(w);
        }
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_TRUE(shell::readOnly(db));
        const shell::TreasuryParameters p = shell::loadParameters(db);
        // With no table or an empty one, loadParameters gives the default-constructed value.
        EXPECT_EQ(p.trezorskaSmetkaNaRM, shell::TreasuryParameters{}.trezorskaSmetkaNaRM);
        EXPECT_TRUE(seam.shown.empty()) << seam.shown.front();
        // Whether Parametri exists is unchanged, so loadParameters created no table.
        EXPECT_EQ(shell::tableExists(db, "Parametri"), withTable);
    }
}

}  // namespace
