// The payroll table read whole and checked: stable MAT_RAB order, bytes as
// stored, deleted records kept, and every kind of unusable table refused with
// the record and field named.
#include "payments/payroll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/dbf_fixture.h"
#include "support/temp_folder.h"

namespace {

using payments::readPayroll;
using testing_support::DbfRecord;
using testing_support::payrollFields;
using testing_support::writeDbf;

// Builds one record with its values in the payroll fields' order: MAT_RAB, IME_RAB, PRZ_RAB,
// ADR_RAB, OPS_RAB, KART_RAB, POC_RAB, KRAJ_RAB. The start date defaults to 2020-01-01 and the end
// date to none.
DbfRecord employee(const std::string& mat, const std::string& ime, const std::string& poc = "20200101",
                   const std::string& kraj = "") {
    // The address starts with a blank so that tests can see leading blanks kept on reading.
    return {{mat, ime, "Petrovski", " Ilindenska 5", "017", "300000000211222", poc, kraj}};
}

// Each test gets a fresh temporary folder, so tables and files from one test never meet another.
class Payroll : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // Initialized from folder, so it has to stay declared after it. TableFileInAnyCase depends on
    // this exact file name.
    const std::string path = folder.file("Radnik.dbf");
};

// Records are written out of order on purpose. Reading sorts them by MAT_RAB and keeps the two
// records with equal MAT_RAB in file order, Prv before Tret.
TEST_F(Payroll, StableOrderByMatRabWithBytesAsStored) {
    DbfRecord deleted = employee("0202990450002", "Vtor");
    // The deleted flag is set, yet the record is still expected among the four that are read.
    deleted.deleted = true;
    ASSERT_TRUE(writeDbf(path, payrollFields(),
                         {employee("0303990450003", "Prv", "20260101", "20260331"), deleted,
                          employee("0101990450001", "Ana"), employee("0303990450003", "Tret", "20260501")}));
    const auto payroll = readPayroll(path);
    ASSERT_TRUE(payroll.ok()) << payroll.failure().message();
    const auto& records = payroll.value();
    ASSERT_EQ(records.size(), 4u);
    std::vector<std::string> order;
    for (const auto& e : records) order.push_back(e.matRab + " " + e.imeRab);
    // Names come back padded with blanks to the field's width, exactly as stored and never
    // trimmed.
    EXPECT_EQ(order, (std::vector<std::string>{"0101990450001 Ana            ", "0202990450002 Vtor           ",
                                               "0303990450003 Prv            ", "0303990450003 Tret           "}));
    // After sorting, index 2 is Prv, the first record written, so its fields are checked one by
    // one.
    const auto& first = records[2];
    EXPECT_EQ(first.przRab, "Petrovski           ");
    EXPECT_EQ(first.adrRab, " Ilindenska 5                 ");
    EXPECT_EQ(first.opsRab, "017");
    EXPECT_EQ(first.kartRab, "300000000211222");
    EXPECT_EQ(first.pocRab, "20260101");
    EXPECT_EQ(first.krajRab, "20260331");
    // An end date written empty reads back as an empty string, while the text fields above keep
    // their padding.
    EXPECT_EQ(records[3].krajRab, "");
}

// Each case writes a table that is unusable in one way. The refusal must name the record, counted
// from 1, and the field.
TEST_F(Payroll, UnusableTablesAreRefused) {
    auto fields = payrollFields();
    // Returns a copy of the payroll fields without the field of the given name, so the table lacks
    // exactly that one column.
    const auto without = [&](const char* name) {
        auto f = fields;
        std::erase_if(f, [&](const auto& field) { return field.name == name; });
        return f;
    };
    auto charDate = fields;
    // Index 6 is POC_RAB, here declared as text instead of a date.
    charDate[6].type = 'C';
    const struct {
        const char* what;
        std::vector<testing_support::DbfField> fields;
        std::vector<DbfRecord> records;
        std::string refusal;
    } cases[] = {
        {"no KART_RAB", without("KART_RAB"), {}, "Во датотеката за работниците недостасува полето KART_RAB!"},
        {"POC_RAB as text", charDate, {}, "Во датотеката за работниците полето POC_RAB не е датум!"},
        {"a byte above 7 bits",
         fields,
         {employee("1", "Ana"), employee("2", "Mar\xE9")},
         "Во датотеката за работниците, записот 2, полето IME_RAB содржи знак што не е 7-битен ASCII знак!"},
        {"a control byte",
         fields,
         {{{"1", "Ana", "P", "Adresa\t1", "017", "1", "20200101", ""}}},
         "Во датотеката за работниците, записот 1, полето ADR_RAB содржи знак што не е 7-битен ASCII знак!"},
        {"a date that is no date",
         fields,
         {employee("1", "Ana"), employee("2", "Bor"), employee("3", "Cvet", "20260101", "20260230")},
         "Во датотеката за работниците, записот 3, полето KRAJ_RAB не содржи важечки датум!"},
    };
    // Every case rewrites the same path, so each read sees only that case's table.
    for (const auto& c : cases) {
        ASSERT_TRUE(writeDbf(path, c.fields, c.records)) << c.what;
        const auto payroll = readPayroll(path);
        EXPECT_EQ(payroll.failure().message(), c.refusal) << c.what;
        // Even when earlier records were good (records 1 and 2 in the date case), a refused table
        // yields no records at all.
        EXPECT_TRUE(payroll.value().empty()) << c.what;
    }
}

