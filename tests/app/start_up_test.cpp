// The start in a data folder that is gone: said with the folder and the
// reason, and the program ends as for a database it cannot open.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "app/main.h"
#include "shell/app_state.h"
#include "shell/vocabulary.h"
#include "shell/database_file.h"
#include "support/current_folder.h"
#include "support/failing_disk.h"
#include "support/recording_interaction.h"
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
