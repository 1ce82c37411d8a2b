// The lock that keeps a database to one copy: who keeps whom out, however the
// database is reached and whatever lies beside it; which computer a copy kept
// out is told of; SQLite's own locks beside it; where no lock can be had.
#include "platform/desktop/use_lock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "support/file_bytes.h"
#include "support/reserved_lock.h"
#include "support/temp_folder.h"
#include "support/unprivileged_user.h"

namespace {

namespace fs = std::filesystem;
using desktop::UseLock;
using testing_support::complain;
using testing_support::fileBytes;
using Use = UseLock::Use;
using State = UseLock::State;

// A database of one table, t, in the folder.
std::string makeDatabase(const fs::path& folder) {
    const std::string path = (folder / "Kasavel.db").string();
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE t (a TEXT);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return path;
}

// A copy that writes holds it alone, and says its computer; copies that read
// share it and say none, so the name an earlier holder left is not taken for theirs.
TEST(UseLock, WhoKeepsWhomOut) {
    const struct Case {
        Use holder, claimant;
        State state;
        std::string named;
    } cases[] = {
        {Use::Writing, Use::Writing, State::Taken, "сметководство-1"},
        {Use::Writing, Use::Reading, State::Taken, "сметководство-1"},
        {Use::Reading, Use::Writing, State::Taken, ""},
        {Use::Reading, Use::Reading, State::Held, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.holder) << " " << int(c.claimant));
        testing_support::TempFolder folder;
        const std::string database = makeDatabase(folder.path());
        // An earlier copy, on a computer with a longer name, has ended.
        EXPECT_EQ(UseLock(database, Use::Writing, "ранешен-компјутер-со-долго-име").state(), State::Held);
        const UseLock holder(database, c.holder, "сметководство-1");
        ASSERT_EQ(holder.state(), State::Held);
        const UseLock claim(database, c.claimant, "сметководство-2");
        EXPECT_EQ(claim.state(), c.state);
        EXPECT_EQ(claim.holder(), c.named);
        EXPECT_EQ(claim.reason(), "");
        EXPECT_EQ(fileBytes(database + ".lock"),
                  c.holder == Use::Writing ? "сметководство-1\n" : "ранешен-компјутер-со-долго-име\n");
    }
}

// Released, it is free at once.
TEST(UseLock, FreeOnceReleased) {
    testing_support::TempFolder folder;
    const std::string database = makeDatabase(folder.path());
    std::optional<UseLock> first(std::in_place, database, Use::Writing, "a");
    EXPECT_EQ(UseLock(database, Use::Reading, "b").state(), State::Taken);
    first.reset();
    EXPECT_EQ(UseLock(database, Use::Writing, "b").state(), State::Held);
}

// The lock is on the database file, however a copy reaches it and whatever
// became of the note beside it; the holder is named only from its own note.
TEST(UseLock, TheFileIsLockedHoweverReached) {
    const struct Case {
        const char* what;
        std::function<std::string(const std::string& database)> reached;
        std::string named;
    } cases[] = {
        {"through a link",
         [](const std::string& database) {
             fs::create_symlink(database, database + "-link");
             return database + "-link";
         },
         "сметководство-1"},
        {"by a second name",
         [](const std::string& database) {
             fs::create_hard_link(database, database + "-second");
             return database + "-second";
         },
         ""},
        {"after its note was removed",
         [](const std::string& database) {
             fs::remove(database + ".lock");
             return database;
         },
         ""},
        {"after its note was replaced",
         [](const std::string& database) {
             fs::remove(database + ".lock");
             std::ofstream(database + ".lock") << "сметководство-3\n";
             return database;
         },
         ""},
    };
    for (const Case& c : cases) {
        for (const Use use : {Use::Writing, Use::Reading}) {
            SCOPED_TRACE(testing::Message() << c.what << " " << int(use));
            testing_support::TempFolder folder;
            const std::string database = makeDatabase(folder.path());
            const UseLock holder(database, Use::Writing, "сметководство-1");
            ASSERT_EQ(holder.state(), State::Held);
            const std::string reached = c.reached(database);
            const std::string note = fileBytes(database + ".lock");
            const UseLock claim(reached, use, "сметководство-2");
            EXPECT_EQ(claim.state(), State::Taken);
            EXPECT_EQ(claim.holder(), c.named);
            EXPECT_EQ(fileBytes(database + ".lock"), note);
        }
    }
}

