// Payment order values: amounts read and shown, the list row, the stored row
// of each form set, the save's checks in order and its statements.
#include "treasury/order_values.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "orders_db_fixture.h"
#include "shell/vocabulary.h"
#include "treasury/amounts.h"

namespace {

using treasury::OrderEntry;

// amountText turns a count of cents into text with two decimals, right-aligned to the given width.
// The width is only a minimum, so a wider value is kept whole rather than cut, and a width of 0,
// or none at all, adds no padding. parseCents reads such text back into cents.
TEST(OrderAmounts, ShownWithTwoDecimalsNeverCut) {
    EXPECT_EQ(treasury::amountText(12345678912, 11), "123456789.12");  // wider than the column, whole
    // 150 cents give "1.50", four characters, so seven spaces fill the width of 11.
    EXPECT_EQ(treasury::amountText(150, 11), "       1.50");
    // A negative amount below one denar keeps its leading zero and puts the sign before it.
    EXPECT_EQ(treasury::amountText(-5, 0), "-0.05");
    EXPECT_EQ(treasury::amountText(0), "0.00");
    // The width of 19, which stored amounts use, pads the same twelve-character text with seven
    // spaces.
    EXPECT_EQ(treasury::amountText(12345678912, 19), "       123456789.12");
    // The text parses back to the exact cents it came from, even when it overflowed its width.
    EXPECT_EQ(treasury::parseCents(treasury::amountText(12345678912, 11)), 12345678912);
}

// orderListQuery puts the form code and the payer ID, both quoted, into the WHERE clause of a
// SELECT over Nalozi; the second check matches that clause character for character.
TEST(OrderList, QueryAndShownRow) {
    EXPECT_EQ(treasury::orderListQuery("60", "3").substr(0, 7), "SELECT ");
    EXPECT_NE(treasury::orderListQuery("60", "3").find("from Nalozi AS t  WHERE Obrazec = '60' AND t.IsplakjaciID = '3'"),
              std::string::npos);
    // A 25-column row as the list query returns it: columns 2 and 3 hold dates as yyyymmdd and
    // column 10 the amount as stored.
    ui::TextTable rows(25);
    std::vector<std::string> row(25);
    // An empty date becomes the blank mask of dd.mm.yyyy, which keeps the column's width.
    row[2] = "";
    row[3] = "20261201";
    row[10] = "123456789.12";
    rows.appendRow(row);
    row[2] = "20261205";
    // The stored 1000 has no decimals. Shaped, it becomes 1000.00, and five spaces bring it to the
    // twelve characters of the other row's amount.
    row[10] = "1000";
    rows.appendRow(row);
    // shapeOrderRows rewrites the table in place. Dates become dd.mm.yyyy, and amounts get two
    // decimals, right-aligned to one width for the whole list.
    treasury::shapeOrderRows(rows);
    EXPECT_EQ(rows.at(0, 2), "  .  .    ");
    // 20261201 is reordered to day, month and year: 01.12.2026.
    EXPECT_EQ(rows.at(0, 3), "01.12.2026");
    // The widest amount of the list sets the width, here twelve characters, so it is shown with no
    // padding.
    EXPECT_EQ(rows.at(0, 10), "123456789.12");
    EXPECT_EQ(rows.at(1, 2), "05.12.2026");
    EXPECT_EQ(rows.at(1, 10), "     1000.00");  // as wide as the widest amount of the list
}

// Amounts of one list share one width, so their texts sort as their values do.
TEST(OrderList, AmountsOfEveryWidthSortAsTextByValue) {
    // The amounts run from one character to eighteen, and some have no decimals or only one. After
    // shaping, each is right-aligned to 18, the width of 999999999999999.99.
    const std::vector<std::string> stored = {"5",           "99999999.99",  "1000",        "123456789012.34",
                                             "100000000",   "0.07",         "12345678.9",  "999999999999999.99"};
    ui::TextTable rows(25);
    for (const std::string& amount : stored) {
        std::vector<std::string> row(25);
        row[10] = amount;
        rows.appendRow(row);
    }
    treasury::shapeOrderRows(rows);
    std::vector<std::string> shown;
    for (std::size_t r = 0; r < rows.rows(); ++r) shown.push_back(rows.at(r, 10));
    // This is a plain text sort. A space orders before every digit, so right-aligned texts of
    // equal width order as their non-negative values do, with 0.07 first.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"              0.07", "              5.00", "           1000.00",
                                               "       12345678.90", "       99999999.99", "      100000000.00",
                                               "   123456789012.34", "999999999999999.99"}));
    // Short amounts alone keep the list's 11 characters.
    ui::TextTable small(25);
    // In a row of empty values the amount shows as 0.00. With nothing wider, the width stays at
    // the minimum of 11.
    small.appendRow(std::vector<std::string>(25));
    treasury::shapeOrderRows(small);
    EXPECT_EQ(small.at(0, 10), "       0.00");
}

