// The dialog that stores treasury orders from paid items with their file and
// then writes the file: when the file cannot follow the committed orders, the
// dialog asks where it goes; nothing is stored without its file.
#include "payments/paid_orders_window.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "item_rows.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/registry.h"
#include "registers/isplakjaci_sql.h"
#include "shell/app_state.h"
#include "shell/vocabulary.h"
#include "support/file_bytes.h"
#include "support/filled.h"
#include "support/items_fixture.h"
#include "support/temp_folder.h"
#include "support/unprivileged_user.h"
#include "support/write_only_folder.h"
#include "treasury/nalozi_table.h"
#include "treasury/stored_batch.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using testing_support::filled;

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

// Something takes the file's name as the orders are committed: the orders
// stand, one message says so with the reason, and the dialog asks again with
// the same name; the file given a place, every success is said. Every stored
// order stands in a file of the folder, and the next batch of the day takes a
// free name.
TEST_F(PaidOrdersDialog, AFileThatCannotFollowTheCommittedOrdersIsOfferedAgain) {
    const fs::path trezor = data.path() / "TREZOR";
    const fs::path target = trezor / "N1012261.ABC", elsewhere = trezor / "N1012263.ABC";
    bool takeTheName = true;
    ui.inModal = [&](const std::string& window) {
        if (window != "frmIzvestajNaloziChange") return;
        if (takeTheName)
            sqlite3_commit_hook(
                db,
                [](void* name) {
                    fs::create_directory(*static_cast<const fs::path*>(name));
                    return 0;
                },
                const_cast<fs::path*>(&target));
        confirm(window);
        sqlite3_commit_hook(db, nullptr, nullptr);
    };
    ui.paths = {target.string(), elsewhere.string()};
    batchOfOneItem();

    EXPECT_EQ(
        shell::SQL(db, "SELECT group_concat(Obrazec || ':' || DatumNaPodnesuvanje, ' ') FROM Nalozi").value().at(0, 0),
        "60:20261210 70:20261210");
    EXPECT_EQ(ui.dialogs.back().fileName, "N1012261.ABC");
    const std::string bytes = testing_support::fileBytes(elsewhere);
    EXPECT_EQ(bytes.substr(0, 43), "1ABCTRZ202612111000002+000000000010000,00\r\n");
    EXPECT_EQ(bytes.size(), 43u + 2 * (299 + 2));
    EXPECT_EQ(ui.shown, (std::vector<std::string>{
                            "dialog|" + vocab::CTITSAVEFILE,
                            "info|" + vocab::CPORGRESKA + "|" + vocab::CPORNALOZIZACUVANIPODNESENI + "\r\n" +
                                vocab::CPORNEMOZESOCUVAFAJL + target.string() +
                                " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.\r\n" +
                                vocab::CPORIZBERIMESTOFAJL,
                            "dialog|" + vocab::CTITSAVEFILE, "info|" + vocab::CPORUSPEH + "|" + vocab::CPORUSPEHSAVEFILE,
                            "preview|1", "info|" + vocab::CPORUSPEH + "|" + vocab::CPORUSPEHSELEKTIRANIVONALOZI}));
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM FajloviVoCekanje").value().at(0, 0), "0");

    fs::remove(target);
    takeTheName = false;
    ui.paths = {target.string()};
    batchOfOneItem();
    EXPECT_EQ(ui.dialogs.back().fileName, "N1012261.ABC");
    EXPECT_EQ(formsInFiles(trezor), (std::vector<std::string>{"60", "60", "70", "70"}));
}

