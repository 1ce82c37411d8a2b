// The overview's batch from stored orders: the list rows as shown, the
// treasury order file of a state-treasury and of a health-fund payer to the
// byte, the orders changed since the list was loaded, and the submission.
#include "treasury/overview_batch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "orders_db_fixture.h"
#include "support/failure_text.h"
#include "shell/vocabulary.h"
#include "treasury/order_file.h"
#include "treasury/order_filters.h"
#include "treasury/order_list_row.h"
#include "treasury/order_values.h"

namespace {

using testing_support::refusalOf;

using treasury::order::AMOUNT;

// This fixture loads a payer's overview list as shown and builds a batch from selected lines. It
// can build the batch from the queried stored rows or straight from the database, and it renders a
// batch's order file.
class OverviewBatch : public orders_fixture::OrdersDb {
protected:
    // The overview's list of a payer as shown, and the selection of its lines.
    ui::TextTable shown(const std::string& payerId) const {
        // The empty second argument leaves the overview unfiltered; shaping makes the list look
        // like the order lists.
        ui::TextTable list = rows(treasury::overviewQuery(payerId, {}));
        treasury::shapeOrderRows(list);
        return list;
    }
    // The short name and the kind open the file's header line. The tax number fills the records of
    // the forms that carry the payer's own number.
    static registers::CurrentPayer payerOf(const char* kind) {
        registers::CurrentPayer payer;
        payer.MKRATENKAINSTITUCIJA = "ABC";
        payer.MVIDNATREZOR = kind;
        payer.MDANOCENBROJ = "4030990123456";
        return payer;
    }
    // Lines are 1-based positions in the list. Each line's ID is read from column 0, and the
    // stored rows of those IDs are queried. Of the two dates passed, the second appears in the
    // file's header after the treasury kind.
    treasury::OverviewBatch batchOf(const ui::TextTable& list, const std::vector<int>& lines, const char* kind) const {
        std::vector<std::string> ids;
        for (int line : lines) ids.push_back(list.at(static_cast<std::size_t>(line - 1), 0));
        return treasury::overviewBatch(list, lines, rows(treasury::storedOrdersQuery(ids)), payerOf(kind), "20261210",
                                       "20261211");
    }
    // The same batch as the overview's confirm reads it, straight from the database.
    treasury::OverviewBatch storedBatchOf(const ui::TextTable& list, const std::vector<int>& lines) const {
        // This always uses a state-treasury payer, with the same two dates as batchOf.
        return treasury::storedOverviewBatch(db, list, lines, payerOf("TRZ"), "20261210", "20261211");
    }
    static std::string fileOf(const treasury::OverviewBatch& batch) {
        // The state-treasury file is rendered so that two batches can be compared byte for byte.
        return treasury::orderFile(batch.input, treasury::TreasuryKind::TRZ, treasury::Mode::N, '1');
    }
    // `count` more orders of payer 1 from ID 101 on, copies of order 1 but
    // for their amounts (the ID in denars), so that each row tells its order.
    void addOrders(int count) {
        std::string columns;
        for (const std::string& c : treasury::ORDERCOLUMNS) columns += ", " + c;
        // A recursive CTE counts i from 101 to 100 + count and inserts a copy of order 1 under
        // each i. The update then sets each copy's amount to its ID with two decimals, padded to
        // 19, so order 150 holds 150.00, that is 15000 cents.
        ASSERT_TRUE(shell::MISCSQL1(
            db, "WITH RECURSIVE n(i) AS (SELECT 101 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                    std::to_string(100 + count) + ") INSERT INTO Nalozi (ID" + columns + ") SELECT i" + columns +
                    " FROM Nalozi, n WHERE ID = 1; UPDATE Nalozi SET Iznos = printf('%19.2f', ID) WHERE ID > 100"));
    }
};

// The report list is shaped like an order list: an empty submission date shows as the blank mask,
// and amounts take the common width of 11. orderLabel joins the ID, the form in parentheses and a
// name, which is the text refusals use to name an order.
TEST_F(OverviewBatch, TheListShowsDatesAndAmountsAsTheOrderListsDo) {
    ui::TextTable list = rows(treasury::reportQuery("1", {}));
    treasury::shapeOrderRows(list);
    ASSERT_EQ(list.rows(), 5u);
    EXPECT_EQ(list.at(0, 2), "  .  .    ");
    EXPECT_EQ(list.at(0, 3), "15.12.2026");
    // Column AMOUNT - 1 of the shown list holds the amount; 1234.50 is padded to 11.
    EXPECT_EQ(list.at(0, AMOUNT - 1), "    1234.50");
    EXPECT_EQ(list.at(1, AMOUNT - 1), "       0.07");
    EXPECT_EQ(list.at(4, 2), "01.12.2026");
    EXPECT_EQ(treasury::orderLabel(list, 0), "1 (60) Книжарница Жар");
}

