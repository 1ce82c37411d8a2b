// The payer and recipient edit windows read the stored giro accounts as they
// open. A read that fails (a lock held at that moment; denied here) keeps the
// window from opening: an empty account page would make the save delete
// every account it does not list.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "registers/isplakjaci.h"
#include "registers/isplakjaci_sql.h"
#include "registers/primaci.h"
#include "registers/primaci_sql.h"
#include "shell/sql1.h"
#include "support/memory_database.h"
#include "support/read_denied.h"
#include "support/recording_interaction.h"

namespace {

struct Register {
    const char* list;
    const char* grid;
    const char* edit;
    const char* accounts;  // the account table, whose numbers the edit window reads
    std::function<void()> open;
};

class AccountPageRead : public ::testing::Test {
protected:
    void SetUp() override {
        db.makeAppDatabase();
        for (const auto& s : registers::payerCreateStatements()) db.run(s);
        for (const auto& s : registers::recipientCreateStatements()) db.run(s);
        db.run("INSERT INTO Opstini VALUES (1, '001', 'Центар', 1);"
               "INSERT INTO Isplakjaci VALUES (1, 'Општина', '', '', 'Скопје', '', '4030990123456', 'a@b.mk', '', "
               "1, 1, 'CEN', 'TRZ', '1', '');"
               "INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, '100000000063095'), (2, 1, '100000000063096');"
               "INSERT INTO Primaci VALUES (1, 'Ана', '', '', '', 'Скопје', '', '0101990455001', '', 1, 0);"
               "INSERT INTO PrimaciZiroSmetki VALUES (1, 1, '200000000000001'), (2, 1, '200000000000002');");
    }
    void TearDown() override {
        sqlite3_set_authorizer(db, nullptr, nullptr);
        ui::releaseAllWindows();
    }

    std::vector<std::string> stored(const std::string& table) {
        const auto rows = shell::SQL(db, "SELECT ZiroSmetka FROM " + table + " ORDER BY ZiroSmetka").value();
        std::vector<std::string> numbers;
        for (std::size_t r = 0; r < rows.rows(); ++r) numbers.emplace_back(rows.cell(r, 0));
        return numbers;
    }


    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
};

TEST_F(AccountPageRead, AFailedReadKeepsTheEditWindowShutAndEveryAccountStored) {
    const Register registers[] = {
        {"frmIsplakjaci", "grdIsplakjaci", "frmIsplakjaciChange", "IsplakjaciZiroSmetki", registers::ISPLAKJACI},
        {"frmPrimaci", "grdPrimaci", "frmPrimaciChange", "PrimaciZiroSmetki", registers::PRIMACI},
    };
    for (const Register& r : registers) {
        SCOPED_TRACE(r.list);
        const std::vector<std::string> before = stored(r.accounts);
        ASSERT_EQ(before.size(), 2u);
        r.open();
        ui::Ctl(r.list, r.grid).selection({1});
        // Should the window open, the lock is gone by the time the user
        // confirms it unchanged, as it would be.
        std::vector<std::string> opened;
        testing_support::ReadDenied denied(db, r.accounts, "ZiroSmetka");
        ui.inModal = [&](const std::string& window) {
            opened.push_back(window);
            denied.lift();
            ui::detail::invoke(ui::detail::control(window, "cmdConfirm").on.click);
        };
        ui.shown.clear();
        ui::detail::invoke(ui::detail::control(r.list, "btnIzmeni").on.click);
        denied.lift();
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(ui.shown.size(), 1u);  // SQLite's message, and nothing after it
        EXPECT_TRUE(ui.shown[0].starts_with("stop||access to " + std::string(r.accounts) + ".ZiroSmetka is prohibited"))
            << ui.shown[0];
        EXPECT_EQ(stored(r.accounts), before);

        // Read, the same confirm keeps them too.
        ui::detail::invoke(ui::detail::control(r.list, "btnIzmeni").on.click);
        EXPECT_EQ(opened, std::vector<std::string>{r.edit});
        EXPECT_EQ(stored(r.accounts), before);
        ui::Win(r.list).release();
    }
}

}  // namespace
