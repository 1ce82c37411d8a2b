/*
 * Reads the payroll program's employee table through the dBase reader and locates it on disk.
 * readPayroll opens the table and resolves each COLUMNS entry to a field index, checking its type.
 * It then reads the records in turn, converting dates with dbase::dateText and keeping character
 * fields only when every byte is printable ASCII, and finally stable-sorts by matRab. payrollFile
 * searches one folder for the table, and defaultPayrollFolder chooses the folder on a mounted
 * drive.
 */
#include "payments/payroll.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/dbase/table.h"
#include "shell/udfs.h"

namespace payments {

namespace {

// Ties a table field name and its expected dBase type to the Employment member it fills, through a
// pointer to member.
struct Column {
    const char* name;
    char type;  // 'C' character, 'D' date
    std::string Employment::*value;
};

// The order decides only which missing or mistyped field is reported first; values reach their
// members through the pointers.
const Column COLUMNS[] = {
    {"MAT_RAB", 'C', &Employment::matRab},   {"IME_RAB", 'C', &Employment::imeRab},
    {"PRZ_RAB", 'C', &Employment::przRab},   {"ADR_RAB", 'C', &Employment::adrRab},
    {"OPS_RAB", 'C', &Employment::opsRab},   {"KART_RAB", 'C', &Employment::kartRab},
    {"POC_RAB", 'D', &Employment::pocRab},   {"KRAJ_RAB", 'D', &Employment::krajRab},
};

// Records are named from 1: record index 0 is shown as 1.
std::string place(std::size_t record, const char* field) {
    return "Во датотеката за работниците, записот " + std::to_string(record + 1) + ", полето " + field;
}

// Accepts bytes 0x20 through 0x7E only; an empty field passes.
bool printableAscii(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string lower(std::string text) {
    // Passed through unsigned char, because tolower is undefined for the negative values of bytes
    // above 0x7F.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

outcome::Result<std::vector<Employment>> readPayroll(const std::string& path) {
    using outcome::Failure;
    const outcome::Result<dbase::Table> opened = dbase::Table::open(path);
    if (!opened.ok())
        return Failure("Датотеката за работниците не може да се отвори или е оштетена!\r\n" + path + ": " +
                       opened.failure().message());
    const dbase::Table& table = opened.value();
    // Each field index is resolved and checked once, before any record is read.
    int field[std::size(COLUMNS)];
    for (std::size_t c = 0; c < std::size(COLUMNS); ++c) {
        field[c] = table.fieldIndex(COLUMNS[c].name);
        if (field[c] < 0)
            return Failure(std::string("Во датотеката за работниците недостасува полето ") + COLUMNS[c].name + "!");
        if (table.fields()[static_cast<std::size_t>(field[c])].type != COLUMNS[c].type)
            return Failure(std::string("Во датотеката за работниците полето ") + COLUMNS[c].name +
                           (COLUMNS[c].type == 'D' ? " не е датум!" : " не е знаковно поле!"));
    }
    std::vector<Employment> records;
    // The header's count is not trusted for memory: a damaged one fails at
    // the first record the file does not hold.
    const auto count = static_cast<std::size_t>(table.recordCount());
    for (std::size_t r = 0; r < count; ++r) {
        // A record that cannot be read fails the whole read; nothing read before it is returned.
        const outcome::Result<dbase::Record> record = table.read(static_cast<int>(r));
        if (!record.ok())
            return Failure("Датотеката за работниците е оштетена: записот " + std::to_string(r + 1) +
                           " не може да се прочита!\r\n" + path + ": " + record.failure().message());
        Employment& e = records.emplace_back();
        for (std::size_t c = 0; c < std::size(COLUMNS); ++c) {
            const std::string& stored = record.value().values[static_cast<std::size_t>(field[c])];
            if (COLUMNS[c].type == 'D') {
                const auto date = dbase::dateText(stored);
                if (!date) return Failure(place(r, COLUMNS[c].name) + " не содржи важечки датум!");
                // Dates are stored as dateText gives them, the character fields unchanged with
                // their padding.
                e.*COLUMNS[c].value = *date;
            } else {
                if (!printableAscii(stored))
                    return Failure(place(r, COLUMNS[c].name) + " содржи знак што не е 7-битен ASCII знак!");
                e.*COLUMNS[c].value = stored;
            }
        }
    }
    // Stable, so records of one employee keep their file order; keys compare as raw bytes, blanks
    // included.
    std::stable_sort(records.begin(), records.end(),
                     [](const Employment& a, const Employment& b) { return a.matRab < b.matRab; });
    return records;
}

outcome::Result<std::string> payrollFile(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> found;
    // Stepped with the error code: a folder that fails while it is read ends the search.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Its own error code, so an entry whose kind cannot be learned is skipped instead of
        // ending the search.
        std::error_code notAFile;
        if (lower(name) == "radnik.dbf" && it->is_regular_file(notAFile)) found.push_back(name);
    }
    // A folder that is not there holds no table; one that is there and cannot be read says why.
    if (error && error != std::errc::no_such_file_or_directory)
        return outcome::Failure("Фолдерот не може да се прочита: " + folder + ": " + std::strerror(error.value()));
    if (found.empty()) return std::string();
    // Sorted so the choice does not depend on listing order: "Radnik.dbf" when present, else the
    // first name in byte order, as "RADNIK.DBF" before "radnik.dbf".
    std::sort(found.begin(), found.end());
    const auto exact = std::find(found.begin(), found.end(), "Radnik.dbf");
    return shell::FOLDERSOSLASH(folder) + (exact != found.end() ? *exact : found.front());
}

std::string defaultPayrollFolder(const std::string& drives) {
    // With "/mnt", the folders /mnt/d and then /mnt/e are tried; c: is returned without checking
    // that it is there.
    for (const char* drive : {"d", "e"})
        if (shell::IMAFOLDER(shell::FOLDERSOSLASH(drives) + drive)) return shell::FOLDERSOSLASH(drives) + drive + "/Rudan";
    return shell::FOLDERSOSLASH(drives) + "c/Rudan";
}

}  // namespace payments