TEST_F(OverviewBatch, StateTreasuryFileFromStoredOrdersToTheByte) {
    // Forms 80 and 60 first, in the grid's order: the 80 row's tax number is its reference.
    const treasury::OverviewBatch batch = batchOf(shown("1"), {4, 1, 2, 3}, "TRZ");
    ASSERT_EQ(refusalOf(batch.failure), std::nullopt);
    // The batch keeps the selection's order, not the list's.
    EXPECT_EQ(batch.ids, (std::vector<std::string>{"4", "1", "2", "3"}));
    EXPECT_EQ(batch.input.CSMETKAZADOLZUVA, "100000000063095");  // the last row's
    EXPECT_TRUE(batch.input.LODBITOCI);
    EXPECT_EQ(batch.input.CFOLIO, "");
    const std::string file = treasury::orderFile(batch.input, treasury::TreasuryKind::TRZ, treasury::Mode::N, '1');
    // The header's total, 000000000263234,57, is the sum of the four amounts, 12000,00 + 1234,50 +
    // 0,07 + 250000,00, with a comma as the decimal mark. The records are numbered 000001 to
    // 000004 in selection order, each ends with an eight-digit date, and every line ends with CR
    // LF.
    const std::string expected =
        "1ABCTRZ202612111000004+000000000263234,57\r\n"
        "2000001100000000063095788014101263814425990" "11"
        "Isplata vo gotovo za patni                                            000000+000000000012000,00"
        "200000000111111   "
        "Gorgi Kosevski                                                        "
        "               " "      " "  " "0101990450011ABC        " "80" "2" "0101990450011" "20261213\r\n"
        "2000002100000000063095788014101263814423110" "11"
        "Kancelarija materijal - hartija                                       000000+000000000001234,50"
        "300000000211222   "
        "Knizarnica Zar                                                        "
        "               " "      " "  " "F-2026/117              " "60" "2" "4030990123456" "20261215\r\n"
        "2000003100000000063095788014101263814401190" "11"
        "Danok                                                                 000000+000000000000000,07"
        "100000000063095   "
        "Trezorska smetka                                                      "
        "840017011111111" "711111" "00" "Personalen danok        " "70" "2" "4030990123456" "20261211\r\n"
        "2000004100000000063095788014101263814464990" "11"
        "Prenos do fond                                                        000000+000000000250000,00"
        "100000000063192   "
        "Fond za zdravstvo                                                     "
        "               " "      " "  " "                        " "76" "2" "4030990123456" "20261212\r\n";
    EXPECT_EQ(file, expected);
}

// In the health-fund file the header takes 43 bytes with its CR LF, and each record 291 plus CR
// LF, so record n starts at 43 + (n - 1) × 293. No due date follows the 16 characters at 275: two
// of form, one digit and thirteen of number. Form 94 puts its reference there; the other forms put
// the payer's tax number.
TEST_F(OverviewBatch, HealthFundFileHasNoDueDateAndForm94TakesItsReference) {
    const treasury::OverviewBatch batch = batchOf(shown("2"), {1, 2, 3, 4}, "FZM");
    ASSERT_EQ(refusalOf(batch.failure), std::nullopt);
    const std::string file = treasury::orderFile(batch.input, treasury::TreasuryKind::FZM, treasury::Mode::N, '1');
    EXPECT_EQ(file.substr(0, 43), "1ABCFZM202612111000004+000000000000360,00\r\n");
    ASSERT_EQ(file.size(), 43u + 4 * (291 + 2));
    const auto record = [&](std::size_t n) { return file.substr(43 + (n - 1) * 293, 291); };
    EXPECT_EQ(record(1).substr(275, 16), "9024030990123456");
    EXPECT_EQ(record(2).substr(275, 16), "9124030990123456");
    EXPECT_EQ(record(3).substr(275, 16), "7624030990123456");
    EXPECT_EQ(record(4).substr(158, 70), std::string("Spend Causevski") + std::string(55, ' '));
    EXPECT_EQ(record(4).substr(275, 16), "9421212980450022");
    // Characters 7 to 21 of a record hold the debited account, which the batch also takes as its
    // own.
    EXPECT_EQ(record(1).substr(7, 15), "100000000063192");
    EXPECT_EQ(batch.input.CSMETKAZADOLZUVA, "100000000063192");
}