// A width passed to shapeOrderRows replaces the list's own. 12.50 is padded to 14 characters, not
// to the 15 of the other amount, and that wider amount is still kept whole.
TEST(OrderList, AmountsInAGivenWidthAsAListShowsThem) {
    ui::TextTable rows(25);
    for (const char* amount : {"12.5", "123456789012.34"}) {
        std::vector<std::string> row(25);
        row[10] = amount;
        rows.appendRow(row);
    }
    treasury::shapeOrderRows(rows, 14);
    EXPECT_EQ(rows.at(0, 10), "         12.50");
    EXPECT_EQ(rows.at(1, 10), "123456789012.34");  // wider: whole
}

// identityParts splits an identity number into its first six characters and the next two. Shorter
// input comes back whole with an empty second part, and a ninth character is dropped.
TEST(OrderList, IdentityNumberSplitForCashForms) {
    EXPECT_EQ(treasury::identityParts("А1234567"), std::make_pair(std::string("А12345"), std::string("67")));
    EXPECT_EQ(treasury::identityParts("1234"), std::make_pair(std::string("1234"), std::string()));
    EXPECT_EQ(treasury::identityParts("123456789"), std::make_pair(std::string("123456"), std::string("78")));
}

// One entry with every value distinct, so each column shows where it came from.
OrderEntry entry(const std::string& code) {
    // Members not named here, such as recipientWithoutAccount, keep their defaults. Designated
    // initializers must follow the members' declaration order. The 150 cents show as 1.50 in the
    // stored amount column.
    return {.formCode = code,
            .dueDate = "20261210",
            .debitedAccount = "DEBITED",
            .payerAccountId = "11",
            .payerAccount = "PAYERACC",
            .kontoId = "12",
            .konto = "KONTO",
            .programme = "PR",
            .purpose = "PURPOSE",
            .office = "OFFICE",
            .cents = 150,
            .payerId = "3",
            .payerTaxNumber = "TAXNUMBER",
            .method = "2",
            .recipientId = "13",
            .recipientName = "NAME",
            .recipientAccountId = "14",
            .recipientAccount = "RECIPACC",
            .revenueKontoId = "15",
            .revenueKonto = "REVKONTO",
            .payeeAccount = "TREASURY",
            .accountBox = "ACCBOX",
            .nameBox = "NAMEBOX",
            .subAccountBox = "SUBBOX",
            .kontoBox = "KONTOBOX",
            .programmeBox = "PB",
            .reference = "REFERENCE",
            .initialSubAccount = "INITIALSUB"};
}

// orderColumns maps an entry to one value per column of ORDERCOLUMNS, and past the nine shared
// columns the form decides. Form 60 stores the recipient's own account and the reference, with
// empty boxes. Forms 91 and 76 store the payee account, the revenue konto and the purpose. Form 73
// stores the boxes, with zeros for the recipient IDs. Form 94 stores the debited account and the
// initial subaccount, and puts its reference where the others store the tax number.
TEST(OrderSave, StoredColumnsBySet) {
    // From SmetkaPrimac on; the first nine columns are the same on every form.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"60", {"RECIPACC", "NAME", "", "", "", "REFERENCE", "60", "2", "TAXNUMBER", "3", "11", "12", "13", "14", "0"}},
        {"91", {"TREASURY", "NAME", "RECIPACC", "REVKONTO", "PB", "PURPOSE", "91", "2", "TAXNUMBER", "3", "11", "12", "13",
                "14", "15"}},
        {"76", {"TREASURY", "NAME", "RECIPACC", "REVKONTO", "PB", "PURPOSE", "76", "2", "TAXNUMBER", "3", "11", "12", "13",
                "14", "15"}},
        {"73", {"ACCBOX", "NAMEBOX", "SUBBOX", "KONTOBOX", "PB", "REFERENCE", "73", "2", "TAXNUMBER", "3", "11", "12", "0",
                "0", "0"}},
        {"94", {"DEBITED", "NAME", "INITIALSUB", "KONTOBOX", "PB", "REFERENCE", "94", "2", "REFERENCE", "3", "11", "12",
                "13", "0", "0"}},
    };
    // The first column, left empty, is the submission date, so a saved order is stored
    // unsubmitted. The 150 cents take the 19-character amount width.
    const std::vector<std::string> common = {"",         "20261210", "DEBITED", "PAYERACC",           "KONTO",
                                             "PR",       "PURPOSE",  "OFFICE",  "               1.50"};
    for (const auto& [code, tail] : cases) {
        const auto values = treasury::orderColumns(entry(code));
        // This is asserted first so that the slices below cannot run past the end.
        ASSERT_EQ(values.size(), treasury::ORDERCOLUMNS.size());
        EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 9), common) << code;
        EXPECT_EQ(std::vector<std::string>(values.begin() + 9, values.end()), tail) << code;
    }
}

