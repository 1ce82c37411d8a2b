// The dialog that stores treasury orders from paid items and writes their
// file: when something takes the file's name while the orders are committed,
// the orders stand and the complete file is kept under a name of its own; a
// file kept without its orders stored is never named as the one to send.
#include "payments/paid_orders_window.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "item_rows.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/ui/registry.h"
#include "registers/isplakjaci_sql.h"
#include "shell/app_state.h"
#include "shell/vocabulary.h"
#include "support/file_bytes.h"
#include "support/items_fixture.h"
#include "support/kept_records_denied.h"
#include "support/temp_folder.h"
#include "treasury/kept_files.h"
#include "treasury/nalozi_table.h"
#include "treasury/treasury_file.h"

namespace {

namespace fs = std::filesystem;

class PaidOrdersDialog : public testing_support::ItemsDatabase {
protected:
    void SetUp() override {
        ItemsDatabase::SetUp();
        run(treasury::naloziCreate());
        run("INSERT INTO Konta VALUES (13, '404110', 'Нето', 1), (14, '401320', 'Данок', 1), "
            "(15, '711111', 'Приход', 1)");
        run("UPDATE Isplakjaci SET KratenkaInstitucija = 'ABC', VidNaTrezor = 'TRZ', Programa = '11' WHERE ID = 1");
        saved = shell::app();
        shell::AppState& app = shell::app();
        app.DB = db;
        app.CFOLDERNAINSTALACIJABAZA = data.path().string();
        app.MTREZORSKASMETKANARM = "100000000063095";
        app.MUPLATNASMETKAZAPD1 = "840";
        app.MUPLATNASMETKAZAPD2 = "01242";
        desktop::setToday("20261210");
    }
    void TearDown() override {
        ui::releaseAllWindows();
        desktop::setToday("");
        shell::app() = saved;
        fs::current_path(savedCurrent);
    }

    testing_support::TempFolder data;
    shell::AppState saved;
    fs::path savedCurrent = fs::current_path();
};

// The form codes of the detail records of every file in `folder`.
std::vector<std::string> formsInFiles(const fs::path& folder) {
    std::vector<std::string> forms;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const std::string bytes = testing_support::fileBytes(e.path());
        for (std::size_t at = 0; at < bytes.size(); at = bytes.find("\r\n", at) + 2)
            if (bytes[at] == '2') forms.push_back(bytes.substr(at + 275, 2));
    }
    std::sort(forms.begin(), forms.end());
    return forms;
}

// Confirms the open dialog with a folio, as the user would.
void confirm(const std::string& window) {
    ui::Ctl(window, "txtIzvestajNaloziFolio").text("UJP 2026/13");
    ui::detail::invoke(ui::detail::control(window, "cmdConfirm").on.click);
}

// Payer 1, of the state treasury, as the report holds it: read as stored,
// as the dialog reads it again before its orders and file.
registers::CurrentPayer payerOne() {
    registers::CurrentPayer payer;
    EXPECT_FALSE(registers::ISPLAKJACICITAJ(shell::app().DB, "1", payer).failed());
    return payer;
}

// One paid item of a TRZ payer made into orders.
void batchOfOneItem() {
    payments::openPaidOrdersDialog(
        "1", payerOne(), testing_support::itemTable({testing_support::itemRow({{26, "1"}, {27, "1"}, {32, "1"}})}));
}

