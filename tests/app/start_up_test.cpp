// The start in a data folder that is gone: said with the folder and the
// reason, and the program ends as for a database it cannot open. The start on
// a database another copy holds: refused before any window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/main.h"
#include "app/one_copy.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/vocabulary.h"
#include "shell/database_file.h"
#include "support/current_folder.h"
#include "support/failing_disk.h"
#include "support/file_bytes.h"
#include "support/recording_interaction.h"
#include "support/reserved_lock.h"
#include "support/temp_folder.h"

namespace {

TEST(StartUp, AWorkingFolderRemovedBeforeTheStartIsSaidAndEndsTheProgram) {
    testing_support::RecordingInteraction seam;
    const shell::AppState savedApp = shell::app();
    int status = 0;
    const char* saved = std::getenv("PWD");
    const std::string before = saved ? saved : "";
    std::string gone;
    {
        testing_support::TempFolder folder;
        gone = folder.file("data");
        std::filesystem::create_directory(gone);
        testing_support::CurrentFolder here(gone);
        ::setenv("PWD", gone.c_str(), 1);
        std::filesystem::remove(gone);
        status = shell::MAIN();
    }
    ::setenv("PWD", before.c_str(), 1);
    shell::app() = savedApp;
    EXPECT_EQ(status, 1);
    EXPECT_EQ(seam.shown, std::vector<std::string>{"plain||" + vocab::CPORNEMOZEOTVORIBAZA + "\r\n" + gone +
                                                   ": No such file or directory"});
}

// Another copy of the program in a process of its own, holding the database
// `file` as a copy that opened it as `state` says, until it is killed.
class OtherCopy {
public:
    OtherCopy(const std::string& file, shell::DatabaseState state) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            const char held = shell::claimDatabase(file, state) ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char held = 'n';
        holds = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~OtherCopy() { kill(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    // As a kill -9 or a power cut ends it: nothing of its own runs.
    void kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }
    bool holds = false;

private:
    pid_t child_ = -1;
};

void makeDatabase(const std::string& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE Korisnici (ID INTEGER PRIMARY KEY, UserName TEXT, Password TEXT, Opis TEXT);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// This computer's name as the system keeps it.
std::string thisComputer() {
    std::string name;
    std::getline(std::ifstream("/proc/sys/kernel/hostname"), name);
    return name;
}

// The database held by a copy that writes (which names its computer) or by
// one that only reads (which cannot), met as it stands, through a link, or
// with the note beside it removed or replaced: one message naming the
// database, no window, the database as it was and nothing made beside it.
TEST(StartUp, ADatabaseAnotherCopyHoldsIsRefusedBeforeAnyWindow) {
    namespace fs = std::filesystem;
    using State = shell::DatabaseState;
    const std::string why =
        ". Две копии на една база би ги поништувале промените една на друга и би ги испраќале налозите "
        "двапати, па оваа копија не се стартува. Затворете ја другата копија и стартувајте повторно.";
    const auto asItStands = [](const fs::path&) {};
    const struct Case {
        const char* what;
        State holder;
        // Where the other copy's database is, from the data folder ("Kasavel.db" there).
        std::string held;
        // What becomes of the data folder once the other copy holds the database.
        std::function<void(const fs::path& folder)> meanwhile;
        bool named;
        std::vector<std::string> names;
    } cases[] = {
        {"a copy that writes", State::Writable, "Kasavel.db", asItStands, true, {"Kasavel.db", "Kasavel.db.lock"}},
        {"a copy that reads", State::ReadOnly, "Kasavel.db", asItStands, false, {"Kasavel.db"}},
        {"reached through a link", State::Writable, "shared/Kasavel.db", asItStands, true, {"Kasavel.db", "shared"}},
        {"its note removed", State::Writable, "Kasavel.db",
         [](const fs::path& folder) { fs::remove(folder / "Kasavel.db.lock"); }, false, {"Kasavel.db"}},
        {"its note replaced", State::Writable, "Kasavel.db",
         [](const fs::path& folder) {
             fs::remove(folder / "Kasavel.db.lock");
             std::ofstream(folder / "Kasavel.db.lock") << "сметководство-3\n";
         },
         false, {"Kasavel.db", "Kasavel.db.lock"}},
    };
    ASSERT_NE(thisComputer(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        const fs::path held = folder.path() / c.held;
        fs::create_directories(held.parent_path());
        makeDatabase(held.string());
        if (held != folder.path() / "Kasavel.db") fs::create_symlink(held, folder.path() / "Kasavel.db");
        const std::string before = testing_support::fileBytes(held);
        OtherCopy other(held.string(), c.holder);
        ASSERT_TRUE(other.holds);
        c.meanwhile(folder.path());
        const std::string note = testing_support::fileBytes(held.string() + ".lock");
        testing_support::RecordingInteraction seam;
        const shell::AppState savedApp = shell::app();
        int status = 0;
        {
            testing_support::CurrentFolder here(folder.path());
            status = shell::MAIN();
        }
        shell::app() = savedApp;
        const std::string database = folder.file("Kasavel.db");
        EXPECT_EQ(status, 1);
        EXPECT_EQ(seam.shown, std::vector<std::string>{"plain||Базата " + database +
                                                       " веќе ја користи друга копија на програмата" +
                                                       (c.named ? ", на компјутерот " + thisComputer() : "") + why});
        EXPECT_FALSE(ui::windowExists("frmMain"));
        EXPECT_FALSE(ui::windowExists("frmLogon"));
        EXPECT_EQ(testing_support::fileBytes(held), before);
        EXPECT_EQ(testing_support::fileBytes(held.string() + ".lock"), note);
        EXPECT_EQ(namesIn(folder.path()), c.names);
    }
}

// A database whose lock cannot be asked for (here: gone since it was opened):
// said with the database and the system's reason, and the start-up ends.
TEST(StartUp, ADatabaseWhoseLockCannotBeAskedForIsSaid) {
    testing_support::TempFolder folder;
    const std::string database = folder.file("Kasavel.db");
    testing_support::RecordingInteraction seam;
    EXPECT_FALSE(shell::claimDatabase(database, shell::DatabaseState::Writable));
    EXPECT_EQ(seam.shown, std::vector<std::string>{"plain||Не можам да проверам дали базата " + database +
                                                   " ја користи друга копија на програмата, па програмата не се "
                                                   "стартува.\r\n" +
                                                   database + ": No such file or directory"});
}

// Which copies may run side by side: only those that read. A copy killed
// (or whose computer lost its power) keeps none out.
TEST(StartUp, OnlyCopiesThatReadShareADatabaseAndAKilledOneKeepsNoneOut) {
    using State = shell::DatabaseState;
    const struct Case {
        State holder, claimant;
        bool goesOn;
    } cases[] = {
        {State::Writable, State::Writable, false},
        {State::Writable, State::ReadOnly, false},
        {State::ReadOnly, State::Writable, false},
        {State::ReadOnly, State::ReadOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.holder) << " " << int(c.claimant));
        testing_support::TempFolder folder;
        const std::string database = folder.file("Kasavel.db");
        makeDatabase(database);
        OtherCopy other(database, c.holder);
        ASSERT_TRUE(other.holds);
        testing_support::RecordingInteraction seam;
        EXPECT_EQ(shell::claimDatabase(database, c.claimant), c.goesOn);
        EXPECT_EQ(seam.shown.size(), c.goesOn ? 0u : 1u);
        other.kill();
        seam.shown.clear();
        EXPECT_TRUE(shell::claimDatabase(database, c.claimant));
        EXPECT_EQ(seam.shown, std::vector<std::string>{});
    }
}

// A claim refused at start-up keeps its descriptor of the database until the
// program ends: the start-up's connection, still open as the claim returns,
// keeps its locks.
TEST(StartUp, ARefusedClaimLeavesTheConnectionItsLocks) {
    testing_support::TempFolder folder;
    const std::string database = folder.file("Kasavel.db");
    makeDatabase(database);
    OtherCopy other(database, shell::DatabaseState::Writable);
    ASSERT_TRUE(other.holds);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM Korisnici;", nullptr, nullptr, nullptr), SQLITE_OK);
    testing_support::RecordingInteraction seam;
    EXPECT_FALSE(shell::claimDatabase(database, shell::DatabaseState::Writable));
    testing_support::expectReservedLockStands(database);
    EXPECT_EQ(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A disk that fails the database as the program starts: the message names
// the file and SQLite's reason (or why it did not open for writing), never
// a read-only database, and the program ends.
TEST(StartUp, ADatabaseTheDiskFailsIsSaidWithTheFileAndTheReason) {
    const struct {
        const char* what;
        testing_support::FailingDisk::Faults faults;
        std::string reason;
    } cases[] = {
        {"its first read fails", {.reads = 1}, "disk I/O error"},
        {"it opens only for reading",
         {.writableOpens = 1},
         "фајлот не се отвори за запишување, иако ни тој ни фолдерот не го забрануваат запишувањето"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::RecordingInteraction seam;
        const shell::AppState savedApp = shell::app();
        testing_support::TempFolder folder;
        const std::string file = folder.file("Kasavel.db");
        sqlite3* made = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &made), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(made, "CREATE TABLE t (a TEXT);", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(made);
        int status = 0;
        {
            testing_support::CurrentFolder here(folder.path());
            const testing_support::FailingDisk disk(c.faults);
            status = shell::MAIN();
        }
        shell::app() = savedApp;
        EXPECT_EQ(status, 1);
        EXPECT_EQ(seam.shown,
                  std::vector<std::string>{"plain||" + vocab::CPORNEMOZEOTVORIBAZA + "\r\n" + file + ": " + c.reason});
    }
}

}  // namespace
