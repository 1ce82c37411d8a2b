/*
 * Keeps the FajloviVoCekanje rows, each holding a batch's target path, its file bytes and its
 * mark. Every read goes through rows, which first checks that the table exists, so a database that
 * never stored a batch reads as empty. Writes address a row by its mark.
 */
#include "treasury/awaiting_files.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "shell/sql1.h"
#include "shell/statement.h"

namespace treasury {

namespace {

const std::string table = "FajloviVoCekanje";

// The rows of `columns` (those `where` picks), in the order stored; none
// while the table was never made.
outcome::Result<ui::TextTable> rows(sqlite3* db, const std::string& columns, const std::string& where = "") {
    // The table is checked first so that an absent table is not an SQL failure. `where` must begin
    // with a blank, as ofMark's does.
    const outcome::Result<bool> made = shell::findTable(db, table);
    if (!made.ok()) return made.failure();
    if (!made.value()) return ui::TextTable();
    return shell::read(db, "SELECT " + columns + " FROM " + table + where + " ORDER BY ID");
}

std::string ofMark(const std::string& mark) { return " WHERE Oznaka = " + shell::quoted(mark); }

}  // namespace

std::string awaitingFilesCreate() {
    return "CREATE TABLE IF NOT EXISTS " + table +
           " (ID INTEGER PRIMARY KEY, Pateka TEXT NOT NULL, Sodrzina BLOB NOT NULL, Oznaka TEXT NOT NULL UNIQUE)";
}

std::string newBatchMark() {
    std::random_device random;
    std::string mark;
    for (int i = 0; i < 4; ++i) {
        char piece[9];
        // Each piece is eight hex digits of one draw, with room left for the terminator. Four
        // pieces give 32 digits, and the column's UNIQUE constraint refuses a repeat on insert.
        std::snprintf(piece, sizeof piece, "%08x", random());
        mark += piece;
    }
    return mark;
}

bool storeAwaitingFile(shell::Transaction& transaction, sqlite3* db, const AwaitingFile& file) {
    // The table is made before the INSERT is prepared, because preparing against a missing table
    // fails.
    if (!transaction.run(awaitingFilesCreate())) return false;
    shell::Statement insert(db,
                            "INSERT INTO " + table + " (Pateka, Sodrzina, Oznaka) VALUES (?1, CAST(?2 AS BLOB), ?3)");
    return transaction.run(insert, {file.path, file.bytes, file.mark});
}

outcome::Result<bool> awaitingFileStored(sqlite3* db, const std::string& mark) {
    const outcome::Result<ui::TextTable> found = rows(db, "ID", ofMark(mark));
    if (!found.ok()) return found.failure();
    // Any row with the mark counts; UNIQUE allows at most one.
    return found.value().rows() > 0;
}

outcome::Result<std::vector<AwaitingFile>> awaitingFiles(sqlite3* db) {
    const outcome::Result<ui::TextTable> found = rows(db, "Oznaka, Pateka, Sodrzina");
    if (!found.ok()) return found.failure();
    std::vector<AwaitingFile> files;
    for (std::size_t r = 0; r < found.value().rows(); ++r)
        files.push_back({found.value().at(r, 0), found.value().at(r, 1), found.value().at(r, 2)});
    return files;
}

outcome::Result<std::vector<std::string>> awaitingNames(sqlite3* db) {
    const outcome::Result<ui::TextTable> found = rows(db, "Pateka");
    if (!found.ok()) return found.failure();
    std::vector<std::string> names;
    for (std::size_t r = 0; r < found.value().rows(); ++r)
        names.push_back(std::filesystem::path(found.value().at(r, 0)).filename().string());
    return names;
}

outcome::Failure moveAwaitingFile(sqlite3* db, const std::string& mark, const std::string& path) {
    return shell::exec(db, "UPDATE " + table + " SET Pateka = " + shell::quoted(path) + ofMark(mark));
}

outcome::Failure dropAwaitingFile(sqlite3* db, const std::string& mark) {
    return shell::exec(db, "DELETE FROM " + table + ofMark(mark));
}

}  // namespace treasury
