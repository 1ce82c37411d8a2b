#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/fault/fault.h"
#include "platform/text/text_table.h"
#include "platform/text/utf8.h"
#include "platform/ui/quote.h"

#include <QString>

namespace {

TEST(TextTable, CellsRowsAndEdits) {
    ui::TextTable t(3);
    t.appendRow(std::vector<std::string>{"1", "Ана", ""});
    t.appendRow(std::vector<std::string>{"2", "x"});  // a missing cell is empty
    t.appendRow(std::vector<std::string>{"3", "a", "b", "dropped"});
    ASSERT_EQ(t.rows(), 3u);
    EXPECT_EQ(t.cell(0, 1), "Ана");
    EXPECT_EQ(t.cell(1, 2), "");
    EXPECT_EQ(t.row(2), (std::vector<std::string>{"3", "a", "b"}));
    t.setCell(0, 1, "Марија");
    EXPECT_EQ(t.row(0), (std::vector<std::string>{"1", "Марија", ""}));
    t.setCell(0, 0, "");
    EXPECT_EQ(t.row(0), (std::vector<std::string>{"", "Марија", ""}));
    t.reorder({2, 0, 1});
    EXPECT_EQ(t.cell(0, 0), "3");
    EXPECT_EQ(t.cell(1, 1), "Марија");
    t.removeRow(0);
    EXPECT_EQ(t.rows(), 2u);
    EXPECT_EQ(t.cell(0, 1), "Марија");
}

// A cell outside the table is a program fault named where it was read, never
// an empty cell that a wrong index would turn into blank fields.
TEST(TextTable, ReadsOutsideTheTableAreProgramFaults) {
    ui::TextTable t(3);
    t.appendRow({"1", "2", "3"});
    const int line = __LINE__ + 4;  // the line of the reads below
    const struct {
        const char* name;
        std::function<void()> read;
    } reads[] = {{"column", [&] { (void)t.cell(0, 3); }}, {"row", [&] { (void)t.at(1, 0); }}};
    for (const auto& r : reads) {
        try {
            r.read();
            ADD_FAILURE() << r.name << ": no fault";
        } catch (const fault::ProgramFault& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("text_test.cpp:" + std::to_string(line) + " in "), std::string::npos) << what;
            EXPECT_NE(what.find("outside a table of 1 rows and 3 columns"), std::string::npos) << what;
        }
    }
    EXPECT_THROW(t.setCell(0, 3, "x"), fault::ProgramFault);
    EXPECT_THROW((void)t.rowText(1), fault::ProgramFault);
}

// Thousands of rows: edits, removals and reorders across the rows' blocks.
TEST(TextTable, ManyRowsKeepTheirCellsThroughRemovalsAndReorders) {
    ui::TextTable t(2);
    const auto name = [](std::size_t i) { return "ред " + std::to_string(i); };
    for (std::size_t i = 0; i < 2049; ++i) t.appendRow({std::to_string(i), name(i)});
    t.removeRow(2048);  // the last block empties
    t.removeRow(0);     // every later row moves up across blocks
    t.removeRow(1023);
    t.appendRow({"x", "нов"});
    ASSERT_EQ(t.rows(), 2047u);
    const auto expected = [&](std::size_t line) -> std::pair<std::string, std::string> {
        if (line == 2046) return {"x", "нов"};
        const std::size_t i = line < 1023 ? line + 1 : line + 2;
        return {std::to_string(i), name(i)};
    };
    for (std::size_t line = 0; line < t.rows(); ++line) {
        ASSERT_EQ(t.cell(line, 0), expected(line).first) << line;
        ASSERT_EQ(t.cell(line, 1), expected(line).second) << line;
    }
    std::vector<std::size_t> reversed(t.rows());
    for (std::size_t i = 0; i < reversed.size(); ++i) reversed[i] = reversed.size() - 1 - i;
    t.reorder(reversed);
    t.setCell(1500, 1, "измена");
    EXPECT_EQ(t.cell(0, 1), "нов");
    EXPECT_EQ(t.cell(2046, 0), "1");
    EXPECT_EQ(t.row(1500), (std::vector<std::string>{expected(546).first, "измена"}));
    EXPECT_EQ(t.row(1501), (std::vector<std::string>{expected(545).first, expected(545).second}));
}