// orderRefusal returns nothing when an entry may be saved; otherwise it returns the message and
// the name of the box the focus goes back to. Where a case breaks two checks, the earlier one
// wins. A recipient without account comes before the due date, the due date before the purpose,
// the purpose before a zero amount, and a zero or negative amount before the reference.
TEST(OrderSave, ChecksInOrderAndNameTheRefusedBox) {
    using namespace vocab;
    using Said = std::pair<std::string, std::string>;  // the message and the box the focus goes back to
    // The lambda maps an empty result to "passes", so every case compares one pair.
    const auto refusal = [](OrderEntry e) {
        const auto r = treasury::orderRefusal(e);
        return r ? Said{r->message, r->box} : Said{"passes", ""};
    };
    // Blank or all-space text counts as empty. Forms 73 and 94 allow a recipient without account.
    // An empty reference passes on 73 and 70, while 80 and 90 refuse it with different messages
    // for the same box. Form 94 passes without a tax number. Form 76 refuses an empty payee
    // account with no box to return to.
    const struct {
        const char* code;
        std::function<void(OrderEntry&)> change;
        Said said;
    } cases[] = {
        {"60", [](OrderEntry&) {}, {"passes", ""}},
        {"60", [](OrderEntry& e) { e.recipientWithoutAccount = true; e.dueDate = ""; },
         {CPORNEMAZIROSMETKAPRIMAC, "cbNaloziPrimaci"}},
        {"73", [](OrderEntry& e) { e.recipientWithoutAccount = true; e.accountBox = "  "; }, {"passes", ""}},
        {"94", [](OrderEntry& e) { e.recipientWithoutAccount = true; }, {"passes", ""}},
        {"76", [](OrderEntry& e) { e.payeeAccount = ""; }, {CPORNEMAZIROSMETKAPRIMAC, ""}},  // the parameters' account
        {"60", [](OrderEntry& e) { e.recipientAccount = " "; }, {CPORNEMAZIROSMETKAPRIMAC, "cbNaloziPrimaciZiroSmetki"}},
        {"70", [](OrderEntry& e) { e.dueDate = "        "; e.purpose = ""; },
         {CPORPRAZENDATUMNADOSPEANOST, "txtNaloziDatumNaDospeanost"}},
        {"70", [](OrderEntry& e) { e.purpose = "   "; e.cents = 0; }, {CPORPRAZENCELNADOZNAKA, "txtNaloziCelNaDoznaka"}},
        {"70", [](OrderEntry& e) { e.cents = 0; e.reference = ""; }, {CPORPRAZENIZNOS, "txtNaloziIznos"}},
        {"80", [](OrderEntry& e) { e.cents = -1; e.reference = ""; }, {CPORNEGATIVENIZNOS, "txtNaloziIznos"}},
        {"90", [](OrderEntry& e) { e.reference = " "; }, {CPORPRAZENPOVIKUVANJENABROJ, "txtNaloziPovikuvanjeNaBroj"}},
        {"73", [](OrderEntry& e) { e.reference = ""; }, {"passes", ""}},
        {"70", [](OrderEntry& e) { e.reference = ""; }, {"passes", ""}},  // the reference is the purpose there
        {"80", [](OrderEntry& e) { e.reference = ""; }, {CPORPRAZENEMBG, "txtNaloziPovikuvanjeNaBroj"}},
        {"94", [](OrderEntry& e) { e.payerTaxNumber = ""; }, {"passes", ""}},
    };
    // Every case starts from a fresh entry of its form, so no change carries over; the trace names
    // the form and the expected message.
    for (const auto& c : cases) {
        OrderEntry e = entry(c.code);
        c.change(e);
        EXPECT_EQ(refusal(e), c.said) << c.code << " " << c.said.first;
    }
}