// The names in `folder`; none while it has not been made.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PaidOrdersDialog, AFileThatCannotFollowTheCommittedOrdersIsKeptNamedAndNeverTakenByTheNextBatch) {
    const fs::path trezor = data.path() / "TREZOR";
    const fs::path target = trezor / "N1012261.ABC";
    const fs::path kept = trezor / "N1012261.ABC.задржан";
    bool takeTheName = true;
    ui.inModal = [&](const std::string& window) {
        if (window != "frmIzvestajNaloziChange") return;
        // Something takes the file's name as the orders are committed.
        if (takeTheName)
            sqlite3_commit_hook(
                db,
                [](void* name) {
                    fs::create_directory(*static_cast<const fs::path*>(name));
                    return 0;
                },
                const_cast<fs::path*>(&target));
        ui::Ctl(window, "txtIzvestajNaloziFolio").text("UJP 2026/13");
        ui::detail::invoke(ui::detail::control(window, "cmdConfirm").on.click);
        sqlite3_commit_hook(db, nullptr, nullptr);
    };
    const registers::CurrentPayer payer = payerOne();
    const auto batch = [&] {
        payments::openPaidOrdersDialog(
            "1", payer, testing_support::itemTable({testing_support::itemRow({{26, "1"}, {27, "1"}, {32, "1"}})}));
    };
    ui.paths = {target.string()};
    // The records' table made before the hook counts commits.
    ASSERT_TRUE(treasury::makeKeptRecords(db));
    batch();

    // The orders stand, stored as submitted.
    EXPECT_EQ(
        shell::SQL(db, "SELECT group_concat(Obrazec || ':' || DatumNaPodnesuvanje, ' ') FROM Nalozi").value().at(0, 0),
        "60:20261210 70:20261210");
    // The complete file stays beside the name it could not take, under a name of its own.
    ASSERT_TRUE(fs::is_directory(target));
    const std::string bytes = testing_support::fileBytes(kept);
    EXPECT_EQ(bytes.substr(0, 43), "1ABCTRZ202612111000002+000000000010000,00\r\n");
    EXPECT_EQ(bytes.size(), 43u + 2 * (299 + 2));
    // Said once, with no success after it.
    EXPECT_EQ(ui.shown, (std::vector<std::string>{
                            "dialog|" + vocab::CTITSAVEFILE,
                            "info|" + vocab::CPORGRESKA + "|" + vocab::CPORNALOZIZACUVANIPODNESENI + "\r\n" +
                                vocab::CPORFAJLNESMESTEN + target.string() + "\r\n" + vocab::CPORFAJLZADRZAN +
                                kept.string()}));

    // The name is free again (as after a failed rename); the next batch of the
    // day is offered the next name, and the kept file stays.
    fs::remove(target);
    takeTheName = false;
    ui.shown.clear();
    ui.paths = {(trezor / "N1012262.ABC").string()};
    batch();
    EXPECT_EQ(ui.dialogs.back().fileName, "N1012262.ABC");
    // Recorded with its orders, it is named as the file to send.
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0], "info|" + vocab::CPORGRESKA + "|" + vocab::CPORZADRZANZAPRAKJANJE + kept.string());
    EXPECT_EQ(testing_support::fileBytes(kept), bytes);
    // Every stored order stands in a file of the folder.
    EXPECT_EQ(shell::SQL(db, "SELECT group_concat(Obrazec, ' ') FROM (SELECT Obrazec FROM Nalozi ORDER BY Obrazec)")
                  .value()
                  .at(0, 0),
              "60 60 70 70");
    EXPECT_EQ(formsInFiles(trezor), (std::vector<std::string>{"60", "60", "70", "70"}));
}

// The program ended after the file was set aside and before its orders were
// committed: the kept file holds payments that were never stored. The next
// batch renames it as not to be sent, says so, and takes the target's name.
TEST_F(PaidOrdersDialog, AKeptFileWhoseOrdersWereNeverStoredIsRenamedNotToBeSent) {
    const fs::path trezor = data.path() / "TREZOR";
    const fs::path target = trezor / "N1012261.ABC";
    // The records and the folder as a run before the end left them.
    ASSERT_TRUE(treasury::makeKeptRecords(db));
    fs::create_directories(trezor);
    const fs::path left = trezor / "N1012261.ABC.задржан";
    std::ofstream(left) << "a batch whose orders were never stored";
    ui.inModal = [&](const std::string& window) {
        if (window == "frmIzvestajNaloziChange") confirm(window);
    };
    ui.paths = {target.string()};
    batchOfOneItem();

    const fs::path renamed = trezor / "N1012261.ABC.непратен";
    EXPECT_EQ(testing_support::fileBytes(renamed), "a batch whose orders were never stored");
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(ui.dialogs.back().fileName, "N1012261.ABC");
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0], "info|" + vocab::CPORGRESKA + "|" + vocab::CPORZADRZANNEZACUVAN + left.string() + "\r\n" +
                               vocab::CPORNOVOIME + renamed.string());
    EXPECT_EQ(ui.shown.back(), "info|" + vocab::CPORUSPEH + "|" + vocab::CPORUSPEHSELEKTIRANIVONALOZI);
    // Its own file placed, nothing of the batch stays recorded as kept.
    EXPECT_TRUE(fs::is_regular_file(target));
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM ZadrzaniFajlovi").value().at(0, 0), "0");
}