// Edits that grow, shrink or keep a cell's length, on rows laid out in every
// way the table lays them: in load order, reordered, after removals, and with
// enough edits that the table writes its rows afresh. A plain vector of rows
// follows every step; the two must agree at every step.
TEST(TextTable, EditsAgreeWithAPlainCopyThroughReordersAndCompaction) {
    ui::TextTable t(3);
    std::vector<std::vector<std::string>> plain;
    for (std::size_t i = 0; i < 3000; ++i) {
        plain.push_back({std::to_string(i), "име " + std::to_string(i), i % 3 ? "x" : ""});
        t.appendRow(plain.back());
    }
    const auto agree = [&](const char* step) {
        ASSERT_EQ(t.rows(), plain.size()) << step;
        for (std::size_t r = 0; r < plain.size(); ++r) ASSERT_EQ(t.row(r), plain[r]) << step << " row " << r;
    };
    const std::string longText(300, 'L');
    for (std::size_t pass = 0; pass < 3; ++pass) {
        for (std::size_t r = pass; r < plain.size(); r += 3) {
            const std::string value = r % 2 ? longText + std::to_string(r) : std::to_string(r % 7);
            t.setCell(r, 1, value);
            plain[r][1] = value;
        }
        agree("edits");
        std::vector<std::size_t> order(plain.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = (i * 7 + pass) % order.size();
        t.reorder(order);
        std::vector<std::vector<std::string>> moved;
        for (std::size_t r : order) moved.push_back(plain[r]);
        plain = moved;
        agree("reorder");
        if (pass == 1) {
            t.layInRowOrder();
            agree("laid in row order");
        }
        for (std::size_t r = pass; r < plain.size(); r += 5) {
            t.removeRow(r);
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(r));
        }
        agree("removals");
    }
    for (std::size_t k = 0; k < 1000; ++k) {  // one row grown again and again: far more garbage than rows
        t.setCell(k % 2, 2, std::string(k * 4, 'g'));
        plain[k % 2][2] = std::string(k * 4, 'g');
    }
    agree("growth");
    EXPECT_EQ(t.textBytes(), [&] {
        std::size_t n = 0;
        for (const auto& row : plain) for (const auto& cell : row) n += cell.size();
        return n;
    }());
}

// Reversed, then laid in row order: tables of fewer rows than the parts the
// table lays its rows through, of a few more, and one whose rows are all gone.
TEST(TextTable, AReversedTableOfAnySizeIsLaidInRowOrderWhole) {
    for (std::size_t count : {0u, 1u, 2u, 7u, 9u, 17u, 2000u}) {
        ui::TextTable t(2);
        for (std::size_t i = 0; i < count; ++i) t.appendRow({std::to_string(i), std::string(i % 50, 'x')});
        std::vector<std::size_t> reversed(count);
        for (std::size_t i = 0; i < count; ++i) reversed[i] = count - 1 - i;
        t.reorder(reversed);
        t.layInRowOrder();
        ASSERT_EQ(t.rows(), count);
        for (std::size_t r = 0; r < count; ++r)
            ASSERT_EQ(t.row(r), (std::vector<std::string>{std::to_string(count - 1 - r), std::string((count - 1 - r) % 50, 'x')}))
                << count << " rows, row " << r;
        t.reorder(reversed);
        while (!t.empty()) t.removeRow(0);
        t.layInRowOrder();
        EXPECT_EQ(t.textBytes(), 0u);
    }
}

