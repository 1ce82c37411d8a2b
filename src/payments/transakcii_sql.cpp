/*
 * Builds the SQL text for the payment items window: listing one payer's items, the lookups behind
 * the edit window, and saving one item. savedItemValues lays an item's values out in COLUMNS
 * order. itemSave pairs those values index by index with the column names to form a quoted INSERT
 * or UPDATE. itemInsert uses the same column order with numbered parameters instead of values.
 * Each lookup that takes an ID quotes it with shell::quoted before appending it.
 */
#include "payments/transakcii_sql.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "payments/item_row.h"
#include "shell/layouts.h"
#include "shell/sql1.h"

namespace payments {

namespace {

// The order here must match savedItemValues and the parameters ?1 to ?18; reordering one without
// the others writes values into the wrong columns.
constexpr const char* COLUMNS[] = {"DatumNaPlacanje", "DatumPeriodOd",  "DatumPeriodDo",          "IznosAvans",
                                   "IznosBruto",      "IznosOdbitoci",  "IznosDanok",             "IznosNeto",
                                   "IznosDDV",        "BrojResenieDo",  "DatumResenieDo",         "Komentar",
                                   "IsplakjaciZiroSmetkiID", "PrimaciZiroSmetkiID", "TipoviPrihodiID",
                                   "PotprihodiID",    "TipoviKalkulaciiID", "TipoviPlacanjaID"};
// Keeps COLUMNS and ITEMCOLUMNS the same length, so loops bounded by ITEMCOLUMNS never index past
// the array.
static_assert(std::size(COLUMNS) == ITEMCOLUMNS);
// The payment date and the period come first: every save empties them.
static_assert(std::string_view(COLUMNS[0]) == "DatumNaPlacanje" && std::string_view(COLUMNS[2]) == "DatumPeriodDo");

}  // namespace

std::vector<std::string> savedItemValues(const ItemValues& v) {
    // The three leading empty texts clear the payment date and the period. An empty decision date
    // becomes eight blanks, and any other date passes unchanged.
    return {"",
            "",
            "",
            shownAmount(v.advance),
            shownAmount(v.gross),
            shownAmount(v.deductions),
            shownAmount(v.tax),
            shownAmount(v.net),
            shownAmount(v.vat),
            v.decisionNumber,
            v.decisionDate.empty() ? std::string(8, ' ') : v.decisionDate,
            v.note,
            v.payerAccountId,
            v.recipientAccountId,
            v.revenueTypeId,
            v.subRevenueId,
            v.calculationTypeId,
            v.paymentTypeId};
}

std::string itemInsert() {
    std::string names, parameters;
    for (std::size_t i = 0; i < ITEMCOLUMNS; ++i) {
        const std::string separator = i == 0 ? "" : ", ";
        names += separator + COLUMNS[i];
        // For i = 0 and 1 this gives "?1, ?2", numbering from one as SQLite parameters do.
        parameters += separator + "?" + std::to_string(i + 1);
    }
    return "INSERT INTO Transakcii (" + names + ") VALUES (" + parameters + ")";
}

std::string itemListQuery(std::string_view payerId) {
    // The payer ID is quoted before it is appended to the shared item query's WHERE clause.
    return layouts::STRTRANSAKCII + " WHERE iz.IsplakjaciID = " + shell::quoted(payerId);
}

const std::string RECIPIENTROWS =
    "select ID, TRIM(Prezime) || ' ' || TRIM(Ime) || ' ' || Mesto, DDVObvrznik from Primaci "
    "order by TRIM(Prezime) || ' ' || TRIM(Ime) || ' ' || Mesto";

std::string revenueTypeRows(bool activeOnly) {
    // With activeOnly set, only rows with Status = 1 are returned; both forms order by ID.
    return activeOnly ? "select ID, Sifra, Opis, ProgresivnaStapka from TipoviPrihodi where Status = 1 order by ID"
                      : "select ID, Sifra, Opis, ProgresivnaStapka from TipoviPrihodi order by ID";
}

std::string subRevenueRows(std::string_view revenueTypeId) {
    return "select ID, Sifra, Opis, ProcentOdbitoci, SePlakjaPD from Potprihodi where TipoviPrihodiID = " +
           shell::quoted(revenueTypeId) + " order by Sifra";
}

const std::string CALCULATIONTYPEROWS = "select ID, Sifra, Opis from TipoviKalkulacii order by Sifra";
const std::string PAYMENTTYPEROWS = "select ID, Sifra, Opis from TipoviPlacanja order by Sifra";

std::string recipientOfAccount(std::string_view accountId) {
    return "SELECT PrimaciID, ID FROM PrimaciZiroSmetki WHERE ID = " + shell::quoted(accountId);
}

std::string itemSave(const ItemValues& item, std::string_view id) {
    const std::vector<std::string> values = savedItemValues(item);
    std::string names, quotedValues, assignments;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string separator = i == 0 ? "" : ", ";
        names += separator + COLUMNS[i];
        quotedValues += separator + shell::quoted(values[i]);
        assignments += separator + COLUMNS[i] + " = " + shell::quoted(values[i]);
    }
    // An empty id inserts a new row, and any other id updates that row; both write all 18 columns.
    if (id.empty()) return "INSERT INTO Transakcii (" + names + ") VALUES (" + quotedValues + ");";
    return "UPDATE Transakcii SET " + assignments + " WHERE ID = " + shell::quoted(id) + ";";
}

}  // namespace payments
