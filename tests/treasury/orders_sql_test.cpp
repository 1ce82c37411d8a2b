// The due dates the overview's filter opens with: those of the payer's
// unsubmitted orders only.
#include "treasury/orders_sql.h"

#include <gtest/gtest.h>

#include "orders_db_fixture.h"

namespace {

class OrdersSql : public orders_fixture::OrdersDb {};

TEST_F(OrdersSql, TheDueRangeIsThatOfThePayersUnsubmittedOrders) {
    struct Case {
        const char* payerId;
        std::vector<std::string> range;
    };
    const Case cases[] = {
        {"1", {"20261211", "20261215"}},  // order 5, submitted, is due earlier
        {"2", {"20261214", "20261214"}},
        {"3", {"", ""}},                  // no orders: the filter takes today
        {"1' OR '1' = '1", {"", ""}},     // an ID is a value, never a condition
    };
    for (const Case& c : cases) {
        const ui::TextTable range = rows(treasury::unsubmittedDueRangeQuery(c.payerId));
        ASSERT_EQ(range.rows(), 1u) << c.payerId;
        EXPECT_EQ(range.row(0), c.range) << c.payerId;
    }
    ASSERT_TRUE(shell::MISCSQL1(db, "UPDATE Nalozi SET DatumNaPodnesuvanje = '20261216' WHERE ID = 1"));
    EXPECT_EQ(rows(treasury::unsubmittedDueRangeQuery("1")).row(0), (std::vector<std::string>{"20261211", "20261213"}));
}

}  // namespace