// Every change of the texts or their order gives the table a new version;
// laying the records in row order does not, and no copy shares one.
TEST(TextTable, EveryChangeOfTheRowsAndNoOtherGivesANewVersion) {
    ui::TextTable t(2);
    t.appendRow({"1", "а"});
    t.appendRow({"2", "б"});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"append", [&] { t.appendRow({"3", "в"}); }},
        {"set a cell", [&] { t.setCell(0, 1, "г"); }},
        {"reorder", [&] { t.reorder({2, 1, 0}); }},
        {"remove a row", [&] { t.removeRow(1); }},
        {"reshape", [&] { t.reshapeRows([](std::size_t, std::string_view cell, std::string& out) { out += cell; }); }},
        {"assign a copy", [&] { t = ui::TextTable(t); }},
        {"clear", [&] { t.clear(); }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = t.version();
        change();
        EXPECT_NE(t.version(), before) << what;
    }
    t.appendRow({"1", "а"});
    t.appendRow({"2", "б"});
    t.reorder({1, 0});
    const std::uint64_t sorted = t.version();
    t.layInRowOrder();
    EXPECT_EQ(t.version(), sorted);
    EXPECT_NE(ui::TextTable(t).version(), sorted);
}

TEST(TextTable, ACellSetFromTheTableItselfIsCopiedBeforeItsPlaceChanges) {
    ui::TextTable t(3);
    t.appendRow({"abc", "12345678", "z"});
    t.appendRow({"q", "", "w"});
    t.setCell(0, 0, t.cell(0, 1));                       // grows, pushing its source along
    t.setCell(0, 2, t.cell(0, 0).substr(2));             // grows beyond the row's room: a new place
    t.setCell(1, 1, t.cell(0, 1));                       // from another row
    t.setCell(0, 1, t.cell(0, 1).substr(0, 2));          // shrinks in place
    EXPECT_EQ(t.row(0), (std::vector<std::string>{"12345678", "12", "345678"}));
    EXPECT_EQ(t.row(1), (std::vector<std::string>{"q", "12345678", "w"}));
}

// Walks through a reordered table, whose records stay where they were
// written: every row in its new order, each walk ending where a visit says so.
TEST(TextTable, WalksFollowTheRowsNewOrderAndEndWhenAVisitSaysSo) {
    constexpr std::size_t count = 3000;
    ui::TextTable t(2);
    for (std::size_t i = 0; i < count; ++i) t.appendRow({std::to_string(i), std::string(i % 300, 'x')});
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i * 1777 % count;
    t.reorder(order);
    std::vector<std::size_t> rows;
    t.forEachRow([&](std::size_t r) {
        ASSERT_EQ(t.row(r), (std::vector<std::string>{std::to_string(order[r]), std::string(order[r] % 300, 'x')}));
        rows.push_back(r);
    });
    EXPECT_EQ(rows.size(), count);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    rows.clear();
    t.forEachRow([&](std::size_t r) {
        rows.push_back(r);
        return r < 41;
    });
    EXPECT_EQ(rows.size(), 42u);

    std::size_t visited = 0;
    t.forEachCell(1, [&](std::size_t r, std::string_view cell) {
        ++visited;
        return !(r > 100 && cell.empty());
    });
    EXPECT_EQ(visited, 1 + static_cast<std::size_t>(std::find_if(order.begin() + 101, order.end(), [](std::size_t i) {
                                                        return i % 300 == 0;
                                                    }) - order.begin()));
}

