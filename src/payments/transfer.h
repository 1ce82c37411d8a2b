#pragma once
// The employee transfer: every recipient, recipient giro account and payment
// item replaced, in one transaction, by one of each for every employee of
// the payroll table who worked more than half of the year.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "payments/payroll.h"
#include "platform/failure/failure.h"

struct sqlite3;

namespace payments {

// What every new payment item gets: the typed amounts (whole denars) and the
// payer giro account it is paid from.
struct TransferItem {
    std::int64_t bruto = 0, danok = 0, neto = 0;
    std::string payerAccountId;
};

// The ID of the first row of `table` whose `column` equals `value`; empty
// when there is none; SQLite's message when the rows could not be read.
outcome::Result<std::string> NAJDICID(sqlite3* db, const std::string& table, const std::string& column,
                                      const std::string& value);
// The municipality IDs by code, as NAJDICID finds them, read once for a whole
// transfer; none when the database has no municipalities.
outcome::Result<std::unordered_map<std::string, std::string>> municipalityIds(sqlite3* db);

// The code-table rows every new item names (revenue type 28, sub-revenue 49,
// calculation type 1, payment type 1) and the chosen payer account: fails
// naming the first one the database lacks, or, when they could not be read,
// with a told failure once SQLite's reason has been shown here. No operation
// creates them.
[[nodiscard]] outcome::Failure missingFixedRow(sqlite3* db, const std::string& payerAccountId);

// Empties Transakcii, PrimaciZiroSmetki and Primaci and fills them from the
// payroll records (in MAT_RAB order), counting days in `year`, ending with
// "COMMIT;". Any failure rolls everything back after its message (a failed
// commit with one of the transfer's own beside SQLite's); success shows
// "Префрлањето успешно!". Records without an employee who worked more than
// half the year change nothing: refused with a message before the tables are
// touched. Returns whether it was committed.
bool PREFRLI(sqlite3* db, const std::vector<Employment>& records, const TransferItem& item, int year);

}  // namespace payments