// A list loaded before a change no longer matches the stored orders. The batch is refused, naming
// the changed order by its label, and keeps neither records nor IDs. Submitting an order or moving
// it to another payer counts as a change too.
TEST_F(OverviewBatch, AnOrderChangedOrDeletedSinceTheListLoadedRefusesTheBatchNamingIt) {
    const ui::TextTable list = shown("1");
    struct Case {
        const char* what;
        const char* change;
        std::string message;
    };
    const Case cases[] = {
        {"deleted", "DELETE FROM Nalozi WHERE ID = 2", vocab::CPORNALOGNEPOSTOI + "2 (70) Трезорска сметка"},
        {"amount edited", "UPDATE Nalozi SET Iznos = 0.08 WHERE ID = 2", vocab::CPORNALOGIZMENET + "2 (70) Трезорска сметка"},
        {"submitted", "UPDATE Nalozi SET DatumNaPodnesuvanje = '20261209' WHERE ID = 3",
         vocab::CPORNALOGIZMENET + "3 (76) Фонд за здравство"},
        {"moved to another payer", "UPDATE Nalozi SET IsplakjaciID = 2 WHERE ID = 1",
         vocab::CPORNALOGIZMENET + "1 (60) Книжарница Жар"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The change runs in a transaction on the fixture's own connection, so the batch sees it,
        // and the ROLLBACK restores the data for the next case.
        ASSERT_TRUE(shell::MISCSQL1(db, "BEGIN; " + std::string(c.change)));
        const treasury::OverviewBatch batch = batchOf(list, {1, 2, 3}, "TRZ");
        EXPECT_EQ(refusalOf(batch.failure), c.message);
        EXPECT_TRUE(batch.input.AGFAJL.empty());
        EXPECT_TRUE(batch.ids.empty());
        ASSERT_TRUE(shell::MISCSQL1(db, "ROLLBACK"));
    }
}

// A payer moved to the other treasury keeps its orders of the first one's
// forms: they are refused, named in grid order, and form 76 (both
// treasuries') passes; a changed order is named first, as the list must be
// loaded again anyway.
TEST_F(OverviewBatch, OrdersOfTheOtherTreasurysFormsAreRefusedNamingThem) {
    // Order 8 becomes form 92, so it is named among payer 2's refused orders.
    ASSERT_TRUE(shell::MISCSQL1(db, "UPDATE Nalozi SET Obrazec = '92' WHERE ID = 8"));
    struct Case {
        const char* what;
        const char* payerId;
        std::vector<int> lines;
        const char* kind;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {"state-treasury forms of a health-fund payer", "1", {4, 1, 2, 3}, "FZM",
         vocab::CPORNALOZIDRUGTREZOR + "4 (80) Ѓорѓи Ќосевски, 1 (60) Книжарница Жар, 2 (70) Трезорска сметка"},
        {"health-fund forms of a state-treasury payer", "2", {1, 2, 3, 4}, "TRZ",
         vocab::CPORNALOZIDRUGTREZOR + "6 (90) Аптека Зеле, 7 (91) Трезорска сметка, 8 (92) Буџет, "
                                       "9 (94) Шпенд Чаушевски"},
        {"form 76 alone", "1", {3}, "FZM", std::nullopt},
        {"the payer's own forms", "2", {1, 2, 3, 4}, "FZM", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const treasury::OverviewBatch batch = batchOf(shown(c.payerId), c.lines, c.kind);
        EXPECT_EQ(refusalOf(batch.failure), c.refusal);
        // A refused batch keeps no records, and a passing one keeps some.
        EXPECT_EQ(batch.input.AGFAJL.empty(), c.refusal.has_value());
    }
    const ui::TextTable list = shown("1");
    // Order 2 is both edited and of the other treasury's form, and only the change is named.
    ASSERT_TRUE(shell::MISCSQL1(db, "BEGIN; UPDATE Nalozi SET Iznos = 0.08 WHERE ID = 2"));
    EXPECT_EQ(refusalOf(batchOf(list, {1, 2}, "FZM").failure), vocab::CPORNALOGIZMENET + "2 (70) Трезорска сметка");
    ASSERT_TRUE(shell::MISCSQL1(db, "ROLLBACK"));
}

// The first ten are named, the rest counted.
TEST_F(OverviewBatch, ManyOrdersOfTheOtherTreasuryAreCounted) {
    // Twelve copies of order 1, IDs 101 to 112, join orders 1, 2 and 4 as the other treasury's
    // orders. That makes fifteen refused: ten named in grid order, and the five copies 108 to 112
    // counted.
    addOrders(12);
    const ui::TextTable list = shown("1");
    std::vector<int> lines;
    for (int line = 1; line <= static_cast<int>(list.rows()); ++line) lines.push_back(line);
    std::string named = "1 (60) Книжарница Жар, 2 (70) Трезорска сметка, 4 (80) Ѓорѓи Ќосевски";
    for (int id = 101; id <= 107; ++id) named += ", " + std::to_string(id) + " (60) Книжарница Жар";
    // This reads straight from the database, with the health-fund kind that storedBatchOf does not
    // give.
    const treasury::OverviewBatch batch = treasury::storedOverviewBatch(db, list, lines, payerOf("FZM"), "20261210",
                                                                        "20261211");
    EXPECT_EQ(refusalOf(batch.failure), vocab::CPORNALOZIDRUGTREZOR + named + " " + vocab::CPORIUSTE + "5");
}

// When the batch is built from stored rows, an amount that is not a number does not refuse it. The
// later check of the input names the order with the amount message, while storedOverviewBatch
// refuses the same amount as an unreadable value.
TEST_F(OverviewBatch, AnUnreadableAmountRefusesTheBatchNamingTheOrder) {
    ASSERT_TRUE(shell::MISCSQL1(db, "UPDATE Nalozi SET Iznos = 'xyz' WHERE ID = 2"));
    const ui::TextTable list = shown("1");
    const treasury::OverviewBatch batch = batchOf(list, {1, 2}, "TRZ");
    ASSERT_EQ(refusalOf(batch.failure), std::nullopt);
    EXPECT_EQ(treasury::refusal(batch.input), vocab::CPORPREGOLEMIZNOSNALOG + "2 (70) Трезорска сметка");
}

TEST_F(OverviewBatch, MoreOrdersThanOneFileHoldsAreRefusedBeforeAnyIsRead) {
    // The selection has one more line than maxFileRows. The message shows a limit of 999999
    // against 1000000 lines, with an empty list and no rows, so the refusal comes from the count
    // alone.
    const std::vector<int> lines(treasury::maxFileRows + 1, 1);  // only the count matters
    const treasury::OverviewBatch batch = treasury::overviewBatch({}, lines, {}, {}, "20261210", "20261211");
    EXPECT_EQ(refusalOf(batch.failure), "Фајлот за трезор собира најмногу 999999 налози! Налози во пратката: 1000000");
    EXPECT_TRUE(batch.input.AGFAJL.empty());
}

// Order 2's 15-character amount widens the list's amount column to 15, so 1234.50 gets eight
// spaces. The batch must match the stored orders with or without that line selected.
TEST_F(OverviewBatch, AmountsWiderThanTheColumnWidenTheListAndStillMatchTheStoredOrders) {
    ASSERT_TRUE(shell::MISCSQL1(db, "BEGIN; UPDATE Nalozi SET Iznos = 123456789012.34 WHERE ID = 2"));
    const ui::TextTable list = shown("1");
    EXPECT_EQ(list.at(0, AMOUNT - 1), "        1234.50");
    EXPECT_EQ(list.at(1, AMOUNT - 1), "123456789012.34");
    // Selected without the widest amount, and with it.
    for (const std::vector<int>& lines : {std::vector<int>{1, 3}, std::vector<int>{2, 1}}) {
        const treasury::OverviewBatch batch = batchOf(list, lines, "TRZ");
        EXPECT_EQ(refusalOf(batch.failure), std::nullopt);
        ASSERT_EQ(batch.input.AGFAJL.size(), 2u);
    }
    EXPECT_EQ(batchOf(list, {2, 1}, "TRZ").input.AGFAJL[0].amount, 12345678901234);
    // An amount that grew wider since the list was loaded names its own order.
    ASSERT_TRUE(shell::MISCSQL1(db, "UPDATE Nalozi SET Iznos = 1234567890123.45 WHERE ID = 3"));
    // 1234567890123.45 is 16 characters, wider than the list shows it, so order 3 no longer
    // matches and is named as changed.
    EXPECT_EQ(refusalOf(batchOf(list, {1, 3}, "TRZ").failure), vocab::CPORNALOGIZMENET + "3 (76) Фонд за здравство");
    ASSERT_TRUE(shell::MISCSQL1(db, "ROLLBACK"));
}

// storedOverviewBatch reads the selected orders itself. On an unchanged list it gives the same
// IDs, debited account and file bytes as the batch built from the queried rows. Unlike that path,
// it refuses an unreadable amount, naming the column and then the order.
TEST_F(OverviewBatch, TheBatchReadFromTheDatabaseIsTheBatchOfTheStoredRows) {
    const ui::TextTable list = shown("1");
    const std::vector<int> lines = {4, 1, 2, 3};
    const treasury::OverviewBatch read = storedBatchOf(list, lines), fromRows = batchOf(list, lines, "TRZ");
    ASSERT_EQ(refusalOf(read.failure), std::nullopt);
    EXPECT_EQ(read.ids, fromRows.ids);
    EXPECT_EQ(read.input.CSMETKAZADOLZUVA, fromRows.input.CSMETKAZADOLZUVA);
    EXPECT_EQ(fileOf(read), fileOf(fromRows));
    // The orders changed since the list loaded, and a value the file cannot carry.
    struct Case {
        const char* change;
        std::string refusal;
    };
    const Case cases[] = {
        {"DELETE FROM Nalozi WHERE ID = 2", vocab::CPORNALOGNEPOSTOI + "2 (70) Трезорска сметка"},
        {"UPDATE Nalozi SET Iznos = 0.08 WHERE ID = 2", vocab::CPORNALOGIZMENET + "2 (70) Трезорска сметка"},
        {"UPDATE Nalozi SET Iznos = 'xyz' WHERE ID = 2",
         vocab::CPORNECITLIVAVREDNOST + "Износ. " + vocab::CPORNALOG + "2 (70) Трезорска сметка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(shell::MISCSQL1(db, "BEGIN; " + std::string(c.change)));
        const treasury::OverviewBatch batch = storedBatchOf(list, lines);
        EXPECT_EQ(refusalOf(batch.failure), c.refusal);
        EXPECT_TRUE(batch.input.AGFAJL.empty());
        ASSERT_TRUE(shell::MISCSQL1(db, "ROLLBACK"));
    }
    // The refusals above are returned, and none is shown to the user.
    EXPECT_TRUE(ui.shown.empty());
    // Orders that cannot be read at all: the database layer says why, the batch adds nothing.
    ASSERT_TRUE(shell::MISCSQL1(db, "BEGIN; ALTER TABLE Nalozi RENAME TO Stari"));
    // When the table cannot be read, the refusal text is empty and a single message from the
    // database layer is shown.
    EXPECT_EQ(refusalOf(storedBatchOf(list, lines).failure), "");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].starts_with("stop||no such table: Nalozi")) << ui.shown[0];
    ASSERT_TRUE(shell::MISCSQL1(db, "ROLLBACK"));
}

// 2500 copies, IDs 101 to 2600, make a long selection. Each record must still sit at its own
// selection line, and each copy's amount must be its ID times 100 cents, so order 150 holds 15000.
TEST_F(OverviewBatch, ManyOrdersReadInPartsEachGoToTheirOwnLine) {
    addOrders(2500);
    const ui::TextTable list = shown("1");
    // Every unsubmitted line, the last first: the database gives them back otherwise.
    std::vector<int> lines;
    for (int line = static_cast<int>(list.rows()); line >= 1; --line) lines.push_back(line);
    const treasury::OverviewBatch batch = storedBatchOf(list, lines);
    ASSERT_EQ(refusalOf(batch.failure), std::nullopt);
    ASSERT_EQ(batch.input.AGFAJL.size(), lines.size());
    // The database read and the rows path must render the same bytes.
    EXPECT_EQ(fileOf(batch), fileOf(batchOf(list, lines, "TRZ")));
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const std::string id = list.at(static_cast<std::size_t>(lines[r] - 1), 0);
        ASSERT_EQ(batch.ids[r], id);
        // Only the copies have amounts set from their IDs.
        if (std::stoi(id) > 100) {
            ASSERT_EQ(batch.input.AGFAJL[r].amount, std::stoll(id) * 100) << "line " << lines[r];
        }
    }
    // Of the orders that fail, the first selected line's is named, wherever
    // the database gives it back; a value the file cannot carry comes first.
    const auto selectedFirst = [&](const std::string& a, const std::string& b) {
        for (const std::string& id : batch.ids)
            if (id == a || id == b) return id;
        return std::string();
    };
    struct Case {
        const char* change;
        std::string refusal;
    };
    // Of two changed orders, the one selected first is named. A deleted and a changed order are
    // handled the same way, each with its own message. An unreadable due date is named even when a
    // changed order is also present.
    const Case cases[] = {
        {"UPDATE Nalozi SET Iznos = 1 WHERE ID IN (150, 2550)",
         vocab::CPORNALOGIZMENET + selectedFirst("150", "2550") + " (60) Книжарница Жар"},
        {"DELETE FROM Nalozi WHERE ID = 101; UPDATE Nalozi SET Iznos = 1 WHERE ID = 1200",
         (selectedFirst("101", "1200") == "101" ? vocab::CPORNALOGNEPOSTOI + "101" : vocab::CPORNALOGIZMENET + "1200") +
             " (60) Книжарница Жар"},
        {"UPDATE Nalozi SET Iznos = 1 WHERE ID = 2600; UPDATE Nalozi SET DatumNaDospeanost = 'x' WHERE ID = 102",
         vocab::CPORNECITLIVAVREDNOST + "Датум на доспеаност. " + vocab::CPORNALOG + "102 (60) Книжарница Жар"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(shell::MISCSQL1(db, "BEGIN; " + std::string(c.change)));
        EXPECT_EQ(refusalOf(storedBatchOf(list, lines).failure), c.refusal);
        ASSERT_TRUE(shell::MISCSQL1(db, "ROLLBACK"));
    }
}

// A read or a release that fails inside the batch's savepoint (denied here)
// refuses the batch and leaves no transaction open: the submission that
// follows a later batch still finds the database free.
TEST_F(OverviewBatch, TheSavepointIsClosedWhateverFailsInsideIt) {
    // Each combination denies a read of Nalozi, a savepoint release, or both. In every case the
    // batch fails with an empty refusal text and a shown message, no transaction stays open, and a
    // following batch and submission succeed.
    const ui::TextTable list = shown("1");
    struct Denied {
        bool read, release;
    } cases[] = {{true, false}, {true, true}, {false, true}};
    for (Denied c : cases) {
        SCOPED_TRACE(std::to_string(c.read) + std::to_string(c.release));
        // The authorizer gets the case's address as user data. It is removed right after the
        // batch, before the checks run their own statements.
        sqlite3_set_authorizer(
            db,
            [](void* denied, int action, const char* what, const char*, const char*, const char*) {
                const Denied& d = *static_cast<const Denied*>(denied);
                // For SQLITE_READ the third argument is the table; for SQLITE_SAVEPOINT it is the
                // operation, such as BEGIN, RELEASE or ROLLBACK.
                const bool read = action == SQLITE_READ && std::string_view(what) == "Nalozi";
                const bool release = action == SQLITE_SAVEPOINT && std::string_view(what) == "RELEASE";
                return (d.read && read) || (d.release && release) ? SQLITE_DENY : SQLITE_OK;
            },
            &c);
        ui.shown.clear();
        EXPECT_EQ(refusalOf(storedBatchOf(list, {1, 2}).failure), "");
        sqlite3_set_authorizer(db, nullptr, nullptr);
        EXPECT_FALSE(ui.shown.empty());
        // sqlite3_get_autocommit is non-zero only when no transaction is open.
        EXPECT_NE(sqlite3_get_autocommit(db), 0);
        ui.shown.clear();
        // With nothing denied, the batch passes.
        EXPECT_FALSE(refusalOf(storedBatchOf(list, {1, 2}).failure));
        EXPECT_TRUE(shell::changeRows(db, treasury::submissionChange({"1"}, "20261210")));
        // Order 1 is made unsubmitted again, so the next case finds the same list.
        EXPECT_TRUE(shell::MISCSQL1(db, "UPDATE Nalozi SET DatumNaPodnesuvanje = '' WHERE ID = 1"));
        EXPECT_TRUE(ui.shown.empty());
    }
}

// submissionChange writes the date on the listed IDs only: orders 2 and 3 stay empty, and order 5
// keeps its earlier date.
TEST_F(OverviewBatch, TheSubmissionSetsTheDateOfTheOrdersSentOnly) {
    EXPECT_TRUE(shell::changeRows(db, treasury::submissionChange({"4", "1"}, "20261210")));
    EXPECT_EQ(rows("SELECT group_concat(ID || ':' || DatumNaPodnesuvanje, ' ') FROM Nalozi WHERE IsplakjaciID = 1")
                  .at(0, 0),
              "1:20261210 2: 3: 4:20261210 5:20261201");
    EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