// The upper-cased copy of a column a search reads again and again is never
// older than the rows: every change and every other column asked for makes it
// anew. Upper cases of another length than their cells end where they end.
TEST(TextTable, AColumnsUpperCasedCopyFollowsEveryChangeOfTheRows) {
    ui::TextTable t(2);
    for (const char* name : {"Ана", "", "Марко"}) t.appendRow({"id", name});
    const auto copied = [&](std::size_t column) {
        const ui::TextTable::ColumnText& cells = t.upperColumnText(column);
        std::vector<std::string> out;
        for (std::size_t r = 0; r < cells.ends.size(); ++r) out.emplace_back(cells.cell(r));
        EXPECT_EQ(cells.ends.empty() ? 0 : cells.ends.back(), cells.text.size());
        return out;
    };
    using Cells = std::vector<std::string>;
    EXPECT_EQ(copied(1), (Cells{"АНА", "", "МАРКО"}));
    t.setCell(1, 1, "Петар");
    EXPECT_EQ(copied(1), (Cells{"АНА", "ПЕТАР", "МАРКО"}));
    t.reorder({2, 0, 1});
    EXPECT_EQ(copied(1), (Cells{"МАРКО", "АНА", "ПЕТАР"}));
    EXPECT_EQ(copied(0), (Cells{"ID", "ID", "ID"}));
    t.removeRow(0);
    t.appendRow({"last", "Зоран"});
    EXPECT_EQ(copied(1), (Cells{"АНА", "ПЕТАР", "ЗОРАН"}));
    t.setCell(0, 1, "ıſⱥ");
    t.setCell(1, 1, "ßɐ");
    EXPECT_EQ(copied(1), (Cells{"ISȺ", "SSⱯ", "ЗОРАН"}));
    ui::TextTable moved = std::move(t);
    EXPECT_EQ(moved.upperColumnText(1).ends.size(), 3u);
    t = ui::TextTable(2);
    EXPECT_TRUE(t.upperColumnText(1).ends.empty());
}

TEST(TextTable, ReorderMayRepeatOrDropRows) {
    ui::TextTable t(2);
    t.appendRow({"1", "a"});
    t.appendRow({"2", "b"});
    t.reorder({1, 1, 0, 1});
    t.setCell(0, 1, "changed");  // a repeated row is a row of its own
    EXPECT_EQ(t.row(0), (std::vector<std::string>{"2", "changed"}));
    EXPECT_EQ(t.row(1), (std::vector<std::string>{"2", "b"}));
    EXPECT_EQ(t.row(3), (std::vector<std::string>{"2", "b"}));
    t.reorder({2});
    EXPECT_EQ(t.rows(), 1u);
    EXPECT_EQ(t.row(0), (std::vector<std::string>{"1", "a"}));
    EXPECT_THROW(t.reorder({1}), fault::ProgramFault);
}

// Reshaping gives back the blocks it has read; rows far beyond one block, rows
// reordered first, and a copy made before must all come out whole.
TEST(TextTable, ReshapeOverManyBlocksKeepsEveryRowAndItsCopy) {
    ui::TextTable t(2);
    for (std::size_t i = 0; i < 50000; ++i) t.appendRow({std::to_string(i), std::string(i % 40, 'a')});
    std::vector<std::size_t> reversed(t.rows());
    for (std::size_t i = 0; i < reversed.size(); ++i) reversed[i] = reversed.size() - 1 - i;
    t.reorder(reversed);
    t.setCell(10, 0, std::string(5000, 'w'));  // a row out of its place
    const ui::TextTable before = t;
    t.reshapeRows([](std::size_t c, std::string_view cell, std::string& out) {
        out += c == 0 ? std::string(cell) + "." : std::string(cell.size() / 2, 'b');
    });
    ASSERT_EQ(t.rows(), before.rows());
    for (std::size_t r = 0; r < t.rows(); ++r) {
        ASSERT_EQ(t.cell(r, 0), std::string(before.cell(r, 0)) + ".") << r;
        ASSERT_EQ(t.cell(r, 1), std::string(before.cell(r, 1).size() / 2, 'b')) << r;
    }
    EXPECT_EQ(before.cell(0, 0), "49999");
}

TEST(Utf8, CutNeverSplitsACharacter) {
    EXPECT_EQ(utf8::cutBytes("абв", 3), "а");  // 'б' would need bytes 3 and 4
    EXPECT_EQ(utf8::cutBytes("абв", 4), "аб");
    EXPECT_EQ(utf8::cutBytes("ab", 5), "ab");
    EXPECT_EQ(utf8::length("Ѓорѓи"), 5u);
    EXPECT_EQ(utf8::upper("ѓорѓи šx"), "ЃОРЃИ ŠX");
}