// The table of kept files' records cannot be made (denied here, as a disk
// that fails its journal would): SQLite's reason is said, nothing is stored
// and nothing set aside, and the dialog stays; the next confirm stores the
// batch once.
TEST_F(PaidOrdersDialog, WhenTheRecordsOfKeptFilesCannotBeMadeNothingIsStoredOrSetAside) {
    const fs::path trezor = data.path() / "TREZOR";
    std::vector<std::string> shownFirst, filesFirst;
    std::string storedFirst;
    ui.inModal = [&](const std::string& window) {
        if (window != "frmIzvestajNaloziChange") return;
        {
            const testing_support::KeptRecordsDenied denied(db);
            confirm(window);
        }
        shownFirst = ui.shown;
        storedFirst = shell::SQL(db, "SELECT count(*) FROM Nalozi").value().at(0, 0);
        filesFirst = namesIn(trezor);
        ui.shown.clear();
        confirm(window);
    };
    ui.paths = {(trezor / "N1012261.ABC").string()};
    batchOfOneItem();

    EXPECT_EQ(shownFirst, (std::vector<std::string>{"stop||not authorized Query is : CREATE TABLE IF NOT EXISTS "
                                                    "ZadrzaniFajlovi (Ime TEXT NOT NULL PRIMARY KEY)"}));
    EXPECT_EQ(storedFirst, "0");
    EXPECT_EQ(filesFirst, std::vector<std::string>());
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM Nalozi").value().at(0, 0), "2");
    EXPECT_EQ(namesIn(trezor), std::vector<std::string>{"N1012261.ABC"});
    EXPECT_EQ(ui.shown.back(), "info|" + vocab::CPORUSPEH + "|" + vocab::CPORUSPEHSELEKTIRANIVONALOZI);
}

// The program ends after the file was set aside and before the orders'
// commit became durable (here the commit is refused and the set-aside file
// put back as the end would have left it): nothing is stored, and no later
// batch names that file as the one to send, so its payments are never sent
// beside the next batch's, which pays the same items.
TEST_F(PaidOrdersDialog, AFileSetAsideBeforeACommitThatNeverCameIsNeverNamedToSend) {
    const fs::path trezor = data.path() / "TREZOR";
    const fs::path kept = trezor / "N1012261.ABC.задржан";
    testing_support::TempFolder disk;
    struct Kill {
        std::string folder;
        fs::path atTheEnd;
    } kill{treasury::trezorFolder(), disk.path() / "kept"};
    ui.inModal = [&](const std::string& window) {
        if (window == "frmIzvestajNaloziChange") confirm(window);
    };
    sqlite3_commit_hook(
        db,
        [](void* k) {
            const Kill& end = *static_cast<const Kill*>(k);
            const std::vector<std::string> setAside = desktop::keptFiles(end.folder).files;
            if (setAside.empty()) return 0;
            fs::copy_file(setAside.front(), end.atTheEnd);
            return 1;  // the commit never comes
        },
        &kill);
    ui.paths = {(trezor / "N1012261.ABC").string()};
    batchOfOneItem();
    sqlite3_commit_hook(db, nullptr, nullptr);
    ASSERT_TRUE(fs::exists(kill.atTheEnd));
    fs::copy_file(kill.atTheEnd, kept);
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM Nalozi").value().at(0, 0), "0");
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM ZadrzaniFajlovi").value().at(0, 0), "0");

    // The next batch renames it as not to be sent and takes its target's name.
    const fs::path renamed = trezor / "N1012261.ABC.непратен";
    ui.shown.clear();
    ui.paths = {(trezor / "N1012261.ABC").string()};
    batchOfOneItem();
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0], "info|" + vocab::CPORGRESKA + "|" + vocab::CPORZADRZANNEZACUVAN + kept.string() + "\r\n" +
                               vocab::CPORNOVOIME + renamed.string());
    EXPECT_EQ(ui.dialogs.back().fileName, "N1012261.ABC");
    EXPECT_EQ(testing_support::fileBytes(renamed), testing_support::fileBytes(kill.atTheEnd));

    // The one after that is told of no kept file.
    ui.shown.clear();
    ui.paths = {(trezor / "N1012262.ABC").string()};
    batchOfOneItem();
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0], "dialog|" + vocab::CTITSAVEFILE);
    EXPECT_EQ(ui.dialogs.back().fileName, "N1012262.ABC");
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM Nalozi").value().at(0, 0), "4");
    EXPECT_EQ(namesIn(trezor),
              (std::vector<std::string>{"N1012261.ABC", "N1012261.ABC.непратен", "N1012262.ABC"}));
}