// A note that says no computer as one line of text: the copy kept out is told of none.
TEST(UseLock, AHolderThatRecordedNoNameIsNamedByNone) {
    for (const std::string& recorded :
         {std::string(), std::string("\n"), std::string("  \nzweite"), std::string("\xff\xfe\n"),
          std::string("\x1b[2Jсметководство-1\n"), std::string("сметковод\rство-1\n")}) {
        SCOPED_TRACE(recorded);
        testing_support::TempFolder folder;
        const std::string database = makeDatabase(folder.path());
        const UseLock holder(database, Use::Writing, "a");
        std::ofstream(database + ".lock", std::ios::binary) << recorded;
        const UseLock claim(database, Use::Writing, "b");
        EXPECT_EQ(claim.state(), State::Taken);
        EXPECT_EQ(claim.holder(), "");
    }
}

// Whatever else stands at the note's name is left as it is, and the copy
// holds the database as ever: what a link leads to is not cut to the
// computer's name.
TEST(UseLock, ANoteThatIsNoPlainFileIsLeftAlone) {
    const struct Case {
        const char* what;
        std::function<void(const std::string& note, const std::string& database)> made;
    } cases[] = {
        {"a link to another file",
         [](const std::string& note, const std::string&) { fs::create_symlink("other.txt", note); }},
        {"a link to no file",
         [](const std::string& note, const std::string&) { fs::create_symlink("missing.txt", note); }},
        {"a second name of another file",
         [](const std::string& note, const std::string& database) {
             fs::create_hard_link(fs::path(database).parent_path() / "other.txt", note);
         }},
        {"a second name of the database",
         [](const std::string& note, const std::string& database) { fs::create_hard_link(database, note); }},
        {"a pipe", [](const std::string& note, const std::string&) { ASSERT_EQ(::mkfifo(note.c_str(), 0666), 0); }},
        {"a folder", [](const std::string& note, const std::string&) { fs::create_directory(note); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        const std::string database = makeDatabase(folder.path());
        const std::string before = fileBytes(database);
        std::ofstream(folder.file("other.txt")) << "важно\n";
        c.made(database + ".lock", database);
        const UseLock holder(database, Use::Writing, "сметководство-1");
        EXPECT_EQ(holder.state(), State::Held);
        const UseLock claim(database, Use::Writing, "сметководство-2");
        EXPECT_EQ(claim.state(), State::Taken);
        EXPECT_EQ(claim.holder(), "");
        EXPECT_EQ(fileBytes(folder.file("other.txt")), "важно\n");
        EXPECT_FALSE(fs::exists(folder.file("missing.txt")));
        EXPECT_EQ(fileBytes(database), before);
    }
}

// A database its group shares, on which a copy of another user has run or
// runs: the note is shared as the database is, and a note only its owner may
// write, or none where none may be made, keeps no copy of the group out.
TEST(UseLock, ANoteOfAnotherUserKeepsNoCopyOut) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can be another user";
    constexpr int group = testing_support::unprivilegedId;
    const struct Case {
        const char* what;
        fs::perms folderRights;
        std::function<void(const std::string& database)> before;
        std::string noteAfter;  // empty: no note
        std::string named;      // by the other user's copy, kept out by a holder of this user's
    } cases[] = {
        {"a note the other user's copy made", fs::perms::all,
         [](const std::string& database) {
             const UseLock other(database, Use::Writing, "сметководство-1");
             struct stat note {};
             ASSERT_EQ(::stat((database + ".lock").c_str(), &note), 0);
             EXPECT_EQ(note.st_mode & 07777, 0660u);
             EXPECT_EQ(note.st_gid, static_cast<gid_t>(group));
         },
         "сметководство-2\n", "сметководство-3"},
        {"a note only its owner may write", fs::perms::all,
         [](const std::string& database) {
             std::ofstream(database + ".lock") << "сметководство-1\n";
             fs::permissions(database + ".lock", fs::perms::owner_read | fs::perms::owner_write);
         },
         "сметководство-1\n", ""},
        {"no note, and a folder where none may be made", fs::perms::owner_all | fs::perms::group_exec,
         [](const std::string&) {}, "", "сметководство-3"},
    };
    const mode_t umask = ::umask(022);
    // The user without rights must reach the folders.
    fs::permissions(fs::temp_directory_path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        const std::string database = makeDatabase(folder.path());
        ASSERT_EQ(::chown(database.c_str(), 0, group), 0);
        ASSERT_EQ(::chown(folder.path().c_str(), 0, group), 0);
        fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::group_write);
        fs::permissions(folder.path(), (c.folderRights & ~fs::perms::others_all) | fs::perms::group_exec);
        c.before(database);
        testing_support::asUnprivilegedUser([&] {
            const UseLock claim(database, Use::Writing, "сметководство-2");
            return complain(claim.state() == State::Held, "not held");
        });
        EXPECT_EQ(fileBytes(database + ".lock"), c.noteAfter);
        EXPECT_EQ(fs::exists(database + ".lock"), !c.noteAfter.empty());
        // Kept out, the other user's copy names the holder from a note it may read.
        const UseLock holder(database, Use::Writing, "сметководство-3");
        ASSERT_EQ(holder.state(), State::Held);
        testing_support::asUnprivilegedUser([&] {
            const UseLock claim(database, Use::Reading, "сметководство-2");
            return complain(claim.state() == State::Taken, "not kept out") +
                   complain(claim.holder() == c.named, "not the holder's computer");
        });
    }
    ::umask(umask);
}