TEST(TextTable, RowsReshapedInPlaceGrowAndShrinkCellByCell) {
    ui::TextTable t(3);
    t.appendRow({"1", "20261201", "x"});
    t.appendRow({"22", "", ""});
    t.reshapeRows([](std::size_t c, std::string_view cell, std::string& out) {
        if (c == 1) out += cell.empty() ? std::string("  .  .    ") : std::string(cell.substr(6)) + "." + std::string(cell.substr(4, 2));
        else if (c == 2) out += cell.empty() ? "" : "long " + std::string(cell);
        // column 0 drops its text
    });
    EXPECT_EQ(t.row(0), (std::vector<std::string>{"", "01.12", "long x"}));
    EXPECT_EQ(t.row(1), (std::vector<std::string>{"", "  .  .    ", ""}));
    EXPECT_EQ(t.rowText(0), "01.12long x");
}

// Each letter beside its upper case: the capital may take fewer or more bytes
// than the small letter, or be several characters.
TEST(Utf8, UpperCaseOfEveryKindOfLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc xyz", "ABC XYZ"},
        {"абвгдѓежзѕијклљмнњопрстќуфхцчџш", "АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШ"},
        {"ѐёђѓєѕіїјљњћќѝўџ", "ЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏ"},  // U+0450..U+045F
        {"çéëšćčđžñøþàÿ", "ÇÉËŠĆČĐŽÑØÞÀŸ"},    // Latin-1 and Latin Extended-A; ÿ is U+00FF, Ÿ U+0178
        {"ǉǌơƶ", "ǇǊƠƵ"},                      // Latin Extended-B
        {"ḁẁỳ", "ḀẀỲ"},                          // three bytes each
        {"αβγω ά", "ΑΒΓΩ Ά"},                    // Greek
        {"ӂӑԁꙁ", "ӁӐԀꙀ"},                        // the further Cyrillic letters, ꙁ of three bytes
        // Two small letters of one capital.
        {"σ", "Σ"},
        {"ς", "Σ"},  // the final sigma
        {"µ", "Μ"},  // the micro sign, U+00B5, to the Greek capital mu
        {"ϐ", "Β"},  // the curled beta
        {"ǅ", "Ǆ"},  // the title case of Ǆ
        {"ǆ", "Ǆ"},
        {"ẛ", "Ṡ"},  // three bytes each
        // A capital of another byte length.
        {"ı", "I"},    // two bytes to one
        {"ſ", "S"},    // the long s
        {"ɐ", "Ɐ"},    // two bytes to three
        {"ⱥ", "Ⱥ"},    // three bytes to two
        {"ᲂ", "О"},    // the rounded Cyrillic o, three bytes to two
        {"𐐨", "𐐀"},  // beyond U+FFFF, four bytes each
        // An upper case of several characters.
        {"ß", "SS"},
        {"ŉ", "ʼN"},
        {"ﬁ", "FI"},
        {"ΐ", "\u0399\u0308\u0301"},  // Ι, the diaeresis and the acute: two bytes to six
        // Letters whose upper case they are already, digits and signs.
        {"АБВ ЃЏ ÀŠ 09 @[`{ ẞ \u212A", "АБВ ЃЏ ÀŠ 09 @[`{ ẞ \u212A"},  // ẞ U+1E9E, the Kelvin sign U+212A
        {"€ ѣ 😀", "€ Ѣ 😀"},
        {"", ""},
        {"\xD0", "\xD0"},                  // a cut character stays as it is
        {"\xD0p", "\xD0P"},                // so does a first byte without its second
        {"\xC3\xA9\xA9", "\xC3\x89\xA9"},  // and a stray continuation byte
        {"\xF0\x90\x90", "\xF0\x90\x90"},  // and a four-byte letter cut short
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(utf8::upper(text), expected) << text;
        std::string appended = "x";
        EXPECT_EQ(utf8::appendUpper(appended, text), utf8::valid(text)) << text;
        EXPECT_EQ(appended, std::string("x") + expected);
    }
}

