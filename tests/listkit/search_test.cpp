// The search strip's search and moves, on the rows alone.
#include "listkit/search.h"

#include <gtest/gtest.h>

#include "listkit/sort.h"
#include "platform/text/utf8.h"

namespace {

using listkit::Move;

ui::TextTable names() {
    ui::TextTable t(2);
    for (const char* name : {"Спектар", "Ана Петровска", "Петров", "ПЕТРОВСКИ", "Zoran Ilievski"})
        t.appendRow({"1", name});
    return t;
}

TEST(Search, BeginningFirstThenAnywhere) {
    const auto rows = names();
    struct Case {
        const char* text;
        int line;
    } cases[] = {
        {"пе", 3},       // Петров begins so, although Спектар contains it earlier
        {"ПЕТРОВС", 4},  // any letter case
        {"ект", 1},      // no name begins so: the first that contains it
        {"петровска", 2},
        {"ilie", 5},         // Latin letters fold too
        {"Петровски Х", 0},  // longer than every name beginning so, contained nowhere
        {"ксл", 0},
        {" петров", 2},  // blanks are part of the text
        {"", 0},
        {"   ", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(listkit::findLine(rows, 2, c.text), c.line) << c.text;
}

TEST(Search, LatinLettersWithDiacriticsInEitherCase) {
    ui::TextTable rows(2);
    for (const char* name : {"Zoran", "çela", "Çeliku", "éa", "Éb", "šapkarev", "Šapkarev Bojan", "Šb"})
        rows.appendRow({"1", name});
    const std::pair<const char*, int> cases[] = {
        {"šb", 8}, {"ŠAPKAREV B", 7}, {"ÇELI", 3}, {"ÉA", 4}, {"ev boj", 7}, {"LIKU", 3}, {"sb", 0},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(listkit::findLine(rows, 2, text), line) << text;
}

// Amounts aligned to the right: the blanks before a cell's text do not count
// for its beginning, and blanks typed first meet the last of them.
TEST(Search, AmountsBeginWhereTheirBlanksEnd) {
    ui::TextTable rows(2);
    for (const char* amount : {"     0.05", "     0.50", "     5.00", "    15.00", "    50.00", "5"})
        rows.appendRow({"1", amount});
    const std::pair<const char*, int> cases[] = {
        {"5", 3},      // 5.00 begins so, although 0.05 contains it earlier
        {"50", 5},     // 50.00, although 0.50 contains it earlier
        {"1", 4},      // 15.00
        {"0.5", 2},    //
        {" 5", 3},     // a blank typed first meets the cell's last blank
        {"  15", 4},   //
        {" 0.05", 1},  //
        {".0", 1},     // no amount begins so: the first that contains it
        {"6", 0},      //
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(listkit::findLine(rows, 2, text), line) << text;
    ui::TextTable unaligned(1);
    for (const char* cell : {"x 5", "5"}) unaligned.appendRow({cell});
    EXPECT_EQ(listkit::findLine(unaligned, 1, " 5"), 1);  // no blank before 5: contained in x 5
}

TEST(Search, ContainedWhateverCaseTheTextsLastLetterHasInTheCell) {
    ui::TextTable rows(2);
    for (const char* name : {"x ѓорѓи", "x љубица", "x ана", "x ZORAN", "x 12 34"}) rows.appendRow({"1", name});
    const std::pair<const char*, int> cases[] = {
        {"орѓ", 1},   // ends in ѓ (U+0453), small in the cell
        {"ЉУБ", 2},   // ends in б (U+0431)
        {"АНА", 3},   // ends in а (U+0430)
        {"ица", 2},   // ends in а, after р..я letters
        {"oran", 4},  // Latin, capital in the cell
        {"2 3", 5},   // a digit has no other case
        {"ѓорѓиx", 0},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(listkit::findLine(rows, 2, text), line) << text;
}

// Every Macedonian letter, the other Cyrillic letters that fold, Latin ones
// with and without diacritics and a few more, typed in either case, found in a cell that holds it in the other case, at its
// start and within; digits and signs as they are. Among them letters whose
// capital takes another number of bytes (ı, ſ, ɐ, ⱥ, ᲂ) or lies beyond U+FFFF.
TEST(Search, EveryLetterInEitherCaseAtTheStartAndWithin) {
    const auto small = utf8::chars("абвгдѓежзѕијклљмнњопрстќуфхцчџшѐёђєіїћѝўъыьэюяabcmnxyzçéëšćčđžÿǉσḁꙁ"
                                   "ıſςµϐǅǆẛɐⱥᲂ𐐨");
    const auto capital = utf8::chars("АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШЀЁЂЄІЇЋЍЎЪЫЬЭЮЯABCMNXYZÇÉËŠĆČĐŽŸǇΣḀꙀ"
                                     "ISΣΜΒǄǄṠⱯȺО𐐀");
    ASSERT_EQ(small.size(), capital.size());
    for (std::size_t i = 0; i < small.size(); ++i)
        for (const auto& [typedForm, heldForm] : {std::pair{small[i], capital[i]}, std::pair{capital[i], small[i]}}) {
            const std::string typed(typedForm), held(heldForm);
            ui::TextTable rows(1);
            rows.appendRow({"1 " + held + "2"});
            rows.appendRow({held + "2 x"});
            EXPECT_EQ(listkit::findLine(rows, 1, typed + "2"), 2) << typed;  // begins with it
            EXPECT_EQ(listkit::findLine(rows, 1, " " + typed), 1) << typed;  // contains it
        }
}

// A cell matches by its whole upper case, whatever length that has: the long
// s finds S, a final ς the σ typed, ß the SS, and the line found is the one
// that holds the match, after cells whose upper case is longer or shorter.
TEST(Search, LettersWhoseUpperCaseIsAnotherLetterOrAnotherLength) {
    ui::TextTable rows(1);
    for (const char* cell : {"ΐΐΐΐ", "ıııı", "Zoran", "Straße", "Παπαδόπουλος", "ıspir", "ⱥlma", "ɐbc", "𐐨𐐯", "ﬁlip", "ŉx"})
        rows.appendRow({cell});
    const std::pair<const char*, int> cases[] = {
        {"ſ", 4},             // the long s finds S
        {"ſtra", 4},          //
        {"strasse", 4},       // ß is SS
        {"ss", 4},            // within
        {"ß", 4},             //
        {"se", 4},            //
        {"ΠΑΠΑΔΌΠΟΥΛΟΣ", 5},  // the final ς is Σ
        {"ουλοσ", 5},         // so is σ
        {"i", 2},             // ı is I
        {"ıs", 6},            //
        {"ISP", 6},           //
        {"Ⱥ", 7},             // ⱥ takes three bytes, Ⱥ two
        {"lma", 7},           //
        {"ⱯB", 8},            // ɐ takes two bytes, Ɐ three
        {"𐐀", 9},             // beyond U+FFFF
        {"𐐇", 9},             //
        {"fi", 10},           // the ligature is two letters
        {"lip", 10},          //
        {"ʼn", 11},           // ŉ is ʼN
        {"n", 3},             // within ZORAN: ŉx begins with ʼ, not with N
        {"\u0399\u0308\u0301ΐ", 1},  // six bytes each once upper-cased
        {"σ", 5},             //
        {"sſ", 4},            //
        {"ꙁ", 0},             //
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(listkit::findLine(rows, 1, text), line) << text;
}

// Bytes that a letter's two forms share place by place, but that make another
// letter: Р is D0 A0 and р D1 80, so D0 80 (Ѐ) and D1 A0 (Ѡ) hold neither.
TEST(Search, BytesOfTwoFormsMixedAreNoLetter) {
    ui::TextTable rows(1);
    for (const char* cell : {"xЀ", "Ѡx", "ѐ", "ѡ", "ЯР"}) rows.appendRow({cell});
    EXPECT_EQ(listkit::findLine(rows, 1, "р"), 5);
    EXPECT_EQ(listkit::findLine(rows, 1, "xр"), 0);
    EXPECT_EQ(listkit::findLine(rows, 1, "Ѐ"), 3);  // ѐ begins with it
    EXPECT_EQ(listkit::findLine(rows, 1, "xѐ"), 1);
}

// A text is looked for within one cell: the end of a cell and the beginning of
// the next, in a row or in the rows below, make no match.
TEST(Search, NoMatchAcrossTheCellsOfARowOrOfTwoRows) {
    ui::TextTable rows(2);
    rows.appendRow({"Ана", "Петровска"});
    rows.appendRow({"Бојан", "Ристов"});
    for (const char* text : {"наП", "АНАПЕТ", "скаБ", "ска Р", "ановска"}) {
        EXPECT_EQ(listkit::findLine(rows, 1, text), 0) << text;
        EXPECT_EQ(listkit::findLine(rows, 2, text), 0) << text;
    }
    EXPECT_EQ(listkit::findLine(rows, 2, "ов"), 1);
}

// Rows as a click sorted them, ascending or descending or reversed from
// ascending: the key of each run of equal keys alone finds what a look at
// every row finds, whatever letter case each row holds: capitals of other
// lengths and bytes that start no character (upper-cased as they are) too.
TEST(Search, TheKeyOfEachRunFindsWhatEveryRowFinds) {
    const char* const names[] = {"Петров", "ПЕТРОВ",     "петровска", "Спектар", "ана",   "Ана",
                                 "АНА",    "Ѓорѓиевска", "ѓорѓиевска", "Шуплиноска", "Zoran", "ZORAN",
                                 "",       "12 34",      "Бојан",     "Ана Петровска", "Šapkarev", "ŠAPKAREV",
                                 "šapkarev", "    5.00", "Straße", "STRASSE", "ſtrasse", "Παπαδόπουλος",
                                 "ΠΑΠΑΔΌΠΟΥΛΟΣ", "ıspir", "Ispir", "ⱥlma", "Ⱥlma", "\xD0p", "\xD0P", "Ѐ\xA9"};
    ui::TextTable loaded(2);
    for (std::size_t i = 0; i < 600; ++i)
        loaded.appendRow({std::to_string(i), std::string(names[i * 7 % std::size(names)]) + (i % 5 == 0 ? " ред" : "")});
    const char* const texts[] = {"пе", "ПЕТРОВ", "петровс", "ана", "ана п", "ѓор", "иноска", "носк", "oran", "ZO",
                                 "ред", " ред", "2 3", "x", "Караџовска", "ска ред", "Бојан ред", "а", "šap", "ŠAPK", "5", " 5",
                                 "ſtr", "ss", "ß", "ουλοσ", "ıs", "ȺL", "p", "\xD0", "\xA9"};
    listkit::Runs ascending;
    const ui::TextTable up = [&] {
        ui::TextTable t = loaded;
        t.reorder(listkit::sortOrder(loaded, 2, 1, &ascending));
        return t;
    }();
    listkit::Runs descending, reversed;
    ui::TextTable down = loaded, back = up;
    down.reorder(listkit::sortOrder(loaded, 2, 2, &descending));
    back.reorder(listkit::reversedRuns(ascending, up.rows(), &reversed));
    using Sorted = std::pair<const ui::TextTable*, const listkit::Runs*>;
    for (const auto& [rows, runs] : {Sorted{&up, &ascending}, Sorted{&down, &descending}, Sorted{&back, &reversed}}) {
        EXPECT_LT(runs->starts.size(), 60u);
        for (const char* text : texts)
            EXPECT_EQ(listkit::findLine(*runs, text), listkit::findLine(*rows, 2, text)) << text;
    }
    const int line = listkit::findLine(ascending, "ана п");
    ASSERT_GT(line, 0);
    EXPECT_TRUE(up.cell(static_cast<std::size_t>(line - 1), 1).starts_with("Ана Петровска"));
}

TEST(Search, ColumnOutsideTheRowsFindsNothing) {
    EXPECT_EQ(listkit::findLine(names(), 0, "пе"), 0);
    EXPECT_EQ(listkit::findLine(names(), 3, "пе"), 0);
    EXPECT_EQ(listkit::findLine(ui::TextTable(2), 2, "пе"), 0);
}

TEST(Moves, OnSingleMultipleAndEmptySelections) {
    struct Case {
        Move move;
        int lines;
        std::vector<int> selection;
        int line;  // 0: the selection stays
    } cases[] = {
        {Move::First, 5, {3}, 1},    {Move::Last, 5, {3}, 5},        {Move::First, 5, {2, 4}, 1},
        {Move::Last, 5, {2, 4}, 5},  {Move::First, 5, {}, 1},        {Move::Next, 5, {3}, 4},
        {Move::Previous, 5, {3}, 2}, {Move::Next, 5, {5}, 0},        {Move::Previous, 5, {1}, 0},
        {Move::Next, 5, {2, 4}, 0},  {Move::Previous, 5, {2, 4}, 0}, {Move::Next, 5, {}, 0},
        {Move::First, 0, {}, 0},     {Move::Last, 0, {}, 0},         {Move::Next, 0, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listkit::moveTo(c.move, c.lines, c.selection), c.line)
            << static_cast<int>(c.move) << " of " << c.lines << " lines";
}

}  // namespace
