/*
 * Checks the two payroll calculations: grossToNet and netToGross each return four box values
 * (deductions, tax, the computed net or gross, and VAT), which expectWrites compares by position
 * and by box name. firstTooWide then names the first of those boxes whose value is negative or
 * wider than eight digits. boxFills turns a refused set into empty fills for every box and passes
 * a fitting set's values through. The tables pin the rounding: halves round up, as 1234.5 to 1235,
 * and smaller fractions round down, as 2222.1 to 2222.
 */
#include "payments/gross_net.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using payments::BoxValues;
using payments::TaxRates;

// Box names the results are written to. The computed box is NET for grossToNet and GROSS for
// netToGross; the other three are shared by both directions.
const std::string DEDUCTIONS = "txtTransakciiIznosOdbitoci", TAX = "txtTransakciiIznosDanok",
                  NET = "txtTransakciiIznosNeto", GROSS = "txtTransakciiIznosBruto", VAT = "txtTransakciiIznosDDV";

// One table row: the typed amount and rates go in, and the four expected box values come out in
// the order the calculation returns them.
struct Case {
    const char* what;
    std::int64_t amount;  // the typed gross or net
    TaxRates rates;
    std::int64_t deductions, tax, computed, vat;  // computed: the net or the gross
};

// Short forms for the three TaxRates flags, so each case fits on one line of the tables.
constexpr bool T = true, F = false;

// Checks each box's position as well as its value: deductions, tax, computed and VAT must be
// elements 0 to 3 in that order.
void expectWrites(const BoxValues& got, const std::string& computedBox, const Case& c) {
    // Names the failing case in every expectation below, since one loop runs the whole table.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(got[0].box, DEDUCTIONS);
    EXPECT_EQ(got[1].box, TAX);
    EXPECT_EQ(got[2].box, computedBox);
    EXPECT_EQ(got[3].box, VAT);
    EXPECT_EQ(got[0].value, c.deductions);
    EXPECT_EQ(got[1].value, c.tax);
    EXPECT_EQ(got[2].value, c.computed);
    EXPECT_EQ(got[3].value, c.vat);
}

// Gross to net: deductions are the percent of the gross, and the tax is 10 % of the gross less
// deductions. The net is the gross less the tax only, and VAT is 18 % of the gross. For 10000 at
// 35 %: deductions 3500, base 6500, tax 650, net 9350.
TEST(GrossToNet, DeductionsTaxNetAndVatInThisOrder) {
    // rates: deduction percent, tax withheld, progressive, VAT liable.
    const Case cases[] = {
        {"taxed base 6500", 10000, {35, T, F, F}, 3500, 650, 9350, 0},
        {"deductions 1234.5 round up, VAT 2222.1 down", 12345, {10, T, F, T}, 1235, 1111, 11234, 2222},
        {"no tax, VAT 184.5 rounds up", 1025, {0, F, F, T}, 0, 0, 1025, 185},
        {"not the net a net-to-gross started from", 10360, {35, T, F, F}, 3626, 673, 9687, 0},
        {"progressive is taxed at 10 % here too", 113171, {0, T, T, F}, 0, 11317, 101854, 0},
        {"tax 1.5 rounds up", 15, {0, T, F, F}, 0, 2, 13, 0},
        {"deductions 1.5 round up", 15, {10, T, F, F}, 2, 1, 14, 0},
        {"everything deducted: no tax", 5000, {100, T, F, T}, 5000, 0, 5000, 900},
        {"no tax withheld: net is gross", 7777, {20, F, F, F}, 1555, 0, 7777, 0},
        {"the largest gross", 99999999, {0, T, F, T}, 0, 10000000, 89999999, 18000000},
        {"zero", 0, {35, T, T, T}, 0, 0, 0, 0},
    };
    // The computed value here is the net, so the third box must be NET.
    for (const Case& c : cases) expectWrites(payments::grossToNet(c.amount, c.rates), NET, c);
}