// Texts whose upper case grows, many times over the room of the text itself,
// or shrinks, after what the string held before.
TEST(Utf8, UpperCaseLongerOrShorterThanTheText) {
    const auto times = [](std::string_view piece, std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += piece;
        return out;
    };
    const std::tuple<std::string, std::string> cases[] = {
        {times("ΐ", 1000), times("\u0399\u0308\u0301", 1000)},
        {times("ɐa", 700) + "ß", times("ⱯA", 700) + "SS"},
        {times("ıſⱥ", 500), times("ISȺ", 500)},
        {"ж" + times("ΐ", 3) + "ж", "Ж" + times("\u0399\u0308\u0301", 3) + "Ж"},
    };
    for (const auto& [text, expected] : cases) {
        std::string appended = "before ";
        EXPECT_TRUE(utf8::appendUpper(appended, text));
        EXPECT_EQ(appended, "before " + expected);
        EXPECT_EQ(utf8::upper(text), expected);
    }
}

// Over every code point: the upper case is the GUI framework's string
// upper-casing of that character, and upper-cased again it stays.
TEST(Utf8, EveryCharacterUpperCasedAsTheFrameworkDoes) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string letter;
        utf8::append(letter, c);
        const std::string capital = utf8::upper(letter);
        // From its UTF-16 units: fromUcs4 would take U+FEFF first for a byte order mark.
        const bool pair = QChar::requiresSurrogates(c);
        const QChar units[] = {pair ? QChar(QChar::highSurrogate(c)) : QChar(static_cast<char16_t>(c)),
                               QChar(QChar::lowSurrogate(c))};
        const QString one(units, pair ? 2 : 1);
        ASSERT_EQ(capital, one.toUpper().toStdString()) << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(utf8::upper(capital), capital) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(Utf8, OneLineMakesEveryLineBreakAndTabOneBlank) {
    const std::pair<const char*, const char*> cases[] = {
        {"NL1\nNL2", "NL1 NL2"}, {"прв\r\nвтор", "прв втор"}, {"a\rb", "a b"}, {"a\tb", "a b"},
        {"a\n\nb", "a  b"},     {"a\n\rb", "a  b"},            {"\r\n", " "},  {"без прекин", "без прекин"},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(utf8::oneLine(text), line) << text;
}

// Whether oneLine changes a text: every character from 0 to 255 alone, and
// one among other characters, is a line break or a TAB exactly when oneLine
// makes it a blank.
TEST(Utf8, BreaksLineExactlyWhereOneLineChangesTheText) {
    for (int c = 0; c < 256; ++c) {
        const std::string alone(1, static_cast<char>(c));
        const std::string among = "прв ред" + alone + "втор ред";
        EXPECT_EQ(utf8::breaksLine(alone), utf8::oneLine(alone) != alone) << c;
        EXPECT_EQ(utf8::breaksLine(among), utf8::oneLine(among) != among) << c;
    }
    EXPECT_FALSE(utf8::breaksLine(""));
}

TEST(Utf8, ValidTellsWellFormedTextFromOtherBytes) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"plain ascii", true},
        {"Ѓорѓи €𝄞", true},
        {"\xD0", false},                  // cut before its second byte
        {"\xC3\xA9\x80", false},          // a stray continuation byte
        {"\xC0\xAF", false},              // overlong "/"
        {"\xE0\x80\xAF", false},          // overlong, three bytes
        {"\xED\xA0\x80", false},          // a surrogate
        {"\xF4\x90\x80\x80", false},      // beyond U+10FFFF
        {"\xCF\xEB\xE0\xF2\xE0", false},  // "Плата" in Windows-1251
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(utf8::valid(text), valid) << text;
}

