// The account codes the orders from paid items name, asked for before any
// work: the message names each one missing, and nothing when all are there.
#include <gtest/gtest.h>

#include "payments/paid_orders.h"
#include "support/items_fixture.h"
#include "support/failure_text.h"

namespace {

using testing_support::refusalOf;

// Each case runs against the items database the fixture prepares, changing only its Konta table.
class OrderCodes : public testing_support::ItemsDatabase {};

TEST_F(OrderCodes, EachMissingCodeIsNamed) {
    const struct {
        const char* change;
        std::optional<std::string> message;
    } cases[] = {
        {"INSERT INTO Konta VALUES (13, '404110', 'Нето', 1), (14, '401320', 'Данок', 1), (15, '711111', 'Приход', 1)",
         std::nullopt},
        {"INSERT INTO Konta VALUES (13, '404110', 'Нето', 1), (15, '711111', 'Приход', 1)",
         "Налозите за Трезор не можат да се направат: во базата не постои конто со ID 14!"},
        {"INSERT INTO Konta VALUES (14, '401320', 'Данок', 1)",
         "Налозите за Трезор не можат да се направат: во базата не постои конто со ID 13 и 15!"},
        {"SELECT 1", "Налозите за Трезор не можат да се направат: во базата не постои конто со ID 13, 14 и 15!"},
        {"DROP TABLE Konta", "Налозите за Трезор не можат да се направат: во базата не постои конто со ID 13, 14 и 15!"},
    };
    // Each case changes Konta, then asks for the codes with IDs 13, 14 and 15. A dropped table
    // counts as all three missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        run(c.change);
        EXPECT_EQ(refusalOf(payments::missingOrderCodes(db)), c.message);
        // The missing codes come back only as refusal text; nothing is shown through the
        // interaction.
        EXPECT_TRUE(ui.shown.empty());
        // Resets the database and reruns the fixture setup, so each change starts from the same
        // state.
        db.startOver();
        SetUp();
    }
}

}  // namespace