// Reads that fail at the file level expect the fixed opening text, then the path, then ": " and
// the reader's reason.
TEST_F(Payroll, AnUnreadableTableIsToldWithTheReadersReason) {
    ASSERT_TRUE(writeDbf(path, payrollFields(), {employee("1", "Ana"), employee("2", "Bor"), employee("3", "Cvet")}));
    std::string bytes;
    {
        // The block closes the stream before the file is rewritten below.
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string counted = bytes;
    // The table holds 3 records, so changing only the lowest byte to 2 leaves one record that the
    // header does not count.
    counted[4] = '\x02';  // the header's record count, lowest byte first
    const std::string unopened = "Датотеката за работниците не може да се отвори или е оштетена!\r\n";
    const struct {
        const char* what;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"cut inside the third record", bytes.substr(0, bytes.size() - 20),
         "заглавјето брои повеќе записи отколку што има во датотеката"},
        {"a count one short", counted, "во датотеката има записи што заглавјето не ги брои"},
        {"text, not a table", "MAT_RAB;IME_RAB\r\n1;Ana\r\n", "заглавјето не е на dBase табела"},
    };
    for (const auto& c : cases) {
        // The temporary stream truncates and writes the file, then closes at the end of the
        // statement, before the read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        const auto payroll = readPayroll(path);
        EXPECT_EQ(payroll.failure().message(), unopened + path + ": " + c.reason) << c.what;
        EXPECT_TRUE(payroll.value().empty()) << c.what;
    }
    // A missing file gets the same opening text, with the system's error text as the reason.
    EXPECT_EQ(readPayroll(folder.file("none.dbf")).failure().message(),
              unopened + folder.file("none.dbf") + ": No such file or directory");

    // Opened, but its second record's flag byte is neither blank nor '*'.
    std::string flagged = bytes;
    // The dBase header keeps its length in bytes 8–9, low byte first. For example, bytes 0x21 and
    // 0x01 give 33 + 256 = 289.
    const std::size_t headerLength = static_cast<unsigned char>(bytes[8]) + 256u * static_cast<unsigned char>(bytes[9]);
    const std::size_t recordLength = static_cast<unsigned char>(bytes[10]) + 256u * static_cast<unsigned char>(bytes[11]);
    // Records begin at headerLength, so headerLength + recordLength is the second record's first
    // byte, its deletion flag.
    flagged[headerLength + recordLength] = 'x';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << flagged;
    // This file opens, so the message differs from the ones above: it names record 2 as
    // unreadable, not the whole file.
    EXPECT_EQ(readPayroll(path).failure().message(),
              "Датотеката за работниците е оштетена: записот 2 не може да се прочита!\r\n" + path +
                  ": ознаката за избришан запис е оштетена");
}

TEST_F(Payroll, TableFileInAnyCase) {
    namespace fs = std::filesystem;
    // Finding the table must succeed in every case below. Only the returned name varies.
    const auto tableIn = [](const std::string& f) {
        const auto table = payments::payrollFile(f);
        EXPECT_TRUE(table.ok()) << table.failure().message();
        return table.value();
    };
    // An empty folder is no failure: it yields an empty name.
    EXPECT_EQ(tableIn(folder.path().string()), "");
    fs::create_directory(folder.file("radnik.dbf"));  // a folder of that name is no table
    EXPECT_EQ(tableIn(folder.path().string()), "");
    // The table is found whatever the case of its name.
    std::ofstream(folder.file("RADNIK.DBF")) << "x";
    EXPECT_EQ(tableIn(folder.path().string()), folder.file("RADNIK.DBF"));
    // With both RADNIK.DBF and Radnik.dbf present, the expected result is Radnik.dbf.
    std::ofstream(path) << "x";
    EXPECT_EQ(tableIn(folder.path().string()), path);
    // A folder that does not exist also gives an empty name and no failure.
    EXPECT_EQ(tableIn(folder.file("missing")), "");
}

// A folder that cannot be listed is a failure. Its message names the chosen folder and the
// system's reason, and the name stays empty.
TEST_F(Payroll, AFolderThatCannotBeReadIsNamedWithTheReason) {
    namespace fs = std::filesystem;
    // The link named loop points to loop itself, so resolving it never ends.
    fs::create_directory_symlink("loop", folder.file("loop"));
    // A single name component of 300 characters is longer than the system accepts.
    const std::string tooLong = folder.file(std::string(300, 'r'));
    const std::pair<std::string, std::string> cases[] = {
        {path, "Not a directory"},  // the table itself chosen as the folder
        {folder.file("loop"), "Too many levels of symbolic links"},
        {tooLong, "File name too long"},
    };
    // Written before the loop because the first case needs path to be an existing file.
    std::ofstream(path) << "x";
    for (const auto& [chosen, reason] : cases) {
        const auto table = payments::payrollFile(chosen);
        EXPECT_EQ(table.value(), "");
        EXPECT_EQ(table.failure().message(), "Фолдерот не може да се прочита: " + chosen + ": " + reason);
    }
}

// defaultPayrollFolder treats each subfolder of root as a drive and picks the first, in letter
// order, that holds something. It falls back to c when none does.
TEST(PayrollFolder, FirstDriveThatHoldsAnything) {
    namespace fs = std::filesystem;
    testing_support::TempFolder drives;
    const std::string root = drives.path().string();
    EXPECT_EQ(payments::defaultPayrollFolder(root), root + "/c/Rudan");
    fs::create_directories(drives.file("d"));  // mounted but empty
    fs::create_directories(drives.file("e/x"));
    // d exists but is empty, so it is skipped and e, which holds x, is chosen.
    EXPECT_EQ(payments::defaultPayrollFolder(root), root + "/e/Rudan");
    fs::create_directories(drives.file("d/x"));
    // Once d holds something it wins, because it comes before e.
    EXPECT_EQ(payments::defaultPayrollFolder(root), root + "/d/Rudan");
}

}  // namespace
