// Numbers read and written with a point before the decimals while the
// process's numeric locale writes a comma, as the C library's own calls would not.
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "support/comma_locale.h"

namespace {

TEST(Numbers, ReadUnderACommaLocaleAsUnderTheCLibrarysOwn) {
    testing_support::CommaLocale comma;
    ASSERT_TRUE(comma.inForce()) << "no locale with a decimal comma: mk_MK.UTF-8 or de_DE.UTF-8";
    // Under a comma locale std::atof stops at the point and gives 1, which shows the locale is in
    // force before any case below is checked.
    ASSERT_EQ(std::atof("1.5"), 1.0) << "the C library reads by the locale under " << comma.name();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double leading;
        // leading reads the longest number at the start of the text and gives 0 where none starts
        // it. whole is empty unless the text is one number right to its end, so a trailing blank
        // makes it empty. Exponents out of range give infinity or 0 in both.
        std::optional<double> whole;
    } cases[] = {
        {"1.5", 1.5, 1.5},
        {"-1.5", -1.5, -1.5},
        {"+2.25", 2.25, 2.25},
        {" \t 12.5", 12.5, 12.5},
        {"215.90", 215.9, 215.9},
        {"1e3", 1000, 1000},
        {"1,5", 1, std::nullopt},  // the comma is no decimal here
        {"12.5 mm", 12.5, std::nullopt},
        {"12.5 ", 12.5, std::nullopt},
        {".5", 0.5, 0.5},
        {"", 0, std::nullopt},
        {"x1", 0, std::nullopt},
        {"+-1", 0, std::nullopt},
        {"1e999", inf, inf},
        {"-1e999", -inf, -inf},
        {"1e-999", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbers::leading(c.text), c.leading);
        EXPECT_EQ(numbers::whole(c.text), c.whole);
    }
    // NaN stands apart from the table because it compares unequal to itself, so EXPECT_EQ could
    // never hold for it.
    EXPECT_TRUE(std::isnan(numbers::leading("nan")));
}

TEST(Numbers, WrittenWithAPointUnderACommaLocale) {
    testing_support::CommaLocale comma;
    ASSERT_TRUE(comma.inForce()) << "no locale with a decimal comma: mk_MK.UTF-8 or de_DE.UTF-8";
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.5, 2, "1.50"},       {215.9, 2, "215.90"}, {-0.125, 2, "-0.12"}, {2.5, 0, "2"},
        {1234567.891, 1, "1234567.9"}, {1e20, 0, "100000000000000000000"}, {0.5, 3, "0.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numbers::fixed(c.value, c.decimals), c.text);
    }
    // The largest negative double written with two decimals has one sign, 309 integer digits, a
    // point and two decimals, which is 313 characters in all.
    EXPECT_EQ(numbers::fixed(-std::numeric_limits<double>::max(), 2).size(), 1 + 309 + 3u);
}

}  // namespace
