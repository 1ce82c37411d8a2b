// The statements of the payments overview and report on a database in
// memory: the filter conditions, the status changes, the copies, and the
// re-reading of a selection.
#include "payments/payments_sql.h"

#include "payments/carried_items.h"
#include "payments/item_row.h"
#include "payments/stored_batch.h"
#include "shell/layouts.h"
#include "shell/row_changes.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "support/items_fixture.h"
#include "support/failure_text.h"

namespace {

using testing_support::refusalOf;

using namespace payments;

// Payer 1 with accounts 1 and 2, payer 2 with account 3; five items:
// 1 unpaid (account 1), 2 paid 05.02.2024 (account 1), 3 unpaid (account 2),
// 4 paid 10.03.2024 (account 1), 5 paid 05.02.2024 (account 3, payer 2).
class PaymentsSql : public testing_support::ItemsDatabase {
protected:
    // Payer 1 with account 1 and recipient 1 (Ана Петрова) with account 1 come from
    // ItemsDatabase::SetUp. This adds account 2 for payer 1, payer 2 with account 3, recipient 2
    // (Бојан Илиев) with account 2 and calculation type 2, then the five items.
    void SetUp() override {
        ItemsDatabase::SetUp();
        // The second value of each IsplakjaciZiroSmetki row is its payer, so account 3 belongs to
        // payer 2 and only item 5 reaches the "another payer" report case.
        run("INSERT INTO IsplakjaciZiroSmetki VALUES (2, 1, '300000000000002');"
            "INSERT INTO Isplakjaci (ID, Naziv, Sediste, MaticenBroj, DanocenBroj, OpstiniID) "
            "VALUES (2, 'Друг', 'Битола', '7654321', '4030000000002', 1);"
            "INSERT INTO IsplakjaciZiroSmetki VALUES (3, 2, '300000000000003');"
            "INSERT INTO Primaci VALUES (2, 'Бојан', 'Илиев', '', '', 'Битола', '', '0202990455002', '', 1, 0);"
            "INSERT INTO PrimaciZiroSmetki VALUES (2, 2, '200000000000002');"
            "INSERT INTO TipoviKalkulacii VALUES (2, '2', 'Вонредна', 1);");
        item(1, "", 1, 1);
        item(2, "20240205", 1, 1);
        item(3, "", 2, 2);
        item(4, "20240310", 1, 2);
        item(5, "20240205", 3, 1);
    }
    // Seeds one item whose amounts grow with its id: item 4 gets 4000 gross, 100 tax and 3900 net,
    // as the copy test reads back. Payment type, revenue type and the other trailing references
    // are all 1.
    void item(int id, const char* paid, int payerAccount, int recipientAccount) {
        // Only the first character is tested, so an empty paid date marks the item unpaid and
        // leaves its period empty. A paid item gets January 2024 as its period.
        const std::string period = *paid ? "'20240101', '20240131'" : "'', ''";
        // The eight spaces are the decision date, which a copy keeps unchanged. 'белешка' is the
        // comment every copy carries.
        run("INSERT INTO Transakcii VALUES (" + std::to_string(id) + ", '" + paid + "', " + period +
            ", 0, " + std::to_string(id * 1000) + ", 0, 100, " + std::to_string(id * 1000 - 100) + ", 0, '', '        ', "
            "'белешка', " + std::to_string(payerAccount) + ", " + std::to_string(recipientAccount) + ", 1, 1, 1, 1);");
    }
    // Returns the first column of every row in the query's order, so each expectation compares a
    // plain list of item IDs.
    std::vector<std::string> ids(const std::string& sql) {
        const outcome::Result<ui::TextTable> result = shell::read(db, sql);
        EXPECT_TRUE(result.ok()) << sql;
        std::vector<std::string> out;
        for (std::size_t r = 0; r < result.value().rows(); ++r) out.emplace_back(result.value().cell(r, 0));
        return out;
    }
    // Passes a query's table through shownItemRows, giving rows in the form the overview shows.
    // markPaid, backToUnpaid, copiesAsNew and storedBatch all take rows in this form.
    ui::TextTable shown(const std::string& sql) { return shownItemRows(shell::SQL(db, sql).value()); }
    using Ids = std::vector<std::string>;
};

TEST_F(PaymentsSql, OverviewConditionsAsWritten) {
    // Each unset filter leaves " 1 = 1 " in its place, so the AND chain keeps the same shape
    // whatever is given. The account and unpaid conditions always close it.
    const std::string base = layouts::STRTRANSAKCII + " WHERE ";
    EXPECT_EQ(overviewQuery({.accountId = "1"}),
              base + " 1 = 1  AND  1 = 1  AND  1 = 1  AND  1 = 1  AND  t.IsplakjaciZiroSmetkiID = '1' AND "
                     "t.DatumNaPlacanje = ''  ORDER BY t.ID");
    EXPECT_EQ(overviewQuery({.accountId = "2", .recipientId = "3", .revenueTypeId = "4", .subRevenueId = "5",
                             .paymentTypeId = "6"}),
              base + " pz.PrimaciID = '3' AND  t.TipoviPrihodiID = '4' AND  t.PotprihodiID = '5' AND  "
                     "t.TipoviPlacanjaID = '6' AND  t.IsplakjaciZiroSmetkiID = '2' AND t.DatumNaPlacanje = ''  ORDER BY t.ID");
}

// Items 2 and 4 on account 1 are paid, so only item 1 is listed. Item 3 is the only unpaid item on
// account 2.
TEST_F(PaymentsSql, OverviewListsTheUnpaidItemsOfOneAccount) {
    EXPECT_EQ(ids(overviewQuery({.accountId = "1"})), (Ids{"1"}));
    EXPECT_EQ(ids(overviewQuery({.accountId = "2"})), (Ids{"3"}));
    // Item 3 belongs to recipient 2 through recipient account 2, so filtering on recipient 1
    // leaves nothing.
    EXPECT_EQ(ids(overviewQuery({.accountId = "2", .recipientId = "1"})), (Ids{}));
    // Every item is seeded with payment type 1, so this filter keeps item 3.
    EXPECT_EQ(ids(overviewQuery({.accountId = "2", .recipientId = "2", .paymentTypeId = "1"})), (Ids{"3"}));
}

TEST_F(PaymentsSql, ReportConditions) {
    // Paid::Yes becomes t.DatumNaPlacanje <> '', and the payer condition comes last. The date
    // bound compares text, which orders correctly because dates are stored as YYYYMMDD.
    EXPECT_EQ(reportQuery({.dateFrom = "20240101", .payerId = "1", .paid = Paid::Yes}),
              layouts::STRTRANSAKCII +
                  " WHERE  1 = 1  AND  t.DatumNaPlacanje >= '20240101' AND  1 = 1  AND  1 = 1  AND  1 = 1  AND  1 = 1  "
                  "AND  1 = 1  AND  t.DatumNaPlacanje <> ''  AND  iz.IsplakjaciID = '1' ORDER BY t.ID");
    // The items are expected in ID order, as the query sorts by t.ID.
    struct Case {
        const char* what;
        ReportFilter filter;
        Ids items;
    };
    // An unset paid status lists everything, like Paid::All. With a dateTo of 20240301 and no
    // status, item 4 (paid 20240310) drops out, yet unpaid items 1 and 3 stay. With Paid::All and
    // a dateFrom of 20240301, the unpaid items drop out and only item 4 remains.
    const Case cases[] = {
        {"no condition", {.payerId = "1"}, {"1", "2", "3", "4"}},
        {"all", {.payerId = "1", .paid = Paid::All}, {"1", "2", "3", "4"}},
        {"paid", {.payerId = "1", .paid = Paid::Yes}, {"2", "4"}},
        {"unpaid", {.payerId = "1", .paid = Paid::No}, {"1", "3"}},
        {"paid on or after a day", {.dateFrom = "20240301", .payerId = "1", .paid = Paid::All}, {"4"}},
        {"paid up to a day, and every unpaid item", {.dateTo = "20240301", .payerId = "1"}, {"1", "2", "3"}},
        {"paid up to a day", {.dateTo = "20240301", .payerId = "1", .paid = Paid::Yes}, {"2"}},
        {"one account", {.payerId = "1", .accountId = "2"}, {"3"}},
        {"one recipient", {.payerId = "1", .recipientId = "2"}, {"3", "4"}},
        {"a revenue type, sub-revenue and payment type",
         {.payerId = "1", .revenueTypeId = "1", .subRevenueId = "1", .paymentTypeId = "1"},
         {"1", "2", "3", "4"}},
        {"another payer", {.payerId = "2"}, {"5"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ids(reportQuery(c.filter)), c.items) << c.what;
}

TEST_F(PaymentsSql, PaidAndBackToUnpaid) {
    // Items 1 and 3 are both unpaid at the start.
    const ui::TextTable items = shown(itemsByIdQuery({"1", "3"}));
    // The arguments are period start, period end, calculation type and paid date, in the order the
    // read-back row shows them.
    ASSERT_TRUE(shell::changeRows(db, markPaid(items, "20240101", "20240131", "2", "20240205")));
    const std::string columns = "SELECT ID, DatumPeriodOd, DatumPeriodDo, TipoviKalkulaciiID, DatumNaPlacanje "
                                "FROM Transakcii WHERE ID IN (1, 3) ORDER BY ID";
    EXPECT_EQ(shell::SQL(db, columns).value().row(0), (Ids{"1", "20240101", "20240131", "2", "20240205"}));
    EXPECT_EQ(shell::SQL(db, columns).value().row(1), (Ids{"3", "20240101", "20240131", "2", "20240205"}));
    // backToUnpaid clears the paid date and the period for the same rows, with no message on
    // success.
    ASSERT_TRUE(shell::changeRows(db, backToUnpaid(items)));
    EXPECT_EQ(shell::SQL(db, columns).value().row(0), (Ids{"1", "", "", "2", ""}));  // the calculation type stays
    EXPECT_EQ(shell::SQL(db, columns).value().row(1), (Ids{"3", "", "", "2", ""}));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PaymentsSql, ACopyIsANewUnpaidItemWithTheSameAmountsTextsAndReferences) {
    // The doubled quote is stored as Р'1, so the copy must carry a decision number containing a
    // quote.
    run("UPDATE Transakcii SET BrojResenieDo = 'Р''1', DatumResenieDo = '20240115' WHERE ID = 4");
    // Payer 1's paid items are 2 and 4, so exactly two copies follow, with IDs after 5.
    const ui::TextTable rows = shown(reportQuery({.payerId = "1", .paid = Paid::Yes}));
    ASSERT_TRUE(shell::changeRows(db, copiesAsNew(rows)));
    const auto copies = shell::SQL(db,
                                   "SELECT DatumNaPlacanje, DatumPeriodOd, IznosBruto, IznosNeto, IznosDanok, "
                                   "BrojResenieDo, DatumResenieDo, Komentar, IsplakjaciZiroSmetkiID, "
                                   "PrimaciZiroSmetkiID, TipoviKalkulaciiID FROM Transakcii WHERE ID > 5 ORDER BY ID")
                            .value();
    ASSERT_EQ(copies.rows(), 2u);
    // Paid date and period are cleared. Amounts, comment, both accounts, calculation type and
    // decision fields are kept, here the empty number and the eight-space date of item 2.
    EXPECT_EQ(copies.row(0), (Ids{"", "", "2000", "1900", "100", "", "        ", "белешка", "1", "1", "1"}));
    EXPECT_EQ(copies.row(1), (Ids{"", "", "4000", "3900", "100", "Р'1", "20240115", "белешка", "1", "2", "1"}));
}

// Every status change touches exactly the items it names: an item that the
// change cannot reach (a trigger skips it, as a damaged schema would) rolls
// the whole change back with the usual message.
TEST_F(PaymentsSql, AStatusChangeThatReachesNoItemChangesNothing) {
    // RAISE(IGNORE) makes SQLite skip row 3 silently, so the update reaches one item fewer than it
    // names.
    run("CREATE TRIGGER preskokni BEFORE UPDATE ON Transakcii WHEN OLD.ID = 3 BEGIN SELECT RAISE(IGNORE); END;");
    const ui::TextTable items = shown(itemsByIdQuery({"1", "3"}));
    // The whole change rolls back: item 1 stays unpaid, and the paid items are still 2, 4 and 5.
    EXPECT_FALSE(shell::changeRows(db, markPaid(items, "20240101", "20240131", "2", "20240205")));
    EXPECT_EQ(ui.shown, (Ids{"info|" + vocab::CPORGRESKA + "|" + vocab::CPORPROBLEMIPRIUPDATE}));
    EXPECT_EQ(ids("SELECT ID FROM Transakcii WHERE DatumNaPlacanje <> '' ORDER BY ID"), (Ids{"2", "4", "5"}));
}

TEST_F(PaymentsSql, ABatchIsReadFromWhatIsStored) {
    const ui::TextTable list = shown(reportQuery({.payerId = "1"}));  // items 1, 2, 3, 4
    // The batch follows the order asked for: 4 then 2 give list rows 3 and 1.
    outcome::Result<ui::TextTable> batch = storedBatch(db, list, {4, 2});
    EXPECT_FALSE(refusalOf(batch.failure()));
    ASSERT_EQ(batch.value().rows(), 2u);
    EXPECT_EQ(batch.value().row(0), list.row(3));
    EXPECT_EQ(batch.value().row(1), list.row(1));
    // The batch's first row (item 4) is paid, while the list's first row (item 1) is not.
    EXPECT_TRUE(isPaid(batch.value(), 0));
    EXPECT_FALSE(isPaid(list, 0));

    // Once the stored comment differs from the listed row, the batch is refused naming the item
    // and its recipient, and it holds no rows.
    run("UPDATE Transakcii SET Komentar = 'изменета' WHERE ID = 2");
    batch = storedBatch(db, list, {1, 2});
    EXPECT_EQ(refusalOf(batch.failure()).value_or("none"), vocab::CPORSTAVKAIZMENETA + "2 Ана Петрова");
    EXPECT_EQ(batch.value().rows(), 0u);

    // A deleted item is refused with the same message as a changed one.
    run("DELETE FROM Transakcii WHERE ID = 3");
    batch = storedBatch(db, list, {3});
    EXPECT_EQ(refusalOf(batch.failure()).value_or("none"), vocab::CPORSTAVKAIZMENETA + "3 Бојан Илиев");
}

TEST_F(PaymentsSql, ABatchForAFileIsRefusedWhenAValueTheFileCarriesDoesNotRead) {
    const auto refusal = [](const std::string& value) {
        return vocab::CPORNECITLIVAVREDNOST + value + ". " + vocab::CPORSTAVKA + "2 Ана Петрова";
    };
    const auto negative = [](const std::string& value) {
        return vocab::CPORNEGATIVENZACUVANIZNOS + value + ". " + vocab::CPORSTAVKA + "2 Ана Петрова";
    };
    // `refused` is empty when the batch should pass.
    struct Case {
        const char* change;
        std::vector<shell::CarriedValue> carried;
        std::optional<std::string> refused;
    };
    const Case cases[] = {
        {"IznosBruto = 1e20", xmlValues(), refusal("Износ бруто")},
        {"IznosBruto = 'xyz'", xmlValues(), refusal("Износ бруто")},
        {"IznosAvans = 12.5", xmlValues(), refusal("Износ аванс")},
        // Ten digits are shown as asterisks and read as 0.
        {"IznosDDV = 1234567890", xmlValues(), refusal("Износ ДДВ")},
        {"DatumResenieDo = 'abcdefgh'", xmlValues(), refusal("Датум на решение")},
        {"DatumResenieDo = '20241301'", xmlValues(), refusal("Датум на решение")},
        {"IznosNeto = 1e308", paidOrderValues(), refusal("Износ нето")},
        {"IznosDanok = '1 000'", paidOrderValues(), refusal("Износ персонален данок")},
        // No file carries a negative amount.
        {"IznosBruto = -5", xmlValues(), negative("Износ бруто")},
        {"IznosAvans = -1", xmlValues(), negative("Износ аванс")},
        {"IznosDDV = -99999999", xmlValues(), negative("Износ ДДВ")},
        {"IznosNeto = -5", paidOrderValues(), negative("Износ нето")},
        {"IznosDanok = -1", paidOrderValues(), negative("Износ персонален данок")},
        {"IznosBruto = 'xyz', IznosDDV = -5", xmlValues(), refusal("Износ бруто")},
        // What reads: no amount (0), nine characters, a date or none.
        {"IznosAvans = NULL, IznosDDV = 99999999", xmlValues(), std::nullopt},
        {"IznosBruto = 999999999, DatumResenieDo = ''", xmlValues(), std::nullopt},
        {"DatumResenieDo = '20240229'", xmlValues(), std::nullopt},
        // Each file looks at its own values only.
        {"IznosNeto = 'xyz'", xmlValues(), std::nullopt},
        {"IznosBruto = 'xyz'", paidOrderValues(), std::nullopt},
        // Actions that make no file look at none.
        {"IznosBruto = 'xyz'", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case changes item 2 inside a transaction, and ROLLBACK undoes it, so every case
        // starts from the seeded values. The list is read inside the same transaction, so only the
        // carried values can refuse the batch.
        run("BEGIN; UPDATE Transakcii SET " + std::string(c.change) + " WHERE ID = 2");
        const ui::TextTable list = shown(reportQuery({.payerId = "1"}));
        // `carried` names the values the file will hold, xmlValues or paidOrderValues. An empty
        // list checks none, so an unreadable amount then passes.
        const outcome::Result<ui::TextTable> batch = storedBatch(db, list, {1, 2}, c.carried);
        EXPECT_EQ(refusalOf(batch.failure()), c.refused);
        // A refused batch holds no rows; a passing one holds both items, 1 and 2.
        EXPECT_EQ(batch.value().rows(), c.refused ? 0u : 2u);
        run("ROLLBACK");
    }
}

}  // namespace