// The user saves the batch's file to another disk (a stick). Should the
// program end there between the file's setting aside and its placing, the
// next batch finds the set-aside file on the stick as it would in TREZOR:
// with its orders stored (the commit came, the name was then taken) it is
// named as the file to send; without (the commit never came) it is renamed
// not to be sent. Either way its folder was recorded before the file was set
// aside there.
TEST_F(PaidOrdersDialog, AFileSetAsideOnAnotherDiskIsCheckedThereByTheNextBatch) {
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "committed" : "the commit never came");
        testing_support::TempFolder stick;
        const fs::path there = fs::weakly_canonical(stick.path());
        const fs::path target = there / "N1012261.ABC", kept = there / "N1012261.ABC.задржан";
        struct End {
            fs::path target, kept, atTheEnd;
            bool committed;
        } ending{target, kept, there / "copy", committed};
        ui.inModal = [&](const std::string& window) {
            if (window == "frmIzvestajNaloziChange") confirm(window);
        };
        sqlite3_commit_hook(
            db,
            [](void* e) {
                End& end = *static_cast<End*>(e);
                if (!fs::exists(end.kept)) return 0;
                if (end.committed) {
                    fs::create_directory(end.target);  // the name taken as the orders commit
                    return 0;
                }
                fs::copy_file(end.kept, end.atTheEnd);
                return 1;  // the commit never comes
            },
            &ending);
        ui.paths = {target.string()};
        batchOfOneItem();
        sqlite3_commit_hook(db, nullptr, nullptr);
        // Recorded on its own, so that neither end takes it away.
        EXPECT_EQ(shell::SQL(db, "SELECT group_concat(Folder) FROM ZadrzaniFolderi").value().at(0, 0), there.string());
        if (!committed) fs::rename(ending.atTheEnd, kept);  // as the end left it
        ASSERT_TRUE(fs::exists(kept));
        fs::remove_all(target);

        ui.shown.clear();
        ui.paths = {(data.path() / "TREZOR" / (committed ? "N1012262.ABC" : "N1012261.ABC")).string()};
        batchOfOneItem();
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown[0], "info|" + vocab::CPORGRESKA + "|" +
                                   (committed ? vocab::CPORZADRZANZAPRAKJANJE + kept.string()
                                              : vocab::CPORZADRZANNEZACUVAN + kept.string() + "\r\n" +
                                                    vocab::CPORNOVOIME + (there / "N1012261.ABC.непратен").string()));
        EXPECT_EQ(fs::exists(kept), committed);
        run("DELETE FROM Nalozi; DELETE FROM ZadrzaniFajlovi; DELETE FROM ZadrzaniFolderi;");
        fs::remove_all(data.path() / "TREZOR");
    }
}

// TREZOR cannot be read as a batch is confirmed (a link that leads nowhere
// here, a failing disk elsewhere): the user is told, nothing is asked, stored
// or written, and the records stay as they were.
TEST_F(PaidOrdersDialog, ATrezorThatCannotBeReadStopsTheBatchBeforeAnythingIsAsked) {
    const fs::path trezor = data.path() / "TREZOR";
    fs::create_symlink("TREZOR", trezor);
    ASSERT_TRUE(treasury::makeKeptRecords(db));
    run("INSERT INTO ZadrzaniFajlovi VALUES ('N1012261.ABC.задржан')");
    ui.inModal = [&](const std::string& window) {
        if (window == "frmIzvestajNaloziChange") confirm(window);
    };
    batchOfOneItem();
    EXPECT_EQ(ui.shown, std::vector<std::string>{"info|" + vocab::CPORGRESKA + "|" + vocab::CPORFOLDERNECITLIV +
                                                 trezor.string() + ": Too many levels of symbolic links"});
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM Nalozi").value().at(0, 0), "0");
    EXPECT_EQ(shell::SQL(db, "SELECT group_concat(Ime) FROM ZadrzaniFajlovi").value().at(0, 0), "N1012261.ABC.задржан");
}

}  // namespace
