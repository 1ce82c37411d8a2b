// A handler that throws ends the program as every program fault does: logged
// to "ErrorLog.Htm", shown as "Program Error", the end; what it had begun in
// the database is rolled back, never committed.
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>

#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "support/current_folder.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

struct Thrown {
    const char* name;
    std::function<void()> raise;
    const char* shown;
};

const Thrown thrown[] = {
    {"range", [] { throw std::out_of_range("TextTable::setCell"); }, "Unhandled exception: TextTable::setCell"},
    {"memory", [] { throw std::bad_alloc(); }, "Unhandled exception: std::bad_alloc"},
    {"unknown", [] { throw 7; }, "Unhandled exception of an unknown type"},
};

// How the toolkit reaches a handler: a control's handler through the
// platform's dispatch, anything else through the event loop.
struct Route {
    const char* name;
    std::function<void(const std::function<void()>& handler)> run;
};

const Route routes[] = {
    {"button", [](const std::function<void()>& handler) {
         ui::defineWindow({.name = "frmThrows"});
         ui::addButton("frmThrows", "cmdThrows").onClick(handler);
         ui::detail::invoke(ui::detail::control("frmThrows", "cmdThrows").on.click);
     }},
    {"event loop", [](const std::function<void()>& handler) {
         QTimer::singleShot(0, QCoreApplication::instance(), handler);
         QCoreApplication::processEvents();
     }},
};

TEST(HandlerFault, EndsTheProgramLoggedWithItsTransactionRolledBack) {
    for (const Route& route : routes) {
        for (const Thrown& t : thrown) {
            SCOPED_TRACE(std::string(route.name) + ", " + t.name);
            testing_support::TempFolder folder;
            testing_support::CurrentFolder inFolder(folder.path());
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open("faults.db", &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE T (x);", nullptr, nullptr, nullptr), SQLITE_OK);
            testing_support::RecordingInteraction seam;
            int code = -1;
            try {
                route.run([&] {
                    shell::Transaction change(db);
                    ASSERT_TRUE(change.run("INSERT INTO T VALUES (1);"));
                    t.raise();
                    ADD_FAILURE() << "no commit after the throw: " << change.commit();
                });
            } catch (const testing_support::ProgramEnded& e) {
                code = e.code;
            }
            EXPECT_EQ(code, 1);
            EXPECT_EQ(seam.shown, std::vector<std::string>{std::string("stop|Program Error|") + t.shown});
            EXPECT_FALSE(ui::windowExists("frmThrows"));
            std::ifstream log("ErrorLog.Htm");
            const std::string logged((std::istreambuf_iterator<char>(log)), {});
            EXPECT_NE(logged.find(t.shown), std::string::npos) << logged;
            // Rolled back while the exception passed, before the program ended.
            EXPECT_NE(sqlite3_get_autocommit(db), 0);
            EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM T").value().at(0, 0), "0");
            sqlite3_close(db);
        }
    }
}

// The end of the run that an interaction throws (a script's end, a test's end
// of the program) is no fault: it passes the guard untouched.
TEST(HandlerFault, TheEndOfTheRunPassesThrough) {
    testing_support::TempFolder folder;
    testing_support::CurrentFolder inFolder(folder.path());
    testing_support::RecordingInteraction seam;
    ui::defineWindow({.name = "frmEnds"});
    ui::addButton("frmEnds", "cmdEnds").onClick([] { throw testing_support::ProgramEnded(3); });
    int code = -1;
    try {
        ui::detail::invoke(ui::detail::control("frmEnds", "cmdEnds").on.click);
    } catch (const testing_support::ProgramEnded& e) {
        code = e.code;
    }
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(seam.shown.empty());
    EXPECT_FALSE(std::filesystem::exists("ErrorLog.Htm"));
    ui::Win("frmEnds").release();
}

}  // namespace
