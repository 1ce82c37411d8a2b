// kasavel-transfer-bench: the employee transfer of 20,000 employees (24,000
// payroll records, every fifth employee with two periods), each figure beside
// a baseline measured in the same run.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <utility>

#include "payments/payroll.h"
#include "payments/transakcii_table.h"
#include "payments/transfer.h"
#include "registers/code_table_sql.h"
#include "registers/isplakjaci_sql.h"
#include "registers/primaci_sql.h"
#include "registers/revenue_sql.h"
#include "shell/sql1.h"
#include "support/dbf_fixture.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"
#include "setup_step.h"
#include "timing.h"

namespace {

using bench::best, bench::runs;

// Each employee gives one record and every fifth a second one, so the table holds 20,000 + 4,000 =
// 24,000 records.
constexpr int employees = 20000;

// The shared columns with the baseline's name widened to 34, so this file's longer baseline names
// line up.
void report(const char* what, double ms, const char* baseline, double baseMs) {
    bench::report(what, ms, baseline, baseMs, {.baseline = 34});
}

// Left-pads with zeros: digits(42, 5) gives "00042". n must have no more digits than width, as
// holds for every call here (at most 20,000 in 5 or 8 places).
std::string digits(int n, int width) {
    std::string s = std::to_string(n);
    return std::string(static_cast<std::size_t>(width) - s.size(), '0') + s;
}

// Employees in file order of their numbers reversed, so that the sort has work.
void writePayroll(const std::string& path) {
    // Records go out from employee 20,000 down to 1.
    std::vector<testing_support::DbfRecord> records;
    for (int i = employees; i > 0; --i) {
        // mat is a fixed prefix and the five-digit number, e.g. 0101990400042 for employee 42;
        // kart pads it to eight digits after 3000000, giving 15 characters.
        const std::string mat = "01019904" + digits(i, 5);
        const std::string kart = "3000000" + digits(i, 8);
        // When i % 3 is nonzero the seventh field is 20200101, otherwise 20260801: every employee
        // whose number divides by 3 gets the later date.
        records.push_back({{mat, "Petar", "Petrovski", "Ilindenska " + std::to_string(i), "017", kart,
                            i % 3 ? "20200101" : "20260801", ""}});
        // Every fifth employee gets a second record with the same mat and kart, shorter street
        // text, and the closed range 20250101 to 20260331.
        if (i % 5 == 0) records.push_back({{mat, "Petar", "Petrovski", "Ilindenska", "017", kart, "20250101", "20260331"}});
    }
    testing_support::writeDbf(path, testing_support::payrollFields(), records);
}

sqlite3* openDatabase(const std::string& file) {
    // The old file is deleted first, so every call starts from empty tables.
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // Payers, recipients, both code tables, revenue types, sub-revenues and Transakcii are created
    // before the rows that refer to them.
    std::vector<std::string> statements = registers::payerCreateStatements();
    for (const auto& s : registers::recipientCreateStatements()) statements.push_back(s);
    for (const char* table : {"TipoviKalkulacii", "TipoviPlacanja"}) statements.push_back(registers::codeTableCreate(table));
    statements.push_back(registers::revenueTypeCreate());
    statements.push_back(registers::subRevenueCreate());
    statements.push_back(payments::transakciiCreate());
    // Foreign keys on, then the rows the fixed inserts below refer to by ID: payer account 3,
    // revenue type 28, calculation and payment type 1.
    statements.push_back(
        "PRAGMA foreign_keys = ON;"
        "INSERT INTO Opstini VALUES (5, '017', 'Центар', 1);"
        "INSERT INTO Isplakjaci (ID, Naziv, Sediste, MaticenBroj, DanocenBroj, OpstiniID) VALUES (1, 'ООУ', 'Скопје', '1', '1', 5);"
        "INSERT INTO IsplakjaciZiroSmetki VALUES (3, 1, '300000000000001');"
        "INSERT INTO TipoviPrihodi (ID, Sifra, Opis) VALUES (28, '28', 'Приход');"
        "INSERT INTO Potprihodi (ID, Sifra, Opis, TipoviPrihodiID) VALUES (49, '049', 'Потприход', 28);"
        "INSERT INTO TipoviKalkulacii VALUES (1, '1', 'Бруто', 1);"
        "INSERT INTO TipoviPlacanja VALUES (1, '1', 'Сметка', 1);");
    // The statements run one by one in this order, each result passed to bench::must.
    for (const auto& s : statements) bench::must(shell::MISCSQL1(db, s));
    return db;
}

}  // namespace

