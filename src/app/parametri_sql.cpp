/*
 * Builds and runs the SQL for the Parametri row that holds the treasury parameters, and moves them
 * between that row, the TreasuryParameters struct and the application state. COLUMNS, literals,
 * PARAMETRISELECT, parametersOfRow, parametersOf and setParameters all keep the same ten-field
 * order as TreasuryParameters' members, so a parameter added or moved must be placed alike in
 * each. loadParameters runs at start-up, creating the table on a writable database and seeding an
 * empty one with the defaults. storeParameters updates first and inserts only when the update
 * changed no row. A percent that could not be read travels as an empty optional and is left out of
 * every write, so the stored value stays.
 */
#include "app/parametri_sql.h"

#include <sqlite3.h>

#include <array>

#include "shell/app_state.h"
#include "shell/database_file.h"
#include "shell/sql1.h"
#include "shell/stored_percent.h"

namespace shell {

namespace {

// Index i here is index i of the array literals returns, so the two stay in step.
constexpr std::array<const char*, 10> COLUMNS = {
    "TrezorskaSmetkaNaRM", "TrezorskaSmetkaNaFZOM", "PodsmetkaGotovinaNaRM", "PodsmetkaGotovinaNaFZOM",
    "KontoGotovinaNaRM",   "KontoGotovinaNaFZOM",   "ProcentZaPD",           "UplatnaSmetkaZaPD1",
    "UplatnaSmetkaZaPD2",  "ProcentZaDDV"};

// The values as they are written, in column order, each between quotes; none
// for a percent that could not be read.
std::array<std::optional<std::string>, 10> literals(const TreasuryParameters& p) {
    const auto percent = [](const std::optional<int>& v) {
        // A percent is written as C2SQL's text of the number, quoted like the texts; an empty
        // optional gives no value.
        return v ? std::optional(quoted(C2SQL(*v))) : std::nullopt;
    };
    return {quoted(p.trezorskaSmetkaNaRM),   quoted(p.trezorskaSmetkaNaFZOM), quoted(p.podsmetkaGotovinaNaRM),
            quoted(p.podsmetkaGotovinaNaFZOM), quoted(p.kontoGotovinaNaRM),   quoted(p.kontoGotovinaNaFZOM),
            percent(p.procentZaPD),           quoted(p.uplatnaSmetkaZaPD1),    quoted(p.uplatnaSmetkaZaPD2),
            percent(p.procentZaDDV)};
}

}  // namespace

namespace {
std::string createStatement(std::string_view gapBeforeUplatnaSmetkaZaPD1) {
    // The gap goes between the comma after ProcentZaPD and UplatnaSmetkaZaPD1; both forms make the
    // same table, and IF NOT EXISTS leaves an existing one as it is.
    return "CREATE TABLE IF NOT EXISTS Parametri ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
           "TrezorskaSmetkaNaRM\tCHAR(18), TrezorskaSmetkaNaFZOM\tCHAR(18), PodsmetkaGotovinaNaRM\tCHAR(18), "
           "PodsmetkaGotovinaNaFZOM\tCHAR(18), KontoGotovinaNaRM\tCHAR(6), KontoGotovinaNaFZOM\tCHAR(6), "
           "ProcentZaPD\tNUMERIC(2, 0)," +
           std::string(gapBeforeUplatnaSmetkaZaPD1) +
           "UplatnaSmetkaZaPD1\tCHAR(18), UplatnaSmetkaZaPD2\tCHAR(18), ProcentZaDDV\tNUMERIC(2, 0));";
}
}  // namespace

// The one-blank form; the window's box lengths are read from this text by columnWidth.
const std::string PARAMETRICREATE = createStatement(" ");
const std::string PARAMETRICREATEWINDOW = createStatement("  ");

// Its column order is the index order parametersOfRow reads: 6 and 9 are the percents.
const std::string PARAMETRISELECT =
    " select TrezorskaSmetkaNaRM, TrezorskaSmetkaNaFZOM, PodsmetkaGotovinaNaRM, PodsmetkaGotovinaNaFZOM,  "
    "KontoGotovinaNaRM, KontoGotovinaNaFZOM, ProcentZaPD, UplatnaSmetkaZaPD1, UplatnaSmetkaZaPD2, ProcentZaDDV "
    "from Parametri";

TreasuryParameters parametersOfRow(const ui::TextTable& rows, std::size_t row) {
    const auto text = [&](std::size_t c) { return rows.at(row, c); };
    // Only the percents pass through storedPercent, with two digits; the texts are kept as stored,
    // empty ones included.
    return {text(0), text(1), text(2), text(3), text(4), text(5), storedPercent(text(6), PERCENT_DIGITS),
            text(7), text(8), storedPercent(text(9), PERCENT_DIGITS)};
}

std::string parametriInsert(const TreasuryParameters& p) {
    const auto values = literals(p);
    std::string columns, list;
    for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
        // A percent that could not be read drops out of both lists: no procentZaPD gives nine
        // columns and nine values. The texts always have a value, so the lists are never empty.
        if (!values[i]) continue;
        columns += (columns.empty() ? "" : ", ") + std::string(COLUMNS[i]);
        list += (list.empty() ? "" : ", ") + *values[i];
    }
    return "insert into Parametri (" + columns + ") values (" + list + ");";
}