// Net to gross, flat: the tax is 15 % of the gross less deductions, so the gross is the net
// divided by 1 - 0.15 × (1 - P/100). At P 35 that is 9.75 %: 9350 / 0.9025 = 10360.1, giving gross
// 10360, deductions 3626 and tax 1010. Sending 10360 back through grossToNet gives 9687, because
// that direction withholds only 10 %.
TEST(NetToGross, DeductionsTaxGrossAndVatInThisOrder) {
    // Progressive cases gross up at 10 % to the threshold, where a net of 81000 gives a gross of
    // 90000, and at 18 % past it. A net of 100000 gives a gross of 113171, since 9000 + 0.18 ×
    // 23171 rounds to 13171. Deductions move the threshold, and the tax jumps between one denar
    // either side of it.
    const Case cases[] = {
        {"flat: q 9.75", 9350, {35, T, F, F}, 3626, 1010, 10360, 0},
        {"flat, P 0: 15 %", 9000, {0, T, F, F}, 0, 1588, 10588, 0},
        {"flat: tax 1.5 rounds up", 11, {20, T, F, F}, 3, 2, 13, 0},
        {"no tax withheld, VAT of the gross", 5000, {20, F, F, T}, 1000, 0, 5000, 900},
        {"no tax withheld, progressive", 5000, {20, F, T, F}, 1000, 0, 5000, 0},
        {"progressive, below the threshold", 50000, {0, T, T, F}, 0, 5556, 55556, 0},
        {"progressive, at the threshold", 81000, {0, T, T, F}, 0, 9000, 90000, 0},
        {"progressive, one denar above", 81001, {0, T, T, F}, 0, 9000, 90001, 0},
        {"progressive, above", 100000, {0, T, T, F}, 0, 13171, 113171, 0},
        {"progressive with deductions, above", 60000, {35, T, T, F}, 23388, 6824, 66824, 0},
        // The threshold is 52650 for P 35; the tax steps from 3660 to 5850.
        {"progressive with deductions, at the threshold; deductions 19708.5", 52650, {35, T, T, F}, 19709, 3660,
         56310, 0},
        {"progressive with deductions, one denar above", 52651, {35, T, T, F}, 20475, 5850, 58501, 0},
        {"progressive: tax 493.5 rounds up", 8319, {44, T, T, F}, 3878, 494, 8813, 0},
        {"everything deducted, progressive", 5000, {100, T, T, F}, 5000, 0, 5000, 0},
        {"everything deducted, flat", 5000, {100, T, F, T}, 5000, 0, 5000, 900},
        {"the largest net whose gross fits", 84999999, {0, T, F, T}, 0, 15000000, 99999999, 18000000},
        {"a gross of 9 digits", 85000000, {0, T, F, F}, 0, 15000000, 100000000, 0},
    };
    // The computed value here is the gross, so the third box must be GROSS.
    for (const Case& c : cases) expectWrites(payments::netToGross(c.amount, c.rates), GROSS, c);
}

// firstTooWide returns nullopt when all four boxes fit. A net of 84999999 grosses up to 99999999,
// which fits, while one denar more gives 100000000, nine digits.
TEST(AmountBoxes, TheFirstValueBeyondEightDigitsOrBelowZero) {
    const TaxRates flatVat{0, T, F, T};
    EXPECT_EQ(payments::firstTooWide(payments::netToGross(84999999, flatVat)), std::nullopt);
    EXPECT_EQ(payments::firstTooWide(payments::netToGross(85000000, flatVat)), GROSS);
    EXPECT_EQ(payments::firstTooWide(payments::grossToNet(99999999, flatVat)), std::nullopt);
    // More deductions than gross (a percentage above 100) give a negative tax.
    EXPECT_EQ(payments::firstTooWide(payments::grossToNet(1000, {150, T, F, F})), TAX);
    // A hand-built set where only the last box is too wide, so the scan has to reach VAT.
    const BoxValues wideVat{{{DEDUCTIONS, 0}, {TAX, 0}, {NET, 1}, {VAT, 100000000}}};
    EXPECT_EQ(payments::firstTooWide(wideVat), VAT);
}

