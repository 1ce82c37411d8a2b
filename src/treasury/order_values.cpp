/*
 * Converts payment orders between stored rows, list rows and the edit window's save. Stored rows
 * become list rows: dates are shown as dates, and amounts are right-aligned to one width so that
 * they sort as text. An OrderEntry becomes the 24 stored values according to its form set; those
 * values are checked, and they become an insert or an update. ORDERCOLUMNS' order is the contract
 * orderColumns, orderRefusal and orderStatement all index by.
 */
#include "treasury/order_values.h"

#include <algorithm>

#include "platform/text/utf8.h"
#include "registers/statements.h"
#include "shell/dates.h"
#include "shell/layouts.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"
#include "treasury/amounts.h"
#include "treasury/order_list_row.h"

namespace treasury {

// Position i here names value i of orderColumns; the blank check and the update pair them by
// index, so a column must be added in both places at once.
const std::vector<std::string> ORDERCOLUMNS = {
    "DatumNaPodnesuvanje", "DatumNaDospeanost", "SmetkaZadolzuva",   "PodsmetkaZadolzuva",
    "KontoZadolzuva",      "ProgramaZadolzuva", "CelNaDoznaka",      "TrezorskaKancelarija",
    "Iznos",               "SmetkaPrimac",      "NazivPrimac",       "PodsmetkaPrimac",
    "KontoPrimac",         "ProgramaPrimac",    "PovikuvanjeNaBroj", "Obrazec",
    "Nacin",               "DanocenBroj",       "IsplakjaciID",      "IsplakjaciZiroSmetkiID",
    "KontaIsplakjaciID",   "PrimaciID",         "PrimaciZiroSmetkiID", "KontaPrimaciID",
};

// The `t.` qualifier requires STRNALOZI to select from the orders under alias t and to end where a
// WHERE can follow.
std::string orderListQuery(const std::string& formCode, const std::string& payerId) {
    return layouts::STRNALOZI + " WHERE Obrazec = " + shell::quoted(formCode) + " AND t.IsplakjaciID = " + shell::quoted(payerId);
}

// Example: if every amount fits in 11 characters the width stays 11; one 13-character amount
// widens all rows to 13. An amount that does not parse is measured as 0.
void shapeOrderRows(ui::TextTable& rows) {
    std::size_t width = LISTAMOUNTWIDTH;
    for (std::size_t r = 0; r < rows.rows(); ++r)
        width = std::max(width, amountText(parseCents(orderValue(rows, r, order::AMOUNT)).value_or(0)).size());
    shapeOrderRows(rows, width);
}

void shapeOrderRows(ui::TextTable& rows, std::size_t amountWidth) {
    // reshapeRows gives 0-based column indexes, but appendShownValue and the order:: constants are
    // 1-based.
    rows.reshapeRows([amountWidth](std::size_t c, std::string_view value, std::string& out) {
        appendShownValue(static_cast<int>(c) + 1, value, amountWidth, out);
    });
}

// Values of columns other than the two dates and the amount are copied unchanged.
void appendShownValue(int column, std::string_view value, std::size_t amountWidth, std::string& out) {
    if (column == order::SUBMITTED || column == order::DUE)
        out += shell::shownDate(value);
    else if (column == order::AMOUNT)
        out += amountText(parseCents(value).value_or(0), amountWidth);
    else
        out += value;
}

// Characters are counted as UTF-8 characters, not bytes. Example: "1234567890123" gives "123456"
// and "78", and the rest is dropped; a 4-character number gives all 4 and an empty second part.
std::pair<std::string, std::string> identityParts(std::string_view number) {
    std::pair<std::string, std::string> parts;
    std::size_t position = 0;
    for (const std::string_view c : utf8::chars(number)) {
        if (position < 6) parts.first += c;
        else if (position < 8) parts.second += c;
        ++position;
    }
    return parts;
}

// The parts are always joined with single spaces, so an empty place still leaves a trailing space:
// "X", "Y", "" gives "X Y ".
std::string storedRecipientName(std::string_view first, std::string_view surname, std::string_view place) {
    std::string name(shell::trimmedName(first));
    (name += ' ') += shell::trimmedName(surname);
    (name += ' ') += shell::trimmedName(place);
    return name;
}

// The first value, the submission date, is always empty, so the order is stored unsubmitted. The
// amount is written at width 19. IDs that do not apply to the set are "0".
std::vector<std::string> orderColumns(const OrderEntry& e) {
    const OrderForm& form = orderForm(e.formCode);
    const FormSet set = form.set;
    const bool outside = set == FormSet::Outside, refund = set == FormSet::Refund, cash = form.cash();
    const bool chosenCode = set == FormSet::Levies || set == FormSet::Between;  // revenue code from its combo
    std::string payee;
    switch (set) {
        case FormSet::Outside: payee = e.recipientAccount; break;
        case FormSet::Levies:
        case FormSet::Between: payee = e.payeeAccount; break;
        case FormSet::Refund: payee = e.accountBox; break;
        case FormSet::Cash: payee = e.debitedAccount; break;
    }
    // Outside forms clear the sub-account below whatever this picks.
    std::string subAccount = chosenCode ? e.recipientAccount : refund ? e.subAccountBox : e.initialSubAccount;
    if (outside) subAccount.clear();
    // Values in ORDERCOLUMNS order; for Levies and Between the reference column carries the
    // purpose, and for cash forms the tax-number column carries the reference.
    return {
        "",
        e.dueDate,
        e.debitedAccount,
        e.payerAccount,
        e.konto,
        e.programme,
        e.purpose,
        e.office,
        amountText(e.cents, 19),
        payee,
        refund ? e.nameBox : e.recipientName,
        subAccount,
        outside ? "" : chosenCode ? e.revenueKonto : e.kontoBox,
        outside ? "" : e.programmeBox,
        chosenCode ? e.purpose : e.reference,
        e.formCode,
        e.method,
        cash ? e.reference : e.payerTaxNumber,
        e.payerId,
        e.payerAccountId,
        e.kontoId,
        refund ? "0" : e.recipientId,
        refund || cash ? "0" : e.recipientAccountId,
        chosenCode ? e.revenueKontoId : "0",
    };
}

// Checks run on the values the save would store, in a fixed order, and the first failing one is
// returned. A column name missing from ORDERCOLUMNS counts as blank.
std::optional<shell::Refusal> orderRefusal(const OrderEntry& e) {
    using namespace vocab;
    const OrderForm& form = orderForm(e.formCode);
    const FormSet set = form.set;
    const bool ownAccount = set != FormSet::Refund && !form.cash();  // the account comes from a register
    const std::vector<std::string> values = orderColumns(e);
    const auto blank = [&](const std::string& column) {
        for (std::size_t i = 0; i < ORDERCOLUMNS.size(); ++i)
            if (ORDERCOLUMNS[i] == column) return shell::isBlank(values[i]);
        return true;
    };
    using R = shell::Refusal;
    if (ownAccount && e.recipientWithoutAccount) return R{CPORNEMAZIROSMETKAPRIMAC, "cbNaloziPrimaci"};
    // Outside the recipient's account is chosen; the levies' account comes from the parameters.
    if (ownAccount && blank("SmetkaPrimac"))
        return R{CPORNEMAZIROSMETKAPRIMAC, set == FormSet::Outside ? "cbNaloziPrimaciZiroSmetki" : ""};
    if (blank("DatumNaDospeanost")) return R{CPORPRAZENDATUMNADOSPEANOST, "txtNaloziDatumNaDospeanost"};
    if (blank("CelNaDoznaka")) return R{CPORPRAZENCELNADOZNAKA, "txtNaloziCelNaDoznaka"};
    // A zero amount is reported as empty before the negative check.
    if (e.cents == 0) return R{CPORPRAZENIZNOS, "txtNaloziIznos"};
    if (e.cents < 0) return R{CPORNEGATIVENIZNOS, "txtNaloziIznos"};
    if (set == FormSet::Outside && blank("PovikuvanjeNaBroj"))
        return R{CPORPRAZENPOVIKUVANJENABROJ, "txtNaloziPovikuvanjeNaBroj"};
    // The cash forms take the identity-card number from the reference box.
    if (form.cash() && blank("DanocenBroj")) return R{CPORPRAZENEMBG, "txtNaloziPovikuvanjeNaBroj"};
    return std::nullopt;
}

// values must hold one entry per ORDERCOLUMNS name, since the update indexes values[i]. The insert
// lists every column; the update assigns every column and selects the row by quoted ID.
std::string orderStatement(const std::vector<std::string>& values, const std::string& id) {
    if (id.empty()) {
        std::string columns;
        for (const auto& c : ORDERCOLUMNS) columns += (columns.empty() ? "" : ", ") + c;
        return "insert into Nalozi (" + columns + ") values ('" + registers::quotedList(values) + "');";
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < ORDERCOLUMNS.size(); ++i) pairs.emplace_back(ORDERCOLUMNS[i], values[i]);
    return "update Nalozi set" + registers::assignments(pairs) + "WHERE ID = " + shell::quoted(id) + ";";
}

}  // namespace treasury
