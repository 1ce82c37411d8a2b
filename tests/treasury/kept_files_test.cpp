// The records of files set aside before their orders' commit: a file is named
// as the one to send only when its record was committed with its orders;
// every other set-aside file holds payments never stored and is renamed so
// that it is never sent.
#include "treasury/kept_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/desktop/files.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/failure_text.h"
#include "support/file_bytes.h"
#include "support/kept_records_denied.h"
#include "support/memory_database.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

const std::string records = "ZadrzaniFajlovi";
// Two records of a treasury file: what a set-aside file holds.
const std::string twoRecords = "1OBMTRZ202612111000002+000000000010000,00\r\n2000001\r\n2000002\r\n";

class KeptFiles : public ::testing::Test {
protected:
    void SetUp() override { db.run("CREATE TABLE Orders (Amount TEXT)"); }

    std::string path(const std::string& name) const { return (folder.path() / name).string(); }
    std::string trezor() const { return folder.path().string() + "/"; }
    std::string setAside(const std::string& name) const {
        std::ofstream(path(name), std::ios::binary) << twoRecords;
        return path(name);
    }
    Texts files() const {
        Texts names;
        for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string recorded() const {
        if (!shell::tableExists(db, records)) return "(no table)";
        return shell::SQL(db, "SELECT coalesce(group_concat(Ime, ' '), '') FROM (SELECT Ime FROM " + records +
                                  " ORDER BY Ime)").value()
            .at(0, 0);
    }
    // Stores two orders and records the file set aside for them in one
    // transaction, committed or not (the program ended before the commit);
    // the set-aside file's path.
    std::string storedWithItsFile(bool committed) {
        EXPECT_TRUE(treasury::makeKeptRecords(db));
        shell::Transaction transaction(db);
        EXPECT_TRUE(transaction.run("INSERT INTO Orders VALUES ('7500.00'), ('2500.00')"));
        const std::string kept = setAside("N1012261.OBM.задржан");
        EXPECT_TRUE(treasury::recordKept(transaction, kept, trezor()));
        if (committed) {
            EXPECT_TRUE(transaction.commit());
        }
        return kept;
    }
    Texts settle() const {
        const treasury::Settled settled = treasury::settleKeptFiles(db, trezor());
        EXPECT_TRUE(settled.writeMayStart);
        return settled.told;
    }
    std::string orders() const { return shell::SQL(db, "SELECT count(*) FROM Orders").value().at(0, 0); }

    testing_support::MemoryDatabase db;
    testing_support::RecordingInteraction ui;
    testing_support::TempFolder folder;
};

std::string notStored(const std::string& kept, const std::string& renamed) {
    return vocab::CPORZADRZANNEZACUVAN + kept + "\r\n" + vocab::CPORNOVOIME + renamed;
}

// What the folder and the records hold before a write into the folder, and
// what settling makes of them.
TEST_F(KeptFiles, OnlyAFileRecordedWithItsOrdersIsNamedAsTheOneToSend) {
    const std::string kept = "N1012261.OBM.задржан", other = "N1012262.OBM.задржан";
    struct Case {
        const char* what;
        bool table;
        Texts records;
        Texts keptFiles;
        Texts filesAfter;
        std::string recordsAfter;
        // What the user is told: "send" or "unsent" and the file, in order.
        Texts told;
    } cases[] = {
        // The end of a run whose table and orders both went with the kill:
        // the file holds payments never stored.
        {"no table", false, {}, {kept}, {"N1012261.OBM.непратен"}, "(no table)", {"unsent " + kept}},
        {"no table, no file", false, {}, {}, {}, "(no table)", {}},
        {"no record", true, {}, {kept}, {"N1012261.OBM.непратен"}, "", {"unsent " + kept}},
        {"its record", true, {kept}, {kept}, {kept}, kept, {"send " + kept}},
        {"a record of another file",
         true,
         {other},
         {kept},
         {"N1012261.OBM.непратен"},
         "",
         {"unsent " + kept}},
        {"one recorded, one not",
         true,
         {kept},
         {kept, other},
         {kept, "N1012262.OBM.непратен"},
         kept,
         {"send " + kept, "unsent " + other}},
        {"a record of a file gone", true, {kept}, {}, {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.startOver();
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        if (c.table) {
            ASSERT_TRUE(treasury::makeKeptRecords(db));
            for (const std::string& name : c.records)
                db.run("INSERT INTO " + records + " VALUES (" + shell::quoted(name) + ")");
        }
        for (const std::string& name : c.keptFiles) setAside(name);

        Texts expected, sends;
        for (const std::string& said : c.told) {
            const std::string name = said.substr(said.find(' ') + 1);
            const std::string unsent = name.substr(0, name.find(".задржан")) + ".непратен";
            if (said.starts_with("send")) sends.push_back(vocab::CPORZADRZANZAPRAKJANJE + path(name));
            expected.push_back(said.starts_with("send") ? sends.back() : notStored(path(name), path(unsent)));
        }
        EXPECT_EQ(settle(), expected);
        EXPECT_EQ(files(), c.filesAfter);
        EXPECT_EQ(recorded(), c.recordsAfter);
        EXPECT_TRUE(ui.shown.empty());
        // Renamed, a file is settled for good; a recorded one is named again every time.
        EXPECT_EQ(settle(), sends);
    }
}

// The program ends after the file was set aside and before the orders'
// commit: the transaction that stored them and recorded the file is never
// committed. The next write renames the file and never names it to send.
TEST_F(KeptFiles, AFileSetAsideBeforeACommitThatNeverCameIsNotSent) {
    const std::string kept = storedWithItsFile(false);
    EXPECT_EQ(orders(), "0");
    EXPECT_EQ(recorded(), "");
    EXPECT_EQ(settle(), Texts{notStored(kept, path("N1012261.OBM.непратен"))});
    EXPECT_EQ(files(), Texts{"N1012261.OBM.непратен"});
    EXPECT_EQ(testing_support::fileBytes(path("N1012261.OBM.непратен")), twoRecords);
    EXPECT_EQ(settle(), Texts());
}

// The ordinary path: the orders committed with the record, the file named to
// send until it is in place, then the record goes.
TEST_F(KeptFiles, AFileCommittedWithItsOrdersIsNamedToSendUntilItIsInPlace) {
    const std::string kept = storedWithItsFile(true);
    EXPECT_EQ(orders(), "2");
    EXPECT_EQ(recorded(), "N1012261.OBM.задржан");
    EXPECT_EQ(settle(), Texts{vocab::CPORZADRZANZAPRAKJANJE + kept});
    fs::rename(kept, path("N1012261.OBM"));
    treasury::forgetKept(db, kept, trezor());
    EXPECT_EQ(recorded(), "");
    EXPECT_EQ(settle(), Texts());
    EXPECT_EQ(files(), Texts{"N1012261.OBM"});
}

// The table cannot be made (denied here, as a disk that fails its journal
// would): SQLite's reason is shown and the caller stores and sets aside
// nothing; making it again once it can succeeds.
TEST_F(KeptFiles, RecordsThatCannotBeMadeAreSaidWithSQLitesReason) {
    {
        const testing_support::KeptRecordsDenied denied(db);
        EXPECT_FALSE(treasury::makeKeptRecords(db));
    }
    EXPECT_EQ(ui.shown, Texts{"stop||not authorized Query is : CREATE TABLE IF NOT EXISTS ZadrzaniFajlovi (Ime TEXT "
                              "NOT NULL PRIMARY KEY)"});
    EXPECT_EQ(recorded(), "(no table)");
    EXPECT_TRUE(treasury::makeKeptRecords(db));
    EXPECT_EQ(recorded(), "");
}

// A file set aside in a folder the user chose (a stick): the folder is
// recorded before the file is set aside there, and the file's record keeps
// its path, so that it is checked there as in TREZOR: named to send while its
// record stands, renamed when it has none, and while the stick is out its
// folder is named and every record stays.
TEST_F(KeptFiles, FilesSetAsideInAnotherFolderAreCheckedWhereTheyAre) {
    testing_support::TempFolder stick;
    const std::string there = fs::weakly_canonical(stick.path()).string();
    ASSERT_TRUE(treasury::makeKeptRecords(db));
    EXPECT_EQ(treasury::recordFolder(db, there + "/", trezor()).value(), Texts());
    const std::string stored = there + "/N1012261.OBM.задржан", unstored = there + "/N1012262.OBM.задржан";
    {
        shell::Transaction transaction(db);
        std::ofstream(stored, std::ios::binary) << twoRecords;
        EXPECT_TRUE(treasury::recordKept(transaction, stored, trezor()));
        EXPECT_TRUE(transaction.commit());
    }
    std::ofstream(unstored, std::ios::binary) << twoRecords;  // its commit never came
    EXPECT_EQ(recorded(), stored);
    const std::string send = vocab::CPORZADRZANZAPRAKJANJE + stored;
    EXPECT_EQ(settle(), (Texts{send, notStored(unstored, there + "/N1012262.OBM.непратен")}));
    EXPECT_EQ(recorded(), stored);

    // The stick is out: named, and nothing is dropped or renamed.
    const fs::path out = stick.path().string() + "-out";
    fs::rename(stick.path(), out);
    EXPECT_EQ(settle(), Texts{vocab::CPORZADRZANFOLDERNEDOSTAPEN + there});
    EXPECT_EQ(recorded(), stored);
    fs::rename(out, stick.path());
    EXPECT_EQ(settle(), Texts{send});

    // Sent and moved away by the user: its record goes, and the folder is no longer looked at.
    fs::remove(stored);
    EXPECT_EQ(settle(), Texts());
    EXPECT_EQ(recorded(), "");
    fs::remove_all(stick.path());
    EXPECT_EQ(settle(), Texts());
}

// A folder recorded before a file was set aside there, the program ended
// before the orders' commit, and the stick taken out: the folder is named
// until it is back; then the file is renamed, and the folder's record goes.
TEST_F(KeptFiles, ARecordedFolderIsLookedIntoUntilItHoldsNoUnstoredFile) {
    testing_support::TempFolder stick;
    const std::string there = fs::weakly_canonical(stick.path()).string();
    ASSERT_TRUE(treasury::makeKeptRecords(db));
    ASSERT_TRUE(treasury::recordFolder(db, there, trezor()).ok());
    const std::string unstored = there + "/N1012261.OBM.задржан";
    std::ofstream(unstored, std::ios::binary) << twoRecords;
    const fs::path out = stick.path().string() + "-out";
    fs::rename(stick.path(), out);
    EXPECT_EQ(settle(), Texts{vocab::CPORZADRZANFOLDERNEDOSTAPEN + there});
    EXPECT_EQ(settle(), Texts{vocab::CPORZADRZANFOLDERNEDOSTAPEN + there});
    fs::rename(out, stick.path());
    EXPECT_EQ(settle(), Texts{notStored(unstored, there + "/N1012261.OBM.непратен")});
    EXPECT_EQ(shell::SQL(db, "SELECT count(*) FROM ZadrzaniFolderi").value().at(0, 0), "0");
    fs::remove_all(stick.path());
    EXPECT_EQ(settle(), Texts());
}

// The user moved a recorded file out of TREZOR by hand, and its record
// cannot be dropped (the disk fails it; denied here): the write stops with
// SQLite's reason. Its name is never taken by a later file set aside, so that
// such a file, whose commit may never come, is never named as the one to send.
TEST_F(KeptFiles, ARecordThatCannotBeDroppedStopsTheWriteAndKeepsItsName) {
    ASSERT_TRUE(treasury::makeKeptRecords(db));
    const std::string moved = "N1012261.OBM.задржан";
    db.run("INSERT INTO " + records + " VALUES (" + shell::quoted(moved) + ")");
    {
        const testing_support::KeptRecordsDenied denied(db, SQLITE_DELETE);
        const treasury::Settled settled = treasury::settleKeptFiles(db, trezor());
        EXPECT_FALSE(settled.writeMayStart);
        EXPECT_EQ(settled.told, Texts{vocab::CPORZAPISIZADRZANINEISCISTENI + "not authorized Query is : DELETE FROM " +
                                      records + " WHERE Ime IN ('" + moved + "')"});
    }
    EXPECT_EQ(recorded(), moved);

    // Were a file set aside now, the recorded name is not for it.
    const outcome::Result<Texts> reserved = treasury::recordFolder(db, trezor(), trezor());
    ASSERT_TRUE(reserved.ok());
    EXPECT_EQ(reserved.value(), Texts{moved});
    desktop::FileWriter file(path("N1012261.OBM"));
    ASSERT_TRUE(file.write(twoRecords));
    ASSERT_EQ(testing_support::said(file.setAside(reserved.value())), "");
    const std::string kept = file.keep();
    EXPECT_EQ(kept, path("N1012261.OBM.задржан-2"));

    // Its commit never came: the next settling renames it and drops the old record.
    EXPECT_EQ(settle(), Texts{notStored(kept, path("N1012261.OBM.непратен"))});
    EXPECT_EQ(recorded(), "");
}

// A read that fails decides nothing: no record dropped, no file renamed, and
// the write does not start; once the folder reads again, a recorded file is
// named as the one to send, never renamed as unstored.
TEST_F(KeptFiles, AReadThatFailsDecidesNothing) {
    ASSERT_TRUE(treasury::makeKeptRecords(db));
    const std::string stored = "N1012261.OBM.задржан", unstored = "N1012262.OBM.задржан";
    db.run("INSERT INTO " + records + " VALUES (" + shell::quoted(stored) + ")");
    setAside(stored);
    setAside(unstored);
    {
        const testing_support::KeptRecordsDenied denied(db, SQLITE_READ);
        const treasury::Settled settled = treasury::settleKeptFiles(db, trezor());
        EXPECT_FALSE(settled.writeMayStart);
        EXPECT_EQ(settled.told, Texts{vocab::CPORZAPISIZADRZANINECITLIVI + "access to " + records +
                                      ".Ime is prohibited Query is : SELECT Ime FROM " + records});
    }
    EXPECT_EQ(files(), (Texts{stored, unstored}));
    EXPECT_EQ(recorded(), stored);

    // TREZOR as a link that leads nowhere it can be read.
    testing_support::TempFolder data;
    const fs::path link = data.path() / "TREZOR";
    fs::create_symlink("TREZOR", link);
    db.run("DELETE FROM " + records);
    db.run("INSERT INTO " + records + " VALUES (" + shell::quoted(stored) + ")");
    const treasury::Settled settled = treasury::settleKeptFiles(db, link.string() + "/");
    EXPECT_FALSE(settled.writeMayStart);
    EXPECT_EQ(settled.told, Texts{vocab::CPORFOLDERNECITLIV + link.string() + ": Too many levels of symbolic links"});
    EXPECT_EQ(recorded(), stored);
    fs::remove(link);
    fs::create_symlink(fs::weakly_canonical(folder.path()), link);
    const std::string there = fs::weakly_canonical(folder.path()).string();
    EXPECT_EQ(treasury::settleKeptFiles(db, link.string() + "/").told,
              (Texts{vocab::CPORZADRZANZAPRAKJANJE + there + "/" + stored,
                     notStored(there + "/" + unstored, there + "/N1012262.OBM.непратен")}));
    EXPECT_EQ(recorded(), stored);
}

}  // namespace