// orderStatement builds an insert when the ID is empty and an update of that ID otherwise, naming
// the columns in ORDERCOLUMNS order. Values sit in single quotes, and a quote inside a value is
// doubled, as the purpose at index 6 shows.
TEST(OrderSave, InsertAndUpdate) {
    auto values = treasury::orderColumns(entry("60"));
    values[6] = "Д'Арк";
    const std::string insert = treasury::orderStatement(values, "");
    EXPECT_TRUE(insert.starts_with("insert into Nalozi (DatumNaPodnesuvanje, DatumNaDospeanost, SmetkaZadolzuva, "))
        << insert;
    EXPECT_NE(insert.find("KontaPrimaciID) values ('', '20261210', 'DEBITED', 'PAYERACC', 'KONTO', 'PR', 'Д''Арк', "),
              std::string::npos);
    // The insert closes with the payer ID, the four IDs and the 0 that form 60 stores in the last
    // column.
    EXPECT_TRUE(insert.ends_with("', '3', '11', '12', '13', '14', '0');")) << insert;
    const std::string update = treasury::orderStatement(values, "42");
    EXPECT_TRUE(update.starts_with("update Nalozi set DatumNaPodnesuvanje = '',  DatumNaDospeanost = '20261210',  "
                                   "SmetkaZadolzuva = 'DEBITED', "))
        << update;
    EXPECT_NE(update.find(" CelNaDoznaka = 'Д''Арк', "), std::string::npos) << update;
    // The update's last column is followed by a WHERE on the given ID.
    EXPECT_TRUE(update.ends_with("',  KontaPrimaciID = '0' WHERE ID = '42';")) << update;
}

// Order 5 of the fixture, submitted on 01.12.2026, saved again: every update
// stores it unsubmitted with the values written, the values it holds too
// (the amount 100 written as "100.00"): an edit confirmed untouched is kept
// by its window, which then writes nothing.
class OrderResave : public orders_fixture::OrdersDb {};

// Each case marks order 5 submitted again and saves the stored values with at most one column
// changed. It then checks that the submission date is empty and that the written values are the
// stored ones.
TEST_F(OrderResave, EveryUpdateStoresTheOrderUnsubmitted) {
    // These are the values of order 5 as the save writes them. Its 10000 cents are 100.00, padded
    // to 19 characters.
    const std::vector<std::string> stored = {
        "",   "20261201", "100000000063095", "788014101263814", "423110", "11", "Поднесен", "000000",
        treasury::amountText(10000, 19), "300000000211222", "Книжарница", "", "", "", "", "60", "2", "",
        "1",  "11", "5", "3", "0", "0"};
    const struct {
        std::size_t column;  // 0: none changed
        const char* value;
    } cases[] = {
        {0, ""},
        {8, "             100.01"},
        {10, "Книжарница "},
        {21, "4"},
        {14, "Ф-1"},
    };
    for (const auto& c : cases) {
        // The trace names the changed column; for the case with nothing changed it names the first
        // column.
        SCOPED_TRACE(treasury::ORDERCOLUMNS[c.column]);
        // Setting the submission date before each save is what lets the next check show that the
        // update itself cleared it.
        ASSERT_TRUE(shell::MISCSQL1(db, "UPDATE Nalozi SET DatumNaPodnesuvanje = '20261201' WHERE ID = 5"));
        std::vector<std::string> values = stored;
        // Index 0 is the submission date, which no case changes, so 0 stands for a save with
        // nothing changed.
        if (c.column) values[c.column] = c.value;
        ASSERT_TRUE(shell::MISCSQL1(db, treasury::orderStatement(values, "5")));
        EXPECT_EQ(rows("SELECT DatumNaPodnesuvanje FROM Nalozi WHERE ID = 5").at(0, 0), "");
        // quote() shows the padded amount as 100, or as 100.01 after the change. The name, the
        // reference and the recipient ID must equal what was written, a trailing space included.
        EXPECT_EQ(rows("SELECT quote(Iznos), NazivPrimac, PovikuvanjeNaBroj, PrimaciID FROM Nalozi WHERE ID = 5").row(0),
                  (std::vector<std::string>{c.column == 8 ? "100.01" : "100", values[10], values[14], values[21]}));
    }
}

}  // namespace