int main() {
    testing_support::RecordingInteraction silent;
    const testing_support::TempFolder scratch;
    const std::filesystem::path& folder = scratch.path();
    const std::string table = (folder / "Radnik.dbf").string(), database = (folder / "Kasavel.db").string();
    writePayroll(table);

    // The table's size on disk is printed beside the employee count.
    std::printf("Employee transfer, %d employees (%ju bytes of payroll table), best of %d:\n", employees,
                static_cast<std::uintmax_t>(std::filesystem::file_size(table)), runs);
    std::vector<payments::Employment> records;
    // The last run's records stay in records and feed every transfer below.
    const double read = best([&] { records = std::move(payments::readPayroll(table).value()); });
    // The baseline only reads the same file into one string; the emptiness check gives the string
    // a use.
    const double bytes = best([&] {
        std::ifstream in(table, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), {}};
        if (all.empty()) std::puts("empty");
    });
    report("read, check and sort the table", read, "read the file's bytes", bytes);

    // One item for every employee: bruto 30000 less danok 2700 is neto 27300, paid from the
    // account with ID 3 that openDatabase creates.
    const payments::TransferItem item{.bruto = 30000, .danok = 2700, .neto = 27300, .payerAccountId = "3"};
    sqlite3* db = nullptr;
    // Runs before each timed step: closes the previous connection (sqlite3_close on the first,
    // null db does nothing) and rebuilds the database, so each run starts empty.
    const auto fresh = [&] {
        sqlite3_close(db);
        db = openDatabase(database);
    };
    // The whole transfer for year 2026, each run on a fresh database.
    const double transfer = best([&] { payments::PREFRLI(db, records, item, 2026); }, fresh);
    // The row count left by the last run is printed and is also how many rows the baseline
    // inserts.
    const std::string transferred(shell::SQL(db, "SELECT COUNT(*) FROM Transakcii").value().cell(0, 0));
    // The same number of rows inserted with fixed statements, without a lookup or a computed value.
    const double inserts = best(
        [&] {
            // All inserts of one run share one transaction, committed at the end.
            shell::Transaction t(db);
            // transferred is parsed again on every pass; its value stays the same throughout a
            // run.
            for (int i = 0; i < std::stoi(transferred); ++i) {
                // Each of the three inserts uses last_insert_rowid() from the one before: the
                // recipient's ID for its account, the account's ID for the transaction.
                bench::must(t.run("insert into Primaci (Ime, Prezime, Adresa, Mesto, OpstiniID, EMBG, DDVObvrznik, MaticenBroj) "
                      "values ('Петар', 'Петровски', 'Ilindenska', '', '5', '0101990400001', 0, '0000000');"));
                bench::must(t.run("insert into PrimaciZiroSmetki (PrimaciID, ZiroSmetka) values (last_insert_rowid(), '1');"));
                bench::must(t.run("insert into Transakcii (IznosBruto, IsplakjaciZiroSmetkiID, PrimaciZiroSmetkiID, "
                      "TipoviPrihodiID, TipoviKalkulaciiID, TipoviPlacanjaID) values (1, 3, last_insert_rowid(), 28, 1, 1);"));
            }
            bench::must(t.commit("COMMIT;"));
        },
        fresh);
    std::printf("  (%s employees transferred)\n", transferred.c_str());
    report("transfer (delete, insert, commit)", transfer, "the same rows, fixed statements", inserts);
    sqlite3_close(db);
    return 0;
}