// A percentage from a table filled by other means may be any int, an amount
// any 64-bit number: the calculation computes them without overflow and
// refuses the first box its result does not fit.
TEST(AmountBoxes, PercentagesAndAmountsOfAnySizeAreRefusedNotWrapped) {
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max(), least = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max(), lowest = std::numeric_limits<std::int64_t>::min();
    // Each case names the first box that fails, in the order deductions, tax, computed, VAT. Huge
    // or lowest percentages break the deductions first. With percent 0 the deductions stay 0, so
    // the tax of the largest net is the first to fail. The lowest gross with no tax leaves
    // deductions and tax at 0, so NET is refused.
    const struct {
        const char* what;
        bool netToGross;
        std::int64_t amount;
        TaxRates rates;
        std::string refused;
    } cases[] = {
        {"percentage 2000000000, progressive", true, 99999999, {2'000'000'000, T, T, F}, DEDUCTIONS},
        {"percentage 2000000000, progressive, net 1", true, 1, {2'000'000'000, T, T, T}, DEDUCTIONS},
        {"largest percentage, flat", true, 99999999, {most, T, F, T}, DEDUCTIONS},
        {"lowest percentage, progressive", true, 99999999, {least, T, T, T}, DEDUCTIONS},
        {"lowest percentage, gross to net", false, 99999999, {least, T, F, T}, DEDUCTIONS},
        {"largest net, progressive", true, largest, {2'000'000'000, T, T, T}, DEDUCTIONS},
        {"lowest net, progressive", true, lowest, {least, T, T, T}, DEDUCTIONS},
        {"largest net, no deductions", true, largest, {0, T, T, T}, TAX},
        {"largest gross", false, largest, {most, T, F, T}, DEDUCTIONS},
        {"lowest gross", false, lowest, {0, F, F, F}, NET},
    };
    for (const auto& c : cases) {
        // Chooses the direction for each case; both directions return the same four boxes.
        const BoxValues values = c.netToGross ? payments::netToGross(c.amount, c.rates)
                                              : payments::grossToNet(c.amount, c.rates);
        EXPECT_EQ(payments::firstTooWide(values), c.refused) << c.what;
    }
}

// boxFills keeps every box name in its order. When firstTooWide refuses the set, every value
// becomes nullopt; when the set fits, every value is kept.
TEST(AmountBoxes, ARefusedCalculationEmptiesEveryBoxItFills) {
    const TaxRates flat{0, T, F, T};
    struct Refused {
        const char* what;
        BoxValues values;
        std::string required;  // the box the save refuses when it reads 0
    };
    const Refused refused[] = {
        {"a gross of 9 digits", payments::netToGross(85000000, flat), GROSS},
        // More deductions than gross: a negative tax and a net above the gross.
        {"a percentage above 100", payments::grossToNet(1000, {150, T, F, F}), NET},
        {"a negative percentage", payments::grossToNet(1000, {-10, T, F, F}), NET},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        const auto fills = payments::boxFills(r.values);
        // Proves that the box named in required is among the emptied ones, whichever box
        // firstTooWide refused first.
        bool requiredEmptied = false;
        for (std::size_t i = 0; i < fills.size(); ++i) {
            EXPECT_EQ(fills[i].box, r.values[i].box);
            EXPECT_EQ(fills[i].value, std::nullopt);
            requiredEmptied = requiredEmptied || fills[i].box == r.required;
        }
        EXPECT_TRUE(requiredEmptied);
    }
    // A net of 84999999 grosses up to exactly eight digits, so every value passes through
    // unchanged.
    const BoxValues fitting = payments::netToGross(84999999, flat);
    const auto fills = payments::boxFills(fitting);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].box, fitting[i].box);
        EXPECT_EQ(fills[i].value, fitting[i].value);
    }
}

}  // namespace
