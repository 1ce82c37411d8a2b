// A batch of orders stored with its treasury file, then written from what is
// stored: a kill at each step, a write that fails after the commit, a commit
// reported failed, a folder not synced, a place taken by another file, a data
// folder moved. Every file compared to the byte.
#include "treasury/stored_batch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/data_folder_test.h"
#include "support/failing_disk.h"
#include "support/read_denied.h"
#include "support/file_bytes.h"
#include "treasury/order_file.h"
#include "treasury/treasury_file.h"
#include "treasury_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::fileBytes;
using treasury::Mode;
using Texts = std::vector<std::string>;

// The names in `folder`, sorted; none while it is not there.
Texts namesIn(const fs::path& folder) {
    Texts names;
    if (!fs::exists(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class StoredBatch : public testing_support::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        savedDb = shell::app().DB;
        open(data.path());
        run("CREATE TABLE Nalozi (Iznos NUMERIC)");
        run(treasury::awaitingFilesCreate());  // as start-up makes it
    }
    void TearDown() override {
        shell::app().DB = savedDb;
        sqlite3_close(db);
        DataFolderTest::TearDown();
    }

    // The data folder's database, made the application's (again, when the
    // data folder moved or the disk beneath it changed).
    void open(const fs::path& folder) {
        sqlite3_close(db);
        ASSERT_EQ(sqlite3_open((folder / "Kasavel.db").c_str(), &db), SQLITE_OK);
        shell::app().DB = db;
    }
    void run(const std::string& sql) { ASSERT_TRUE(shell::MISCSQL1(db, sql)) << sql; }
    std::string count(const std::string& table) {
        return shell::SQL(db, "SELECT count(*) FROM " + table).value().at(0, 0);
    }

    // The batch's own rows, as a producer inserts them.
    static treasury::OrderInserts inserts() {
        return [](shell::Transaction& transaction) {
            return transaction.run("INSERT INTO Nalozi VALUES (1234.5), (0.07)");
        };
    }
    // The file of the batch with the day's digit.
    std::string fileOf(char digit) const {
        return treasury::orderFile(input, treasury::TreasuryKind::TRZ, Mode::N, digit);
    }

    // A batch stored earlier, awaiting its file.
    void awaiting(const treasury::AwaitingFile& batch) {
        shell::Transaction transaction(db);
        ASSERT_TRUE(treasury::storeAwaitingFile(transaction, db, batch));
        ASSERT_TRUE(transaction.commit());
    }
    void awaiting(const std::string& path, const std::string& bytes) {
        awaiting({treasury::newBatchMark(), path, bytes});
    }

    std::string success() const { return info(vocab::CPORUSPEH, vocab::CPORUSPEHSAVEFILE); }
    std::string dialog() const { return "dialog|" + vocab::CTITSAVEFILE; }
    // What is said of a batch stored earlier, in one message.
    std::string earlier(const std::string& title, const std::string& text) const {
        return info(title, vocab::CPORNALOZIPRETHODNAPRATKA + "\r\n" + text);
    }
    std::string now(const std::string& text) const {
        return info(vocab::CPORGRESKA, vocab::CPORNALOZIZACUVANIPODNESENI + "\r\n" + text);
    }

    fs::path trezor() const { return data.path() / "TREZOR"; }
    fs::path target(char digit = '1') const { return trezor() / (std::string("N050324") + digit + ".ABC"); }

    treasury::TreasuryFileInput input = treasury_fixture::batch("TRZ");
    sqlite3* db = nullptr;
    sqlite3* savedDb = nullptr;
};

// No file holds the orders before they are stored; once they are, the file
// is written and the batch's row goes.
TEST_F(StoredBatch, TheOrdersAndTheFileAreStoredFirstThenTheFileIsWritten) {
    seam.paths = {target().string()};
    // What stands in TREZOR at each commit.
    struct AtTheCommits {
        fs::path trezor;
        std::vector<Texts> names;
    } atTheCommits{trezor(), {}};
    sqlite3_commit_hook(
        db,
        [](void* at) {
            auto& commits = *static_cast<AtTheCommits*>(at);
            commits.names.push_back(namesIn(commits.trezor));
            return 0;
        },
        &atTheCommits);
    treasury::NAPRAVIFAJL(Mode::N, input, inserts());
    sqlite3_commit_hook(db, nullptr, nullptr);

    // The orders' and the file's, then the one that drops the batch's row.
    EXPECT_EQ(atTheCommits.names, (std::vector<Texts>{{}, {"N0503241.ABC"}}));
    EXPECT_EQ(seam.shown, (Texts{dialog(), success(), "preview|1"}));
    EXPECT_EQ(fileBytes(target()), fileOf('1'));
    EXPECT_EQ(namesIn(trezor()), Texts{"N0503241.ABC"});
    EXPECT_EQ(count("Nalozi"), "2");
    EXPECT_EQ(count("FajloviVoCekanje"), "0");
    EXPECT_TRUE(input.LUSPEH);
    EXPECT_EQ(input.savedFile, target().string());
}

// A kill at each step, stood in for by ending the process at the statement
// the step ends before or after (no destructor, no rollback runs): before the
// commit nothing is stored and no file stands; after it, the next treasury
// file writes the batch's file first; once the file is in place, the next
// finds it there with the same bytes. The next batch of the day takes the
// next name either way.
TEST_F(StoredBatch, AKillAtEachStepLeavesNoOrdersWithoutTheirFile) {
    enum class Trace { before, after };
    const struct Case {
        const char* what;
        Trace trace;
        const char* statement;
        std::string orders, rows;
        Texts files;
        std::string told;  // before the next batch's dialog
    } cases[] = {
        {"before the commit", Trace::before, "END TRANSACTION", "0", "0", {}, ""},
        {"after the commit", Trace::after, "END TRANSACTION", "2", "1", {}, vocab::CPORFAJLZAPISANNA},
        {"after the file is in place", Trace::before, "DELETE FROM FajloviVoCekanje", "2", "1", {"N0503241.ABC"},
         vocab::CPORFAJLVEKESTOI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run("DELETE FROM Nalozi");
        fs::remove_all(trezor());
        seam.shown.clear();
        seam.paths = {target().string()};
        const pid_t child = ::fork();
        if (child == 0) {
            sqlite3* own = nullptr;
            sqlite3_open((data.path() / "Kasavel.db").c_str(), &own);
            shell::app().DB = own;
            const auto end = [](unsigned kind, void* ending, void* p, void* x) {
                const Case& at = *static_cast<const Case*>(ending);
                const char* sql = kind == SQLITE_TRACE_STMT ? static_cast<const char*>(x)
                                                            : sqlite3_sql(static_cast<sqlite3_stmt*>(p));
                const unsigned wanted = at.trace == Trace::before ? SQLITE_TRACE_STMT : SQLITE_TRACE_PROFILE;
                if (kind == wanted && std::string_view(sql).starts_with(at.statement)) ::_exit(9);
                return 0;
            };
            sqlite3_trace_v2(own, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, end, const_cast<Case*>(&c));
            treasury::NAPRAVIFAJL(Mode::N, input, inserts());
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(WEXITSTATUS(status), 9);
        EXPECT_EQ(count("Nalozi"), c.orders);
        EXPECT_EQ(count("FajloviVoCekanje"), c.rows);
        EXPECT_EQ(namesIn(trezor()), c.files);  // no temporary file either
        for (const std::string& name : c.files) EXPECT_EQ(fileBytes(trezor() / name), fileOf('1'));

        treasury::TreasuryFileInput next = treasury_fixture::batch("TRZ");
        seam.paths = {target(c.told.empty() ? '1' : '2').string()};
        treasury::NAPRAVIFAJL(Mode::N, next, inserts());
        Texts shown{dialog(), success(), "preview|1"};
        if (!c.told.empty()) shown.insert(shown.begin(), earlier(vocab::CPORUSPEH, c.told + target().string()));
        EXPECT_EQ(seam.shown, shown);
        EXPECT_EQ(fileBytes(target()), fileOf('1'));
        EXPECT_EQ(count("FajloviVoCekanje"), "0");
        EXPECT_EQ(count("Nalozi"), std::to_string(std::stoi(c.orders) + 2));
    }
}

// The file cannot be written where the user chose (the folder is not
// there): the orders are stored, and one message says so with the reason
// before the dialog asks again with the same name. A place given then gets
// the file; a cancel leaves the batch awaiting, and the next treasury file
// writes it at its path once that folder is there.
TEST_F(StoredBatch, AWriteThatFailsAfterTheCommitAsksAgainAndACancelKeepsTheBatchAwaiting) {
    const fs::path missing = data.path() / "stick" / "N0503241.ABC";
    const std::string failed = now(vocab::CPORNEMOZESOCUVAFAJL + missing.string() + ": No such file or directory\r\n" +
                                   vocab::CPORIZBERIMESTOFAJL);
    for (const bool givesAPlace : {true, false}) {
        SCOPED_TRACE(givesAPlace);
        run("DELETE FROM Nalozi");
        fs::remove_all(trezor());
        seam.shown.clear();
        seam.dialogs.clear();
        seam.paths = {missing.string(), givesAPlace ? std::optional(target().string()) : std::nullopt};
        input = treasury_fixture::batch("TRZ");
        treasury::NAPRAVIFAJL(Mode::N, input, inserts());

        ASSERT_EQ(seam.dialogs.size(), 2u);
        EXPECT_EQ(seam.dialogs[1].fileName, "N0503241.ABC");
        EXPECT_EQ(seam.dialogs[1].folder, (trezor() / "").string());
        EXPECT_EQ(seam.dialogs[1].filters.at(0).pattern, "*.ABC");
        EXPECT_EQ(count("Nalozi"), "2");
        EXPECT_EQ(input.LUSPEH, givesAPlace);
        if (givesAPlace) {
            EXPECT_EQ(seam.shown, (Texts{dialog(), failed, dialog(), success(), "preview|1"}));
            EXPECT_EQ(fileBytes(target()), fileOf('1'));
            EXPECT_EQ(input.savedFile, target().string());
            EXPECT_EQ(count("FajloviVoCekanje"), "0");
            continue;
        }
        EXPECT_EQ(seam.shown, (Texts{dialog(), failed, dialog(),
                                     now(vocab::CPORFAJLNEDADEN + "\r\n" + vocab::CPORFAJLPONUDENPOVTORNO)}));
        EXPECT_EQ(namesIn(trezor()), Texts());
        EXPECT_EQ(count("FajloviVoCekanje"), "1");

        // The stick is back; the next treasury file (one of stored orders
        // here, without orders of its own) writes the batch's file first.
        fs::create_directory(missing.parent_path());
        seam.shown.clear();
        seam.paths = {target().string()};
        treasury::TreasuryFileInput overview = treasury_fixture::batch("TRZ");
        treasury::NAPRAVIFAJL(Mode::N, overview);
        EXPECT_EQ(seam.shown, (Texts{earlier(vocab::CPORUSPEH, vocab::CPORFAJLZAPISANNA + missing.string()), dialog(),
                                     success(), "preview|1"}));
        EXPECT_EQ(fileBytes(missing), fileOf('1'));
        EXPECT_EQ(count("FajloviVoCekanje"), "0");
    }
}

// The commit reports a failure: the batch is looked for by its mark before
// anything is said. Done all the same (the journal's removal reported failed
// after it was done, as a network disk's lost reply), the batch is stored
// and its file written without a word of the failure; not done (a deferred
// reference broken), nothing is stored or written.
TEST_F(StoredBatch, ACommitReportedFailedIsLookedForBeforeAnythingIsSaid) {
    {
        testing_support::FailingDisk disk({.doneDeletes = 1});
        open(data.path());
        seam.paths = {target().string()};
        treasury::NAPRAVIFAJL(Mode::N, input, inserts());
        EXPECT_EQ(disk.left().doneDeletes, 0);
        sqlite3_close(db);  // before its disk goes
        db = nullptr;
    }
    open(data.path());
    EXPECT_EQ(seam.shown, (Texts{dialog(), success(), "preview|1"}));
    EXPECT_EQ(fileBytes(target()), fileOf('1'));
    EXPECT_EQ(count("Nalozi"), "2");
    EXPECT_EQ(count("FajloviVoCekanje"), "0");

    run("PRAGMA foreign_keys = ON; CREATE TABLE Other (ID INTEGER PRIMARY KEY);"
        "CREATE TABLE Broken (OtherID REFERENCES Other(ID) DEFERRABLE INITIALLY DEFERRED)");
    seam.shown.clear();
    seam.paths = {target('2').string()};
    treasury::TreasuryFileInput broken = treasury_fixture::batch("TRZ");
    treasury::NAPRAVIFAJL(Mode::N, broken, [](shell::Transaction& transaction) {
        return transaction.run("INSERT INTO Nalozi VALUES (1)") && transaction.run("INSERT INTO Broken VALUES (5)");
    });
    EXPECT_EQ(seam.shown, (Texts{dialog(), "stop||FOREIGN KEY constraint failed Query is : END TRANSACTION",
                                 info(vocab::CPORGRESKA, vocab::CPORPROBLEMIPRIUPDATE)}));
    EXPECT_EQ(namesIn(trezor()), Texts{"N0503241.ABC"});
    EXPECT_EQ(count("Nalozi"), "2");
    EXPECT_EQ(count("FajloviVoCekanje"), "0");
    EXPECT_FALSE(broken.LUSPEH);
}

// Done all the same, but the batch cannot be looked for: that is said, and no
// file is written, since the orders may not be stored; being stored, the
// batch's file is written at the next check.
TEST_F(StoredBatch, ACommitWhoseOutcomeCannotBeReadWritesNoFileUntilTheNextCheck) {
    std::optional<testing_support::ReadDenied> denied;
    {
        testing_support::FailingDisk disk({.doneDeletes = 1});
        open(data.path());
        seam.paths = {target().string()};
        treasury::NAPRAVIFAJL(Mode::N, input, [&](shell::Transaction& transaction) {
            denied.emplace(db, "FajloviVoCekanje");
            return inserts()(transaction);
        });
        denied.reset();
        sqlite3_close(db);  // before its disk goes
        db = nullptr;
    }
    open(data.path());
    ASSERT_EQ(seam.shown.size(), 2u);
    EXPECT_EQ(seam.shown[0], dialog());
    // The read names the batch's mark, which is new each time.
    EXPECT_TRUE(seam.shown[1].starts_with(info(vocab::CPORGRESKA, vocab::CPORZACUVANINEPOZNATO +
                                                                      "disk I/O error Query is : END TRANSACTION\r\n"
                                                                      "access to FajloviVoCekanje.ID is prohibited "
                                                                      "Query is : SELECT ID FROM FajloviVoCekanje "
                                                                      "WHERE Oznaka = '")))
        << seam.shown[1];
    EXPECT_EQ(namesIn(trezor()), Texts());
    EXPECT_EQ(count("Nalozi"), "2");
    EXPECT_EQ(count("FajloviVoCekanje"), "1");

    seam.shown.clear();
    treasury::writeAwaitingFiles();
    EXPECT_EQ(seam.shown, Texts{earlier(vocab::CPORUSPEH, vocab::CPORFAJLZAPISANNA + target().string())});
    EXPECT_EQ(fileBytes(target()), fileOf('1'));
    EXPECT_EQ(count("FajloviVoCekanje"), "0");
}

// Each write is said as it came out. A file in place whose folder the disk
// did not sync (the reply of a network disk lost) is said with its path and
// the reason, and the batch's row stays until a later check finds the same
// bytes there; a file not written is said with the reason before the dialog
// asks again.
TEST_F(StoredBatch, EachWriteIsToldAsItCameOut) {
    using treasury::FileOutcome;
    const std::string path = target().string();
    const struct {
        const char* what;
        desktop::Written written;
        FileOutcome outcome;
        Texts shown;
        std::string rows;
    } cases[] = {
        {"in place and synced", {outcome::Failure(), true}, FileOutcome::written, {}, "0"},
        {"in place, its folder not synced", {outcome::Failure("Input/output error"), true}, FileOutcome::unconfirmed,
         {now(vocab::CPORFAJLIMENEPOTVRDENO + path + ": Input/output error\r\n" + vocab::CPORFAJLPROVERENPOVTORNO)},
         "1"},
        {"not written", {outcome::Failure("No space left on device"), false}, FileOutcome::notWritten,
         {now(vocab::CPORNEMOZESOCUVAFAJL + path + ": No space left on device\r\n" + vocab::CPORIZBERIMESTOFAJL)},
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run("DELETE FROM FajloviVoCekanje");
        const treasury::AwaitingFile batch{treasury::newBatchMark(), path, fileOf('1')};
        awaiting(batch);
        seam.shown.clear();
        EXPECT_EQ(treasury::toldWrite(db, batch, vocab::CPORNALOZIZACUVANIPODNESENI, c.written), c.outcome);
        EXPECT_EQ(seam.shown, c.shown);
        EXPECT_EQ(count("FajloviVoCekanje"), c.rows);
    }
    // The file found later where it was placed, with the same bytes: its row goes.
    fs::create_directory(trezor());
    std::ofstream(target(), std::ios::binary) << fileOf('1');
    seam.shown.clear();
    treasury::writeAwaitingFiles();
    EXPECT_EQ(seam.shown, Texts{earlier(vocab::CPORUSPEH, vocab::CPORFAJLVEKESTOI + path)});
    EXPECT_EQ(count("FajloviVoCekanje"), "0");
}

// A batch awaiting its file where another file stands now (another
// database's, one left by hand): that file stays as it is, and the dialog
// asks where the batch's goes. Files in the folder in any other form
// (set aside, marked unsent, of another institution) are never touched.
TEST_F(StoredBatch, AFileOfAnyoneElseIsLeftAsItIs) {
    fs::create_directory(trezor());
    const Texts others{"N0503241.ABC", "N0503241.ABC.задржан", "N0503242.ABC.непратен", "N0503243.XYZ"};
    for (const std::string& name : others) std::ofstream(trezor() / name) << "another database's " << name;
    awaiting(target().string(), fileOf('1'));
    seam.paths = {target('4').string(), target('5').string()};
    treasury::NAPRAVIFAJL(Mode::N, input);

    EXPECT_EQ(seam.dialogs.at(0).fileName, "N0503241.ABC");
    EXPECT_EQ(seam.dialogs.at(1).fileName, "N0503242.ABC");  // the names of the folder taken, no other
    EXPECT_EQ(seam.shown,
              (Texts{earlier(vocab::CPORGRESKA, vocab::CPORNEMOZESOCUVAFAJL + target().string() +
                                                    " веќе постои и не е заменет: ништо не е запишано.\r\n" +
                                                    vocab::CPORIZBERIMESTOFAJL),
                     dialog(), earlier(vocab::CPORUSPEH, vocab::CPORFAJLZAPISANNA + target('4').string()), dialog(),
                     success(), "preview|1"}));
    for (const std::string& name : others) EXPECT_EQ(fileBytes(trezor() / name), "another database's " + name);
    EXPECT_EQ(fileBytes(target('4')), fileOf('1'));
    EXPECT_EQ(fileBytes(target('5')), fileOf('2'));
    EXPECT_EQ(namesIn(trezor()).size(), others.size() + 2);
    EXPECT_EQ(count("FajloviVoCekanje"), "0");
}

// A batch whose folder is out of reach (a stick taken out) keeps its file's
// name from the day's proposal while it waits, and a cancel of its dialog
// lets the current file go on.
TEST_F(StoredBatch, TheAwaitedNameIsTakenWhereverItsFolderIs) {
    const fs::path stick = data.path() / "stick" / "N0503241.ABC";
    awaiting(stick.string(), "stored batch");
    seam.paths = {std::nullopt, target('2').string()};
    treasury::NAPRAVIFAJL(Mode::N, input);

    EXPECT_EQ(seam.dialogs.at(1).fileName, "N0503242.ABC");
    EXPECT_EQ(
        seam.shown,
        (Texts{earlier(vocab::CPORGRESKA, vocab::CPORNEMOZESOCUVAFAJL + stick.string() +
                                              ": No such file or directory\r\n" + vocab::CPORIZBERIMESTOFAJL),
               dialog(), earlier(vocab::CPORGRESKA, vocab::CPORFAJLNEDADEN + "\r\n" + vocab::CPORFAJLPONUDENPOVTORNO),
               dialog(), success(), "preview|1"}));
    EXPECT_EQ(namesIn(trezor()), Texts{"N0503242.ABC"});
    EXPECT_EQ(count("FajloviVoCekanje"), "1");
}

// The data folder moved with its database: the batch's recorded folder is no
// longer there, so the dialog proposes its name in the TREZOR of the data
// folder where it now is, and the path chosen is recorded before the file is
// written there.
TEST_F(StoredBatch, AfterTheDataFolderMovedTheBatchIsOfferedInItsNewTrezor) {
    const fs::path before = data.path() / "before", after = data.path() / "after";
    fs::create_directories(before / "TREZOR");
    open(before);
    run("CREATE TABLE Nalozi (Iznos NUMERIC)");
    awaiting((before / "TREZOR" / "N0503241.ABC").string(), fileOf('1'));
    sqlite3_close(db);
    db = nullptr;
    fs::rename(before, after);
    open(after);
    shell::app().CFOLDERNAINSTALACIJABAZA = after.string();
    const fs::path moved = after / "TREZOR" / "N0503241.ABC";
    seam.paths = {moved.string(), (after / "TREZOR" / "N0503242.ABC").string()};
    // The row's change of path, and whether the file stood there by then.
    struct Recorded {
        fs::path file;
        int changes = 0;
        bool fileThere = false;
    } recorded{moved};
    sqlite3_update_hook(
        db,
        [](void* r, int kind, const char*, const char* table, sqlite3_int64) {
            auto& at = *static_cast<Recorded*>(r);
            if (kind != SQLITE_UPDATE || std::string_view(table) != "FajloviVoCekanje") return;
            ++at.changes;
            at.fileThere = fs::exists(at.file);
        },
        &recorded);
    treasury::NAPRAVIFAJL(Mode::N, input);
    sqlite3_update_hook(db, nullptr, nullptr);

    EXPECT_EQ(seam.dialogs.at(0).folder, (after / "TREZOR" / "").string());
    EXPECT_EQ(seam.dialogs.at(0).fileName, "N0503241.ABC");
    EXPECT_EQ(seam.dialogs.at(1).fileName, "N0503242.ABC");
    EXPECT_EQ(fileBytes(moved), fileOf('1'));
    EXPECT_EQ(recorded.changes, 1);
    EXPECT_FALSE(recorded.fileThere);
    EXPECT_EQ(seam.shown.at(2), earlier(vocab::CPORUSPEH, vocab::CPORFAJLZAPISANNA + moved.string()));
    EXPECT_EQ(count("FajloviVoCekanje"), "0");
}

}  // namespace