TEST(Utf8, DecodeTellsWellFormedCharactersFromBadBytes) {
    struct Case {
        std::string text;
        char32_t codePoint;
        std::size_t length;
    };
    const Case cases[] = {
        {"a", U'a', 1},
        {"Ж", U'Ж', 2},
        {"\xE2\x82\xAC", U'€', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xC8", 0, 0},                  // a windows-1251 letter: lead without continuation
        {"\x80", 0, 0},                  // a stray continuation byte
        {"\xE2\x82", 0, 0},              // cut at the end of the text
        {"\xC0\xAF", 0, 0},              // overlong "/"
        {"\xE0\x80\xAF", 0, 0},          // overlong "/" in three bytes
        {"\xED\xA0\x80", 0, 0},          // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},      // beyond U+10FFFF
        {"\xFF", 0, 0},
    };
    for (const Case& c : cases) {
        const auto d = utf8::decode(c.text, 0);
        EXPECT_EQ(d.length, c.length) << c.text;
        if (c.length) {
            EXPECT_EQ(d.codePoint, c.codePoint) << c.text;
        }
    }
    EXPECT_EQ(utf8::decode("aЖ", 1).length, 2u);
}

TEST(Utf8, ShowsNothingOnlyForBlanksControlsAndFormatCharacters) {
    const struct {
        const char* what;
        std::string text;
        bool nothing;
    } cases[] = {
        {"empty", "", true},
        {"blanks, tab and line ends", " \t\r\n", true},
        {"no-break space", "\u00A0", true},
        {"narrow no-break and ideographic spaces", "\u202F\u3000", true},
        {"en to hair spaces", "\u2000\u2005\u200A", true},
        {"line and paragraph separators, next line", "\u2028\u2029\u0085", true},
        {"ogham space mark, medium mathematical space", "\u1680\u205F", true},
        {"zero-width space, joiners", "\u200B\u200C\u200D", true},
        {"direction marks and embeddings", "\u200E\u200F\u202A\u202E\u2066\u2069", true},
        {"word joiner, invisible operators", "\u2060\u2064", true},
        {"byte order mark, soft hyphen", "\uFEFF\u00AD", true},
        {"Mongolian vowel separator", "\u180E", true},
        {"tag characters", "\U000E0001\U000E0041\U000E007F", true},
        {"control characters", std::string("\x01\x1F\x7F", 3) + "\u0080\u009F", true},
        {"a letter among them", "\u00A0\u200Bx", false},
        {"a Cyrillic letter", "\u200BА", false},
        {"visible neighbours of the ranges", "\u00A1", false},
        {"figure dash after the spaces", "\u2010", false},
        {"ideographic full stop", "\u3002", false},
        {"a combining mark", "\u0301", false},
        {"a byte that is no UTF-8", "\xA0", false},
        {"a cut character", "\xE2\x80", false},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::showsNothing(c.text), c.nothing) << c.what;
}

TEST(Quote, EscapesRoundTrip) {
    const std::string text = "a \"b\" \\ \t\r\n end";
    EXPECT_EQ(ui::quote(text), "\"a \\\"b\\\" \\\\ \\t\\r\\n end\"");
    // `rest` points into the line read, so the line outlives it.
    const std::string line = ui::quote(text) + " tail";
    std::string_view rest;
    EXPECT_EQ(ui::unquote(line, &rest).value(), text);
    EXPECT_EQ(rest, " tail");
    EXPECT_FALSE(ui::unquote("\"open").has_value());
}

TEST(Quote, EveryControlCharacterIsEscapedAndReadBack) {
    std::string every;
    for (int c = 0; c < 256; ++c) every += static_cast<char>(c);
    const std::string quoted = ui::quote(every);
    for (char c : quoted) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << int(byte);
    }
    EXPECT_EQ(ui::unquote(quoted).value(), every);
    EXPECT_EQ(ui::quote(std::string("a\0\x01\x1f\x7f", 5)), "\"a\\x00\\x01\\x1F\\x7F\"");
    for (const char* bad : {"\"\\x\"", "\"\\x4\"", "\"\\xg0\"", "\"\\q\""}) EXPECT_FALSE(ui::unquote(bad)) << bad;
}

TEST(Quote, GridCellsEscapeControlsButNotQuotes) {
    EXPECT_EQ(ui::escapeCell("a\tb\r\nc\\d\"e\x02"), "a\\tb\\r\\nc\\\\d\"e\\x02");
    EXPECT_EQ(ui::escapeCell("Ана"), "Ана");
}

}  // namespace
