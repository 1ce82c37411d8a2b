// The value encoding of the saved report settings, to the byte.
#include "gridreport/settings_encoding.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "gridreport/settings_file.h"

namespace {

using namespace gridreport;
using shell::Value;
using shell::ValueList;

ValueList texts(std::vector<std::string> t) {
    ValueList out;
    for (auto& s : t) out.push_back(Value(std::move(s)));
    return out;
}

TEST(GridReportCodec, WorkedExamples) {
    EXPECT_EQ(ATOC({}), "A   0");
    EXPECT_EQ(ATOC(texts({"Header", "", ""})), "A  21C   6HeaderC   0C   0");
    EXPECT_EQ(ATOC({Value(ValueList{"ID", 12.7, 1.0})}), "A  28A  23C   2IDN   512.70N   11");
    EXPECT_EQ(ATOC({Value(ValueList{1.0, 2.0, "Износ"})}), "A  27A  22N   11N   12C   5Износ");
    EXPECT_EQ(ATOC({Value{}, true}), "A  14U   3NILL   1T");
    EXPECT_EQ(XCHAR(20), "20");
    EXPECT_EQ(XCHAR(215.9), "215.90");
    EXPECT_EQ(XCHAR(-3.5), "-3.50");
    // The largest numbers keep all their 309 digits, so they read back as written.
    EXPECT_EQ(XCHAR(1e308).size(), 312u);
    EXPECT_EQ(std::strtod(XCHAR(-1e308).c_str(), nullptr), -1e308);
}

TEST(GridReportCodec, DecodesWhatItEncodes) {
    const ValueList list = {ValueList{"Име ^", 31.75, 2.0}, "Ѓорѓи", false};
    const auto back = CTOA(ATOC(list));
    ASSERT_EQ(back.size(), 3u);
    const auto& column = std::get<ValueList>(back[0]);
    ASSERT_EQ(column.size(), 3u);
    EXPECT_EQ(std::get<std::string>(column[0]), "Име ^");
    EXPECT_DOUBLE_EQ(std::get<double>(column[1]), 31.75);
    EXPECT_EQ(std::get<std::string>(back[1]), "Ѓорѓи");
    ASSERT_TRUE(std::holds_alternative<bool>(back[2]));
    EXPECT_FALSE(std::get<bool>(back[2]));
}

TEST(GridReportCodec, DamagedTextsGiveWhatCanBeRead) {
    for (const char* damaged : {"", "A", "A  28A  23C   2IDN   5", "A  10C9999x", "A   5Q   1x", "A  12C  -1"})
        EXPECT_NO_THROW(CTOA(damaged)) << damaged;
    const auto cut = CTOA("A  28A  23C   2IDN   512");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(std::get<std::string>(std::get<ValueList>(cut[0])[0]), "ID");
    EXPECT_EQ(ATOC(texts({std::string(10000, 'x')})), "A   0");  // too long for its count
}

// The file's lists hold lists of values and no deeper: a list nested within
// those reads as an absent value, so that a text of thousands of nested list
// headers is read two levels deep, not thousands.
TEST(GridReportCodec, ListsNestedDeeperThanTheFormatReadAsAbsent) {
    std::string deep;
    for (int i = 0; i < 2100; ++i) deep += "A9999";
    const auto read = CTOA(deep);
    ASSERT_FALSE(read.empty());
    const auto& inner = std::get<ValueList>(read[0]);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(inner[0]));
    const auto stored = storedSettings(ini::File("[FRMT_GRDT]\r\ncontrolname=FRMT_GRDT\r\ngridprintdata1=" + deep +
                                                 "\r\ngridprintdata20=" + deep + "\r\n"),
                                       "FRMT_GRDT", 1, 1);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->columns);
    EXPECT_TRUE(stored->mergeList.value().empty());

    const std::string threeLevels = ATOC({Value(ValueList{Value(ValueList{std::string("x")}), std::string("y"), 3.0})});
    EXPECT_EQ(threeLevels, "A  28A  23A   6C   1xC   1yN   13");
    const auto third = CTOA(threeLevels);
    ASSERT_EQ(third.size(), 1u);
    const auto& column = std::get<ValueList>(third[0]);
    ASSERT_EQ(column.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(column[0]));  // {x} is a third level
    EXPECT_EQ(std::get<std::string>(column[1]), "y");
    EXPECT_EQ(std::get<double>(column[2]), 3);
}

}  // namespace