// SQLite's own locks work as ever beside either kind of hold: another
// process's connection writes and reads, and so does this process's own.
TEST(UseLock, SQLiteLocksAsEverBesideIt) {
    for (const Use use : {Use::Writing, Use::Reading}) {
        SCOPED_TRACE(int(use));
        testing_support::TempFolder folder;
        const std::string database = makeDatabase(folder.path());
        const UseLock held(database, use, "сметководство-1");
        ASSERT_EQ(held.state(), State::Held);
        const auto writesAndReads = [&](const char* value) {
            sqlite3* db = nullptr;
            const std::string insert = std::string("INSERT INTO t VALUES ('") + value + "');";
            int count = 0;
            const bool done =
                sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, ("BEGIN IMMEDIATE; " + insert + " COMMIT;").c_str(), nullptr, nullptr, nullptr) ==
                    SQLITE_OK &&
                sqlite3_exec(
                    db, "SELECT count(*) FROM t;",
                    [](void* to, int, char** values, char**) {
                        *static_cast<int*>(to) = std::atoi(values[0]);
                        return 0;
                    },
                    &count, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            return done ? count : -1;
        };
        // The other process first: it must not inherit a connection of this one's.
        EXPECT_EXIT(std::_Exit(writesAndReads("there") == 1 ? 0 : 1), testing::ExitedWithCode(0), "");
        EXPECT_EQ(writesAndReads("here"), 2);
    }
}

// A claim kept out closes no descriptor of the database while it lives, not
// even where its note is a second name of the database: the close would drop
// the locks this process's connection holds on the file.
TEST(UseLock, AClaimKeptOutLeavesThisProcesssTransactionItsLock) {
    for (const bool noteIsTheDatabase : {false, true}) {
        SCOPED_TRACE(noteIsTheDatabase);
        testing_support::TempFolder folder;
        const std::string database = makeDatabase(folder.path());
        const UseLock holder(database, Use::Writing, "сметководство-1");
        if (noteIsTheDatabase) {
            fs::remove(database + ".lock");
            fs::create_hard_link(database, database + ".lock");
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO t VALUES ('x');", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        {
            const UseLock claim(database, Use::Writing, "сметководство-2");
            EXPECT_EQ(claim.state(), State::Taken);
            testing_support::expectReservedLockStands(database);
        }
        EXPECT_EQ(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
}

TEST(UseLock, NoLockWithoutTheDatabase) {
    testing_support::TempFolder folder;
    for (const Use use : {Use::Writing, Use::Reading}) {
        SCOPED_TRACE(int(use));
        const UseLock claim(folder.file("Kasavel.db"), use, "a");
        EXPECT_EQ(claim.state(), State::Failed);
        EXPECT_EQ(claim.reason(), folder.file("Kasavel.db") + ": No such file or directory");
    }
    EXPECT_FALSE(fs::exists(folder.file("Kasavel.db.lock")));
    EXPECT_FALSE(fs::exists(folder.file("Kasavel.db")));
}

// On a disk that takes no writing copies that only read hold the database
// through a descriptor that reads, side by side, and write nothing beside
// it; a copy that would write is refused with the system's reason.
TEST(UseLock, OnADiskThatTakesNoWriting) {
    testing_support::TempFolder folder;
    const std::string disk = folder.file("disk");
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "a disk cannot be mounted here";
    const std::string database = makeDatabase(disk);
    const bool readOnly = ::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    if (readOnly) {
        const UseLock reader(database, Use::Reading, "сметководство-2");
        EXPECT_EQ(reader.state(), State::Held);
        EXPECT_EQ(UseLock(database, Use::Reading, "сметководство-3").state(), State::Held);
        const UseLock writer(database, Use::Writing, "сметководство-3");
        EXPECT_EQ(writer.state(), State::Failed);
        EXPECT_EQ(writer.reason(), database + ": Read-only file system");
        EXPECT_FALSE(fs::exists(database + ".lock"));
    }
    ::umount2(disk.c_str(), MNT_DETACH);
    if (!readOnly) GTEST_SKIP() << "a disk cannot be made read-only here";
}

}  // namespace
