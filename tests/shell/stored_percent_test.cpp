// A stored percent reads only as a value its box shows as it stands.
#include "shell/stored_percent.h"

#include <gtest/gtest.h>

#include "shell/vocabulary.h"

namespace {

using shell::storedPercent;

TEST(StoredPercent, ReadsOnlyWhatItsBoxShows) {
    struct Case {
        const char* stored;
        int digits;
        std::optional<int> percent;
    } cases[] = {
        {"10", 2, 10},
        {"99", 2, 99},
        {"  5", 3, 5},  // as the sub-revenue window writes it
        {" 7 ", 2, 7},
        {"007", 2, 7},
        {"0", 2, 0},
        {"", 2, 0},  // NULL: no percent
        {"   ", 3, 0},
        {"12.0", 2, 12},  // a whole real
        {"150", 3, 150},
        // What cannot be read.
        {"100", 2, std::nullopt},  // too large for the box
        {"1000", 3, std::nullopt},
        {"9223372036854775807", 3, std::nullopt},
        {"99999999999999999999999", 3, std::nullopt},
        {"NaN", 3, std::nullopt},
        {"nan", 2, std::nullopt},
        {"Inf", 3, std::nullopt},  // 1e400 as stored
        {"-Inf", 3, std::nullopt},
        {"12abc", 3, std::nullopt},
        {"abc", 3, std::nullopt},
        {"0.005", 2, std::nullopt},  // decimals the box does not show
        {"12.5", 3, std::nullopt},
        {"1.0e+20", 3, std::nullopt},
        {"-5", 3, std::nullopt},
        {"+5", 3, std::nullopt},
        {".0", 2, std::nullopt},
        {"1 2", 3, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(storedPercent(c.stored, c.digits), c.percent) << '"' << c.stored << '"';
}

TEST(StoredPercent, TheRefusalNamesTheBoxTheTableAndTheColumn) {
    EXPECT_EQ(shell::unreadablePercent("Процент за ДДВ:", "Parametri.ProcentZaDDV"),
              vocab::CPORNECITLIVAVREDNOST + "Процент за ДДВ (Parametri.ProcentZaDDV)");
}

}  // namespace
