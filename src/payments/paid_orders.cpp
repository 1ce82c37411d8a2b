/*
 * Builds, from the selected payment item rows, the treasury orders of a payout in two shapes at
 * once: rows of values for naloziInsert and rows of the treasury order file. paidOrders checks the
 * batch size, fills the file header and finds the payer's treasury kind. Then, for each item, it
 * derives a PaidItem, appends its net and tax stored orders, and pushes the matching net and tax
 * file rows, each copied from one payerSide template. Any refusal replaces the whole result, so
 * the caller gets either a refusal or complete orders and file; only missingOrderCodes is handed a
 * database.
 */
#include "payments/paid_orders.h"

#include "payments/fixed_rows.h"
#include "payments/item_row.h"
#include "platform/text/utf8.h"
#include "shell/sql1.h"
#include "shell/transliteration.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"
#include "treasury/amounts.h"
#include "treasury/order_file.h"
#include "treasury/treasury_file.h"

namespace payments {

// The placeholders follow the column list one to one, and appendOrder's values array must keep
// exactly this order of 24 entries, the count naloziColumns declares.
const char* const naloziInsert =
    "INSERT INTO Nalozi (DatumNaPodnesuvanje, DatumNaDospeanost, SmetkaZadolzuva, PodsmetkaZadolzuva, "
    "KontoZadolzuva, ProgramaZadolzuva, CelNaDoznaka, TrezorskaKancelarija, Iznos, SmetkaPrimac, NazivPrimac, "
    "PodsmetkaPrimac, KontoPrimac, ProgramaPrimac, PovikuvanjeNaBroj, Obrazec, Nacin, DanocenBroj, "
    "IsplakjaciID, IsplakjaciZiroSmetkiID, KontaIsplakjaciID, PrimaciID, PrimaciZiroSmetkiID, KontaPrimaciID) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
    "?23, ?24)";

namespace {

using treasury::RowValue;

// What the payer's treasury kind decides.
struct KindValues {
    // The same value is the stored orders' SmetkaZadolzuva, the file's CSMETKAZADOLZUVA and every
    // file row's debitAccount.
    std::string debitAccount;  // 15 bytes
    // netForm goes on each item's net order and file row, taxForm on its tax order and file row.
    std::string netForm, taxForm;
};

// Any kind other than FZM takes the RM treasury account with forms "60" and "70"; FZM takes the
// FZOM account with "92" and "76".
KindValues kindValues(treasury::TreasuryKind kind, const PaidOrdersInput& in) {
    if (kind == treasury::TreasuryKind::FZM) return {utf8::fitBytes(in.treasuryAccountFZOM, 15), "92", "76"};
    return {utf8::fitBytes(in.treasuryAccountRM, 15), "60", "70"};
}

// What one paid item's two orders carry, in the widths of the file.
struct PaidItem {
    std::int64_t net = 0, tax = 0;  // cents
    std::string name, recipientAccount, revenueKonto, programme, taxAccount;
    std::string_view recipientId, recipientAccountId;
};

// The municipality code of the item's recipient, part of the personal-tax payment account.
std::string municipalityOf(const ui::TextTable& items, std::size_t r) {
    // Trimmed first, so a code of spaces comes out blank, and paidOrders then refuses the item.
    return utf8::fitBytes(shell::trimmed(itemValue(items, r, item::MUNICIPALITYCODE)), 3);
}

// The item on row `r`, whose recipient is of `municipality`: its own parts of
// the tax account where it has both, the treasury parameters' otherwise.
PaidItem paidItem(const PaidOrdersInput& in, const ui::TextTable& items, std::size_t r,
                  const std::string& municipality) {
    const auto value = [&](int v) { return itemValue(items, r, v); };
    // Both parts must be filled to be used; an item with just one falls back to the parameters'
    // pair, so the two sources are never mixed.
    const bool ownParts = !shell::isBlank(value(item::TAXACCOUNT1)) && !shell::isBlank(value(item::TAXACCOUNT2));
    // The tax account is part one, municipality and part two joined, then fitted to 15 bytes:
    // parts "7" and "99" with municipality "010" give "701099". A blank programme becomes "00",
    // and the name is transliterated by KONVLAT before it is fitted to 70 bytes.
    return {
        .net = amountOf(value(item::NET)) * 100,
        .tax = amountOf(value(item::TAX)) * 100,
        .name = utf8::fitBytes(shell::KONVLAT(recipientName(items, r)), 70),
        .recipientAccount = utf8::fitBytes(value(item::RECIPIENTACCOUNT), 18),
        .revenueKonto = utf8::fitBytes(value(item::REVENUEKONTO), 6),
        .programme = shell::isBlank(value(item::RECIPIENTPROGRAMME)) ? "00"
                                                                      : utf8::fitBytes(value(item::RECIPIENTPROGRAMME), 2),
        .taxAccount = utf8::fitBytes(ownParts ? shell::trimmed(value(item::TAXACCOUNT1)) + municipality +
                                                    shell::trimmed(value(item::TAXACCOUNT2))
                                              : shell::trimmed(in.taxAccount1) + municipality +
                                                    shell::trimmed(in.taxAccount2),
                                     15),
        .recipientId = value(item::RECIPIENTID),
        .recipientAccountId = value(item::RECIPIENTACCOUNTID),
    };
}

// One stored order: the columns of Nalozi that it fills, in this order.
struct StoredOrder {
    // Members a caller leaves unset stay empty, and appendOrder stores them as empty text; the net
    // order leaves the sub-account, revenue konto, programme and recipient konto ID empty.
    std::string konto, amount, recipientAccount, recipientName, recipientSubAccount, revenueKonto,
        recipientProgramme, form, payerKontoId, recipientKontoId;
};

// One order's values in the order of naloziInsert's columns, each as C2SQL
// writes it: a blank text stored as the empty one.
void appendOrder(ui::TextTable& orders, const PaidOrdersInput& in, const KindValues& kind, const std::string& folio,
                 const StoredOrder& o, const PaidItem& item) {
    // The same 15-byte account number that payerSide puts in debitSubAccount.
    const std::string payerSubAccount = utf8::fitBytes(in.accountNumber, 15);
    // The folio fills both CelNaDoznaka (7th) and PovikuvanjeNaBroj (15th), and "2" is Nacin
    // (17th); every entry must match its placeholder's position.
    const std::string_view values[] = {
        in.submissionDate, in.dueDate, kind.debitAccount, payerSubAccount, o.konto,
        in.payer.MPROGRAMAZADOLZUVA, folio, in.payer.MTREZORSKAKANCELARIJA, o.amount, o.recipientAccount,
        o.recipientName, o.recipientSubAccount, o.revenueKonto, o.recipientProgramme, folio, o.form, "2",
        in.payer.MDANOCENBROJ, in.payerId, in.accountId, o.payerKontoId, item.recipientId,
        item.recipientAccountId, o.recipientKontoId,
    };
    orders.beginRow();
    // A text of blanks becomes an empty view, so it is stored as the empty text rather than as
    // spaces.
    for (std::string_view v : values) orders.appendCell(shell::isBlank(v) ? std::string_view() : v);
    orders.endRow();
}

// The item's two stored orders: the net to the recipient, the tax to the treasury account.
void appendStoredOrders(ui::TextTable& orders, const PaidOrdersInput& in, const KindValues& kind,
                        const std::string& folio, const std::string& treasuryAccount, const PaidItem& item) {
    // The net order: konto 404110, the net as 19-character amount text, paid to the recipient's
    // own account, payer konto ID 13.
    appendOrder(orders, in, kind, folio,
                {.konto = "404110", .amount = treasury::amountText(item.net, 19),
                 .recipientAccount = item.recipientAccount, .recipientName = item.name, .form = kind.netForm,
                 .payerKontoId = "13"},
                item);
    // The tax order: konto 401320, paid to the treasury account under the item's tax sub-account,
    // revenue konto 711111 and programme "00", konto IDs 14 and 15; with 13 these are the IDs
    // missingOrderCodes requires.
    appendOrder(orders, in, kind, folio,
                {.konto = "401320", .amount = treasury::amountText(item.tax, 19), .recipientAccount = treasuryAccount,
                 .recipientSubAccount = item.taxAccount, .revenueKonto = "711111", .recipientProgramme = "00",
                 .form = kind.taxForm, .payerKontoId = "14", .recipientKontoId = "15"},
                item);
}

// What every file row of the batch holds: the payer's side.
treasury::TreasuryOrderRow payerSide(const PaidOrdersInput& in, const KindValues& kind, const std::string& folio) {
    // Built once and passed by value to netFileRow and taxFileRow, which set only the per-row
    // values on their copy.
    treasury::TreasuryOrderRow row;
    row.set(RowValue::debitAccount, kind.debitAccount);
    row.set(RowValue::debitSubAccount, utf8::fitBytes(in.accountNumber, 15));
    row.set(RowValue::expenditureKonto, utf8::fitBytes(in.kontoCode, 6));
    row.set(RowValue::debitProgramme, in.payer.MPROGRAMAZADOLZUVA);
    row.set(RowValue::purpose, folio);
    row.set(RowValue::method, "2");
    row.set(RowValue::taxNumber, in.payer.MDANOCENBROJ);
    // closing carries the due date.
    row.set(RowValue::closing, in.dueDate);
    return row;
}

// The file row of the item's net, number `sequence` of the file.
treasury::TreasuryOrderRow netFileRow(treasury::TreasuryOrderRow row, const KindValues& kind, const PaidItem& item,
                                      std::size_t sequence) {
    // DODAJ0 widens the 1-based sequence number to 6 characters.
    row.set(RowValue::sequence, shell::DODAJ0(std::to_string(sequence), 6));
    row.amount = item.net;
    row.set(RowValue::recipientAccount, item.recipientAccount);
    row.set(RowValue::recipientName, item.name);
    // The net row has no treasury details: these three fields are spaces at their widths of 15, 6
    // and 2.
    row.set(RowValue::recipientSubAccount, std::string(15, ' '));
    row.set(RowValue::revenueKonto, std::string(6, ' '));
    row.set(RowValue::recipientProgramme, std::string(2, ' '));
    // The reference is the recipient name cut to 24 bytes.
    row.set(RowValue::reference, utf8::fitBytes(item.name, 24));
    row.set(RowValue::form, kind.netForm);
    return row;
}

// The file row of the item's tax, paid into the treasury account.
treasury::TreasuryOrderRow taxFileRow(treasury::TreasuryOrderRow row, const KindValues& kind, const PaidItem& item,
                                      const std::string& treasuryAccount, std::size_t sequence) {
    row.set(RowValue::sequence, shell::DODAJ0(std::to_string(sequence), 6));
    // Unlike the stored tax order, the file row takes the item's own revenue konto and programme.
    row.amount = item.tax;
    row.set(RowValue::recipientAccount, treasuryAccount);
    row.set(RowValue::recipientName, utf8::fitBytes("Trezorska smetka", 70));
    row.set(RowValue::recipientSubAccount, item.taxAccount);
    row.set(RowValue::revenueKonto, item.revenueKonto);
    row.set(RowValue::recipientProgramme, item.programme);
    row.set(RowValue::reference, utf8::fitBytes("Personalen danok", 24));
    row.set(RowValue::form, kind.taxForm);
    return row;
}

}  // namespace

outcome::Failure missingOrderCodes(sqlite3* db) {
    // Checks the Konta rows whose IDs appendStoredOrders writes into every stored order.
    return missingFixedRows(db, "Налозите за Трезор не можат да се направат", {{"Konta", "конто", {"13", "14", "15"}}});
}

// The file's own payer fields plus the tax number and treasury office, which appendOrder and
// payerSide read from in.payer.
std::vector<registers::PayerField> paidOrdersPayerFields() {
    return treasury::filePayerFields(
        {&registers::CurrentPayer::MDANOCENBROJ, &registers::CurrentPayer::MTREZORSKAKANCELARIJA});
}

// Two orders an item.
std::optional<std::string> paidOrdersSizeRefusal(std::size_t items) { return treasury::batchSizeRefusal(2 * items); }

PaidOrders paidOrders(const PaidOrdersInput& in, const ui::TextTable& items) {
    PaidOrders out;
    // A batch the file cannot hold is refused before anything is built.
    if (auto tooMany = paidOrdersSizeRefusal(items.rows())) {
        out.refusal = std::move(tooMany);
        return out;
    }
    // A reference into the result, so the header set here is what the caller receives.
    treasury::TreasuryFileInput& file = out.file;
    file.payer = in.payer;
    file.DDATANAPODNESUVANJE = in.submissionDate;
    file.DDATANAOBRABOTKA = in.processingDate;
    file.CFOLIO = utf8::fitBytes(in.folio, 70);
    file.LODBITOCI = true;
    const auto kind = treasury::treasuryKind(in.payer);
    // With no treasury kind, the message is whatever the file writer's check says of the header
    // filled so far.
    if (!kind) {
        out.refusal = treasury::refusal(file);
        return out;
    }
    const KindValues k = kindValues(*kind, in);
    file.CSMETKAZADOLZUVA = k.debitAccount;
    // Every tax order goes to the RM treasury account at 18 bytes, also for FZM payers, whose
    // debit account is taken from the FZOM one.
    const std::string treasuryAccount18 = utf8::fitBytes(in.treasuryAccountRM, 18);

    const treasury::TreasuryOrderRow payer = payerSide(in, k, file.CFOLIO);
    for (std::size_t r = 0; r < items.rows(); ++r) {
        const std::string municipality = municipalityOf(items, r);
        if (shell::isBlank(municipality)) {
            // Assigning a fresh PaidOrders drops the orders and file rows of earlier items; the
            // message names the item by its label.
            out = {.refusal = vocab::CPORPRIMACBEZOPSTINA + itemLabel(items, r)};
            return out;
        }
        const PaidItem item = paidItem(in, items, r, municipality);
        appendStoredOrders(out.orders, in, k, file.CFOLIO, treasuryAccount18, item);
        // The sequence is the row count plus one at each push, so item r gets rows 2r+1 and 2r+2:
        // the third item (r = 2) gets 5 and 6.
        file.AGFAJL.push_back(netFileRow(payer, k, item, file.AGFAJL.size() + 1));
        file.AGFAJL.push_back(taxFileRow(payer, k, item, treasuryAccount18, file.AGFAJL.size() + 1));
    }
    // The writer's full check over the finished file; a refusal again discards everything built.
    if (auto why = treasury::refusal(file)) out = {.refusal = std::move(why)};
    return out;
}

}  // namespace payments
