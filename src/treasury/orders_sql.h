#pragma once
// The statements the treasury order windows run beside the order lists' own
// queries (treasury/order_filters.h): what the order edit window reads of a
// recipient and an account code, the recipients of the combos, and the due
// dates the overview's filter opens with.
#include <string>
#include <string_view>

namespace treasury {

// The recipient's ID, identity number and EMBG, which a cash order takes.
std::string recipientIdentityQuery(std::string_view recipientId);

// The account code's ID and description, a new order's purpose.
std::string accountPurposeQuery(std::string_view accountId);

// The recipients of the order edit window's combo: ID, ID, the name with the
// place, identity number, EMBG, and the name's parts, which the order stores
// trimmed; by the name with the place.
extern const std::string ORDERRECIPIENTROWS;

// The recipients of the filter combos: ID, ID, the name, the place; by the name.
extern const char* const RECIPIENTROWS;

// The earliest and the latest due date of the payer's unsubmitted orders: the
// overview's filter opens with them (one row; empty dates without orders).
std::string unsubmittedDueRangeQuery(std::string_view payerId);

}  // namespace treasury
