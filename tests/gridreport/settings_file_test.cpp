// The saved report settings: the section's 21 keys to the byte, restore and
// reset of one section only, what a failed save tells.
#include "gridreport/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "gridreport/settings_encoding.h"
#include "platform/ini/ini_file.h"
#include "report_fixture.h"
#include "support/comma_locale.h"
#include "support/current_folder.h"
#include "support/failure_text.h"
#include "support/temp_folder.h"

namespace {

using namespace gridreport;
using shell::Value;
using shell::ValueList;

// UTF-16LE of a text of the Basic Multilingual Plane.
std::string utf16le(std::string_view text) {
    // Each UTF-8 character of one to three bytes becomes one 16-bit unit; four-byte characters lie
    // outside the plane this helper is meant for.
    std::string out;
    for (std::string_view c : utf8::chars(text)) {
        const auto b = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(c[i])); };
        // The payload bits of each byte are joined into one code point: "И" is D0 98, so (0x10 <<
        // 6) | 0x18 gives 0x418.
        const unsigned unit = c.size() == 1   ? b(0)
                              : c.size() == 2 ? (b(0) & 0x1F) << 6 | (b(1) & 0x3F)
                                              : (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
        // The low byte goes first, as UTF-16LE needs: 0x418 is written as 0x18 then 0x04.
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>(unit >> 8);
    }
    return out;
}

// A one-row report with captions "ID" and "Име", and settings that differ from the defaults in
// headers, page size, printer and merge list, so that each of these shows in the saved bytes.
struct SavedReport : ::testing::Test {
    ui::TextTable rows = report_fixture::table({{"1", "Ана"}});
    ReportState s = report_fixture::report(rows, {"ID", "Име"}, {1, 0});
    Settings v;
    SavedReport() {
        v.headers = {"Наслов", "", ""};
        v.width = 215.9;
        v.height = 279.4;
        v.printer = 1;
        v.mergeList = {{1, 2, "Износ"}};
        // The second column's include becomes 2, which the saved column list carries as the last
        // number of that column's list.
        s.COLUMNARR[1].include = 2;
    }
};

// The file is a UTF-16LE byte-order mark and then UTF-16LE text with CRLF line ends. Counts are in
// characters, not bytes: "C   3Име" counts 3 though "Име" is 6 UTF-8 bytes, and the outer "A  49"
// counts 24 characters for the first column plus 25 for the second. Lengths keep two decimals, and
// an absent footer saves as an empty value.
TEST_F(SavedReport, SectionToTheByte) {
    ini::File f;
    saveSettings(f, s, v);
    const std::string expected = "\xFF\xFE";
    const std::string text =
        "[frmTest_grdTest]\r\ncontrolname=frmTest_grdTest\r\n"
        "gridprintdata1=A  49A  19C   2IDN   12N   11A  20C   3ИмеN   13N   12\r\n"
        "gridprintdata2=A  21C   6НасловC   0C   0\r\ngridprintdata3=\r\n"
        "gridprintdata4=5\r\ngridprintdata5=2\r\ngridprintdata6=2\r\n"
        "gridprintdata7=T\r\ngridprintdata8=T\r\ngridprintdata9=T\r\ngridprintdata10=F\r\n"
        "gridprintdata11=2\r\ngridprintdata12=1\r\ngridprintdata13=1\r\n"
        "gridprintdata14=215.90\r\ngridprintdata15=279.40\r\ngridprintdata16=20\r\ngridprintdata17=20\r\n"
        "gridprintdata18=20\r\ngridprintdata19=20\r\n"
        "gridprintdata20=A  27A  22N   11N   12C   5Износ\r\n";
    EXPECT_EQ(f.bytes(), expected + utf16le(text));
}

TEST_F(SavedReport, RestoresWhatWasSaved) {
    ini::File f;
    saveSettings(f, s, v);
    // The section is looked up in another letter case than it was saved in. The 2 is the number of
    // columns the list must hold, and the last argument is the highest printer entry taken.
    const auto stored = storedSettings(f, "FRMTEST_GRDTEST", 2, 1);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->columns);
    ASSERT_EQ(stored->columns->size(), 2u);
    EXPECT_EQ((*stored->columns)[1].caption, "Име");
    EXPECT_EQ((*stored->columns)[1].include, 2);
    // No width was set, so the saved width is the caption's length in characters.
    EXPECT_EQ((*stored->columns)[0].width, 2);  // the caption "ID"
    EXPECT_EQ(stored->headers[0], "Наслов");
    EXPECT_EQ(stored->headers[1], "");
    EXPECT_EQ(stored->width, 215.9);
    EXPECT_EQ(stored->fontEntry, 5);
    EXPECT_EQ(stored->printer, 1);
    EXPECT_EQ(stored->centre, true);
    EXPECT_EQ(stored->spread, false);
    EXPECT_EQ(stored->mergeList, v.mergeList);
}