// A folder that takes the file but cannot be synced (written into, not
// read): the orders stand, the file stands at its path with its bytes, and
// one message says its name is not confirmed, with the reason; the batch's
// row stays and the order specification follows. The next check finds the same
// bytes there and lets the row go without writing the file again.
TEST_F(PaidOrdersDialog, AFileWhoseFolderCannotBeSyncedStandsAndItsBatchAwaitsTheNextCheck) {
    using testing_support::complain;
    // The preview paints through Qt's pool of threads, which a forked copy of
    // this process would wait for forever: the check runs in a process
    // started afresh, which takes this test's steps up to it again in a
    // temporary folder of its own, made within this process's: the way to
    // the folder below is opened through both, here and there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fs::create_directory(data.path() / "TREZOR");
    const fs::path stick = data.path() / "stapce", target = stick / "N1012261.ABC";
    testing_support::makeWriteOnlyFolder(stick, data.path());
    const std::string head = "100000000063095" "300000000000001" "401320" "11" + filled("UJP 2026/13", 70) + "000000";
    const std::string tail = "24030000000001" "20261210";  // method, tax number, due date
    const std::string expected =
        "1ABCTRZ202612111000002+000000000010000,00\r\n"
        "2000001" + head + "+000000000010000,00" + filled("210000000000017", 18) + filled("Ana Petrova", 70) +
        filled("", 15) + filled("", 6) + filled("", 2) + filled("Ana Petrova", 24) + "60" + tail + "\r\n"
        "2000002" + head + "+000000000000000,00" + filled("100000000063095", 18) + filled("Trezorska smetka", 70) +
        "84000101242    " + filled("", 6) + "00" + filled("Personalen danok", 24) + "70" + tail + "\r\n";
    ui.inModal = [&](const std::string& window) {
        if (window == "frmIzvestajNaloziChange") confirm(window);
    };
    ui.paths = {target.string()};
    const auto value = [&](const std::string& sql) { return shell::SQL(db, sql).value().at(0, 0); };
    const auto told = [&](const Texts& texts) {
        std::string shown;
        for (const std::string& text : ui.shown) shown += "\n" + text;
        return complain(ui.shown == texts, ("told otherwise:" + shown).c_str());
    };
    // The file as it stands: its bytes, and the file itself, which a file written again would replace.
    const auto standing = [&] {
        struct stat file {};
        return std::pair(testing_support::fileBytes(target), ::stat(target.c_str(), &file) == 0 ? file.st_ino : 0);
    };
    testing_support::asUnprivilegedUser([&] {
        batchOfOneItem();
        const auto placed = standing();
        int complaints =
            told({"dialog|" + vocab::CTITSAVEFILE,
                  "info|" + vocab::CPORGRESKA + "|" + vocab::CPORNALOZIZACUVANIPODNESENI + "\r\n" +
                      vocab::CPORFAJLIMENEPOTVRDENO + target.string() + ": Permission denied\r\n" +
                      vocab::CPORFAJLPROVERENPOVTORNO,
                  "preview|1"}) +
            complain(placed.first == expected, "the file not in place with its bytes") +
            complain(value("SELECT group_concat(Obrazec || ':' || DatumNaPodnesuvanje, ' ') FROM Nalozi") ==
                         "60:20261210 70:20261210",
                     "the orders not stored as submitted") +
            complain(value("SELECT count(*) || ' ' || Pateka || ' ' || Sodrzina FROM FajloviVoCekanje") ==
                         "1 " + target.string() + " " + expected,
                     "the batch's row not kept with its path and file");
        ui.shown.clear();
        treasury::writeAwaitingFiles();
        complaints += told({"info|" + vocab::CPORUSPEH + "|" + vocab::CPORNALOZIPRETHODNAPRATKA + "\r\n" +
                            vocab::CPORFAJLVEKESTOI + target.string()}) +
                      complain(value("SELECT count(*) FROM FajloviVoCekanje") == "0",
                               "the row not gone after the check") +
                      complain(standing() == placed, "the file written again");
        // Its rights back where the check ran as its owner, so that it can be
        // removed; a superuser removes it as it is.
        std::error_code ignored;
        fs::permissions(stick, fs::perms::owner_all, ignored);
        return complaints;
    });
    fs::permissions(stick, fs::perms::owner_all);
}

// Nothing is stored before the file has a name, nor when the file cannot be
// stored with the orders (a table of another shape in its place): the orders
// roll back with it, no file is written, and the next confirm stores the
// batch once.
TEST_F(PaidOrdersDialog, NoOrdersAreStoredWithoutTheirFile) {
    const fs::path trezor = data.path() / "TREZOR";
    run("CREATE TABLE FajloviVoCekanje (ID INTEGER PRIMARY KEY, Pateka TEXT, Sodrzina BLOB, Oznaka TEXT, "
        "Drugo TEXT NOT NULL)");
    std::vector<Texts> shown;
    std::vector<std::string> stored;
    ui.inModal = [&](const std::string& window) {
        if (window == "frmIzvestajNaloziChange") confirm(window);
    };
    ui.paths = {std::nullopt, (trezor / "N1012261.ABC").string(), (trezor / "N1012261.ABC").string()};
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt == 2) run("DROP TABLE FajloviVoCekanje");
        ui.shown.clear();
        batchOfOneItem();
        shown.push_back(ui.shown);
        stored.push_back(shell::SQL(db, "SELECT count(*) FROM Nalozi").value().at(0, 0));
    }

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (Texts{"dialog|" + vocab::CTITSAVEFILE,
                               "info|" + vocab::CPORGRESKA + "|" + vocab::CPORNEMAFILENAME}));
    ASSERT_EQ(shown[1].size(), 3u);
    EXPECT_TRUE(shown[1][1].starts_with("stop||NOT NULL constraint failed: FajloviVoCekanje.Drugo")) << shown[1][1];
    EXPECT_EQ(shown[1][2], "info|" + vocab::CPORGRESKA + "|" + vocab::CPORPROBLEMIPRIUPDATE);
    EXPECT_EQ(shown[2].back(), "info|" + vocab::CPORUSPEH + "|" + vocab::CPORUSPEHSELEKTIRANIVONALOZI);
    EXPECT_EQ(stored, (std::vector<std::string>{"0", "0", "2"}));
    EXPECT_EQ(namesIn(trezor), std::vector<std::string>{"N1012261.ABC"});
}

}  // namespace
