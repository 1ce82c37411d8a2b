#include "shell/sql_calls.h"

#include <sqlite3.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/fault/fault.h"
#include "shell/database_file.h"
#include "shell/sql_text.h"

namespace shell {

namespace {

const outcome::Failure noConnection("Database Connection Error!");

std::string upperTrimmed(const char* s) {
    std::string out;
    for (; s && *s; ++s)
        if (*s != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
    return out;
}

// A column declared DATE or DATETIME holds "yyyy-mm-dd..."; the system keeps
// dates as "yyyymmdd", and a text that is no valid date gives the empty date.
std::string dateValue(std::string_view v) {
    if (v.size() < 10 || v[4] != '-' || v[7] != '-') return {};
    const std::string d = std::string(v.substr(0, 4)) + std::string(v.substr(5, 2)) + std::string(v.substr(8, 2));
    for (char c : d)
        if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    const int month = std::stoi(d.substr(4, 2)), day = std::stoi(d.substr(6, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? d : std::string();
}

// Whether `text` holds no statement: nothing, blanks, comments, semicolons.
bool onlyBlanksOrComments(sqlite3* db, std::string_view text) {
    while (!text.empty()) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &stmt, &tail) != SQLITE_OK || stmt) {
            sqlite3_finalize(stmt);
            return false;
        }
        if (tail == text.data()) return false;
        text.remove_prefix(static_cast<std::size_t>(tail - text.data()));
    }
    return true;
}

// The query's rows into `rows`; with `eachRow`, each row is handed to it as
// soon as it is read and then dropped, so that only one is ever held.
outcome::Failure readInto(sqlite3* db, std::string_view sql, const RowVisitor* eachRow, ui::TextTable& rows) {
    if (!db) return noConnection;
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail) != SQLITE_OK)
        return lastError(db, sql);
    // One statement a call: a second one in the text can only have come in
    // with a value spliced in unquoted, and must never run.
    if (!onlyBlanksOrComments(db, std::string_view(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail)))) {
        sqlite3_finalize(stmt);
        fault::raise("A query holds more than one statement: " + std::string(sql));
    }
    if (!stmt) return {};  // only blanks or a comment
    const int columns = sqlite3_column_count(stmt);
    if (columns > 0) rows = ui::TextTable(static_cast<std::size_t>(columns));
    std::vector<bool> isDate(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const std::string type = upperTrimmed(sqlite3_column_decltype(stmt, c));
        isDate[static_cast<std::size_t>(c)] = type == "DATE" || type == "DATETIME";
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rows.beginRow();
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            const std::string_view v = text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)))
                                            : std::string_view();
            if (isDate[static_cast<std::size_t>(c)]) rows.appendCell(dateValue(v));
            else rows.appendCell(v);
        }
        rows.endRow();
        if (eachRow) {
            (*eachRow)(rows);
            rows.clear();
        }
    }
    outcome::Failure failure;
    if (rc != SQLITE_DONE) failure = lastError(db, sql);
    sqlite3_finalize(stmt);
    return failure;
}

}  // namespace

outcome::Failure lastError(sqlite3* db, std::string_view sql) {
    using Kind = outcome::Failure::Kind;
    const int code = sqlite3_errcode(db) & 0xFF;
    // A database opened for reading only refuses every change the same way.
    if (code == SQLITE_READONLY) return outcome::Failure(readOnlyDatabase, Kind::readOnly);
    const Kind kind = code == SQLITE_BUSY || code == SQLITE_LOCKED ? Kind::busy : Kind::other;
    return outcome::Failure(std::string(sqlite3_errmsg(db)) + " Query is : " + std::string(sql), kind);
}

outcome::Result<bool> findTable(sqlite3* db, std::string_view table) {
    outcome::Result<ui::TextTable> found =
        read(db, "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = " + quoted(table) +
                     " COLLATE NOCASE");
    if (!found.ok()) return found.failure();
    return !found.value().empty();
}

outcome::Result<ui::TextTable> read(sqlite3* db, std::string_view sql) {
    ui::TextTable rows;
    outcome::Failure failure = readInto(db, sql, nullptr, rows);
    if (failure.failed()) return failure;
    return rows;
}

outcome::Failure read(sqlite3* db, std::string_view sql, const RowVisitor& eachRow) {
    ui::TextTable row;
    return readInto(db, sql, &eachRow, row);
}

outcome::Failure exec(sqlite3* db, std::string_view statements) {
    if (!db) return noConnection;
    const std::string text(statements);
    if (sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return lastError(db, statements);
    return {};
}

}  // namespace shell