// A library that sets a comma locale changes neither the bytes saved nor the values read back.
TEST_F(SavedReport, ACommaLocaleChangesNothingSavedOrRestored) {
    // A width with a fraction, so that a decimal comma would show in the bytes or break the
    // reading.
    v.width = 215.5;
    ini::File inC;
    saveSettings(inC, s, v);
    // Saving once before the comma locale is in force gives the reference bytes.
    testing_support::CommaLocale comma;
    ASSERT_TRUE(comma.inForce()) << "no locale with a decimal comma: mk_MK.UTF-8 or de_DE.UTF-8";
    ini::File f;
    saveSettings(f, s, v);
    EXPECT_EQ(f.bytes(), inC.bytes());
    const auto stored = storedSettings(f, "frmTest_grdTest", 2, 1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->width, 215.5);
    EXPECT_EQ(stored->height, 279.4);
    EXPECT_EQ((*stored->columns)[0].width, 2);
}

TEST_F(SavedReport, TextsAreSavedOnOneLine) {
    // Line breaks and a section header inside texts would split a value over several lines of the
    // file.
    v.headers = {"Прв\r\nред", "a\nb", "[frmTest_grdTest]"};
    v.footer = "\n[x]\r\ngridprintdata4=16";
    v.mergeList = {{1, 2, "A\rB"}};
    s.COLUMNARR[0].caption = "I\nD";
    ini::File f;
    saveSettings(f, s, v);
    // The file is parsed again from its bytes, so that any stray line would become a key or
    // section of its own.
    const ini::File back(f.bytes());
    const auto stored = storedSettings(back, "frmTest_grdTest", 2, 1);
    ASSERT_TRUE(stored);
    // Each CR and each LF becomes one space, so "\r\n" turns into two spaces, and the footer's
    // "gridprintdata4=16" stays text and does not overwrite the font entry.
    EXPECT_EQ(stored->headers[0], "Прв  ред");
    EXPECT_EQ(stored->headers[1], "a b");
    EXPECT_EQ(stored->footer, " [x]  gridprintdata4=16");
    EXPECT_EQ(stored->fontEntry, 5);
    EXPECT_EQ((*stored->columns)[0].caption, "I D");
    EXPECT_EQ(stored->mergeList->at(0).text, "A B");
    EXPECT_FALSE(back.hasSection("x"));
}

// A section written by hand or damaged: every value that is not usable is
// left out, so that its control keeps the value it has.
TEST(GridReportStoredSettings, DamagedValuesAreLeftOut) {
    // The section names itself in its controlname key, so storedSettings always returns a value
    // here and the dereference holds; the last argument, 2, lets printer entry 2 through.
    const auto restore = [](std::vector<std::pair<std::string, std::string>> keys) {
        ini::File f;
        f.write("frmA_grdA", "controlname", "frmA_grdA");
        for (const auto& [k, value] : keys) f.write("frmA_grdA", k, value);
        return *storedSettings(f, "frmA_grdA", 2, 2);
    };
    const StoredSettings none = restore({});
    // An empty section restores nothing, so each control keeps the value it had.
    EXPECT_FALSE(none.columns || none.footer || none.fontEntry || none.spread || none.width || none.top ||
                 none.mergeList || none.headers[0] || none.printer);

    struct Case {
        const char* key;
        const char* value;
        bool usable;
    };
    // Each case adds one key. The font entry takes 1 to 16, lengths take up to 999.99 and above
    // zero, margins take 0 to 99.99, and non-numbers, trailing letters, empty text, infinities and
    // NaN are left out.
    const Case cases[] = {
        {"gridprintdata4", "16", true},         {"gridprintdata4", "17", false},
        {"gridprintdata4", "0", false},         {"gridprintdata4", "1e300", false},
        {"gridprintdata4", "nan", false},       {"gridprintdata4", "5x", false},
        {"gridprintdata4", "", false},          {"gridprintdata4", "-1e300", false},
        {"gridprintdata5", "3", false},         {"gridprintdata6", "3", true},
        {"gridprintdata7", "T", true},          {"gridprintdata7", "yes", false},
        {"gridprintdata11", "2.9", true},       {"gridprintdata11", "3", false},
        {"gridprintdata12", "2", true},         {"gridprintdata12", "3", false},
        {"gridprintdata13", "119", true},       {"gridprintdata13", "120", false},
        {"gridprintdata14", "999.99", true},    {"gridprintdata14", "1000", false},
        {"gridprintdata14", "0", false},        {"gridprintdata15", "-5", false},
        {"gridprintdata15", "inf", false},      {"gridprintdata16", "99.99", true},
        {"gridprintdata16", "100", false},      {"gridprintdata19", "-0.01", false},
    };
    for (const Case& c : cases) {
        const StoredSettings got = restore({{c.key, c.value}});
        // Any of the single-value fields counts, so a case pins whether its value was taken, not
        // which field it went to.
        const bool usable = got.fontEntry || got.lengthyLine || got.pagination || got.columnLines ||
                            got.orientation || got.printer || got.paper || got.width || got.height || got.top ||
                            got.bottom;
        EXPECT_EQ(usable, c.usable) << c.key << "=" << c.value;
    }
    // 2.9 is cut to 2, not rounded, before the range check; 3 itself is out of range.
    EXPECT_EQ(restore({{"gridprintdata11", "2.9"}}).orientation, 2);  // the integer part
    EXPECT_EQ(restore({{"gridprintdata16", "12.345"}}).top, 12.35);   // the mask's two decimals
}