std::string parametriUpdate(const TreasuryParameters& p) {
    const auto values = literals(p);
    std::string sets;
    for (std::size_t i = 0; i < COLUMNS.size(); ++i)
        if (values[i]) sets += (sets.empty() ? "" : ", ") + std::string(COLUMNS[i]) + " = " + *values[i];
    return "update Parametri set " + sets + ";";
}

TreasuryParameters loadParameters(sqlite3* db) {
    const TreasuryParameters defaults;
    // A read-only database is taken as it is: start-up has already said why
    // nothing can be added to it.
    const bool fixed = readOnly(db);
    // A read-only database without the table gives the defaults without reading.
    if (fixed && !tableExists(db, "Parametri")) return defaults;
    if (!fixed) createTables(db, {PARAMETRICREATE});
    const outcome::Result<ui::TextTable> r = read(db, PARAMETRISELECT);
    showFailure(r.failure());
    // Only the first row is used when the table holds several.
    if (r.ok() && !r.value().empty()) return parametersOfRow(r.value(), 0);
    // The defaults hold for this run whether or not they could be stored (the failure has been said).
    if (r.ok() && !fixed) static_cast<void>(MISCSQL1(db, parametriInsert(defaults)));
    return defaults;
}

outcome::Failure storeParameters(sqlite3* db, const TreasuryParameters& p) {
    // A failed update returns at once, without trying the insert.
    if (outcome::Failure updated = exec(db, parametriUpdate(p)); updated.failed()) return updated;
    // SQLite counts an updated row even when its values did not change, so zero changes means the
    // table has no row and an insert follows.
    if (sqlite3_changes(db) > 0) return {};
    return exec(db, parametriInsert(p));
}

TreasuryParameters parametersOf(const AppState& a) {
    return {a.MTREZORSKASMETKANARM, a.MTREZORSKASMETKANAFZOM, a.MPODSMETKAGOTOVINANARM, a.MPODSMETKAGOTOVINANAFZOM,
            a.MKONTOGOTOVINANARM,   a.MKONTOGOTOVINANAFZOM,   a.MPROCENTZAPD,           a.MUPLATNASMETKAZAPD1,
            a.MUPLATNASMETKAZAPD2,  a.MPROCENTZADDV};
}

// Member by member in the struct's order; a new parameter needs a line here and in parametersOf.
void setParameters(AppState& a, const TreasuryParameters& p) {
    a.MTREZORSKASMETKANARM = p.trezorskaSmetkaNaRM;
    a.MTREZORSKASMETKANAFZOM = p.trezorskaSmetkaNaFZOM;
    a.MPODSMETKAGOTOVINANARM = p.podsmetkaGotovinaNaRM;
    a.MPODSMETKAGOTOVINANAFZOM = p.podsmetkaGotovinaNaFZOM;
    a.MKONTOGOTOVINANARM = p.kontoGotovinaNaRM;
    a.MKONTOGOTOVINANAFZOM = p.kontoGotovinaNaFZOM;
    a.MPROCENTZAPD = p.procentZaPD;
    a.MUPLATNASMETKAZAPD1 = p.uplatnaSmetkaZaPD1;
    a.MUPLATNASMETKAZAPD2 = p.uplatnaSmetkaZaPD2;
    a.MPROCENTZADDV = p.procentZaDDV;
}

}  // namespace shell
