#pragma once
// One statement prepared once and run many times with other values, as the
// inserts of a long transfer are: SQLite reads its text only once. It shows
// nothing: a failure is SQLite's message and the statement, here with the
// values it ran with (unless they make it too long to read), which the
// transaction it runs in shows once it has rolled back (shell::Transaction).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/failure.h"
#include "platform/text/text_table.h"

struct sqlite3;
struct sqlite3_stmt;

namespace shell {

class Statement {
public:
    // A text SQLite refuses leaves the statement not ready, holding why; each run then fails with it.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Runs the statement once with `values` bound as texts to ?1, ?2, ...
    [[nodiscard]] outcome::Failure run(std::initializer_list<std::string_view> values);
    // The same with the cells of one row of `rows` as the values, then the
    // values of `after`, the same for every row.
    [[nodiscard]] outcome::Failure run(const ui::TextTable& rows, std::size_t row,
                                       const std::vector<std::string>& after = {});

private:
    void bind(int at, std::string_view value);
    outcome::Failure step();

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    outcome::Failure refused_;  // why SQLite refused the text
};

}  // namespace shell