TEST(GridReportStoredSettings, ColumnListIsWholeOrLeftOut) {
    // Each call builds a section holding only the column list and restores it for two columns.
    const auto columns = [](const std::string& list) {
        ini::File f;
        f.write("frmA_grdA", "controlname", "frmA_grdA");
        f.write("frmA_grdA", "gridprintdata1", list);
        return storedSettings(f, "frmA_grdA", 2, 1)->columns;
    };
    const std::string a = ATOC({Value(ValueList{"ID", 10.0, 1.0})});
    const std::string b = ATOC({ValueList{"ID", 10.0, 1.0}, ValueList{"Име", 20.0, 2.0}});
    ASSERT_TRUE(columns(b));
    EXPECT_EQ(columns(b)->at(1).include, 2);
    // One column where two are expected leaves out the whole list.
    EXPECT_FALSE(columns(a));                                 // another number of columns
    // Dropping the last three characters cuts the second column's include value.
    EXPECT_FALSE(columns(b.substr(0, b.size() - 3)));         // cut
    EXPECT_FALSE(columns("garbage"));
    // A column whose width is too large, negative, text or NaN leaves out the whole list, the good
    // column included.
    for (const Value& bad : {Value(1e300), Value(-1.0), Value("x"), Value(std::nan(""))}) {
        const std::string list = ATOC({ValueList{"ID", bad, 1.0}, ValueList{"Име", 2.0, 1.0}});
        EXPECT_FALSE(columns(list)) << list;
    }
    const std::string include3 = ATOC({ValueList{"ID", 1.0, 3.0}, ValueList{"Име", 2.0, 1.0}});
    EXPECT_FALSE(columns(include3));
}

TEST_F(SavedReport, ASectionThatDoesNotNameItselfIsIgnored) {
    ini::File f;
    saveSettings(f, s, v);
    // The section's controlname now names another control.
    f.write("frmTest_grdTest", "controlname", "frmOther_grdOther");
    EXPECT_FALSE(storedSettings(f, "frmTest_grdTest", 2, 1));
    // Removal also checks the controlname, so the section stays.
    removeSettings(f, "frmTest_grdTest");
    EXPECT_TRUE(f.hasSection("frmTest_grdTest"));
    EXPECT_FALSE(storedSettings(ini::File(), "frmTest_grdTest", 2, 1));
}

TEST_F(SavedReport, ResetRemovesOnlyItsOwnSection) {
    ini::File f;
    saveSettings(f, s, v);
    // A second grid on the same form saves to its own section.
    s.GRIDNAME = "grdOther";
    saveSettings(f, s, v);
    removeSettings(f, "frmTest_grdTest");
    EXPECT_FALSE(f.hasSection("frmTest_grdTest"));
    EXPECT_TRUE(storedSettings(f, "frmTest_grdOther", 2, 1));
}

}  // namespace

namespace {

// A failed save of the settings file names the file by its full path and the
// system's reason; a file in place whose folder could not be synced is said
// to be in place.
TEST(GridReportSettingsSave, MessageNamesTheFullPathAndTheReason) {
    // The test runs in a temporary folder made current, so relative paths in the cases resolve
    // there and the messages show them in full.
    testing_support::TempFolder folder;
    testing_support::CurrentFolder here(folder.path());
    const std::string full = (std::filesystem::current_path() / "reports.cfg").string();
    struct Case {
        const char* what;
        std::string path;
        desktop::Written written;
        std::string said;
    };
    // A save that worked says nothing; a missing folder says the file cannot be written; a written
    // file whose folder sync failed, marked by the second member true, is said to be in place.
    // Each message puts the system's reason after CRLF.
    const Case cases[] = {
        {"saved", "reports.cfg", ini::save(ini::File(), "reports.cfg"), ""},
        {"a folder that is not there", "nema/reports.cfg", ini::save(ini::File(), "nema/reports.cfg"),
         "The settings file cannot be written: " + (std::filesystem::current_path() / "nema/reports.cfg").string() + "\r\nNo such file or directory"},
        {"only the folder's sync failed", "reports.cfg", {outcome::Failure("Input/output error"), true},
         "The settings file is in place, but it is not confirmed that the disk keeps its name: " + full +
             "\r\nInput/output error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::said(settingsSaveFailure(c.path, c.written)), c.said) << c.what;
}

}  // namespace
