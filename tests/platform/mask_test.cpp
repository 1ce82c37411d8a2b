#include "platform/ui/mask.h"
#include "platform/ui/number_typing.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

using ui::mask::typeOver;

TEST(MaskTyping, TypesOverFromTheFirstPositionAndKeepsTheRest) {
    struct Case {
        const char* mask;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"999999999999999", "               ", "123", "123            "},
        {"9999", "5678", "12", "1278"},
        {"9999", "    ", "1a2", "12  "},            // a refused key does not advance
        {"999-99", "      ", "12345", "123-45"},    // literals are stepped over
        {"!!!", "   ", "абв", "АБВ"},               // upper case, counted in characters
        {"!!!", "   ", "ab'", "AB'"},
        {"!!!!", "    ", "ıſⱥ𐐨", "ISȺ𐐀"},           // a capital of another byte length, beyond U+FFFF too
        {"!!!", "   ", "ßŉa", "ßŉA"},               // an upper case of two characters leaves the letter as typed
        {"AAA", "   ", "a1Z", "A1Z"},               // Latin letters and digits, letters in upper case
        {"AAA", "   ", "абв", "   "},               // a Cyrillic letter is refused
        {"AAA", "   ", "а-b.2c", "B2C"},            // so are signs; the keys taken move on
        {"99", "  ", "12345", "12"},                // typing stops at the mask's end
        // The point after one digit of a day or month closes it with a leading zero.
        {"99.99.9999", "  .  .    ", "15.3.2027", "15.03.2027"},
        {"99.99.9999", "  .  .    ", "1.2.2027", "01.02.2027"},
        {"99.99.9999", "  .  .    ", "15.11.2026", "15.11.2026"},  // a point where the literal stands is stepped over
        {"99.99.9999", "  .  .    ", ".5.3.2027", "05.03.2027"},   // a point with no digit before it is dropped
        {"99.99.9999", "  .  .    ", "1..2027", "01.20.27  "},     // a point of an empty part is dropped
        {"99.99.9999", "  .  .    ", "15.3.", "15.03.    "},
        {"99.99.9999", "10.12.2026", "3.", "03.12.2026"},           // typed over a date from its start
        {"99.9999", "  .    ", "3.2027", "03.2027"},
        {"999-99", "   -  ", "1-2", "12 -  "},                      // only parts of two digits close
    };
    for (const auto& c : cases) EXPECT_EQ(typeOver(c.mask, c.before, c.typed), c.after) << c.mask << " " << c.typed;
}

TEST(MaskTyping, TextEndsAfterTheLastTypedCharacterLiteralsAside) {
    struct Case {
        const char* mask;
        const char* text;
        std::size_t end;
    } cases[] = {
        {"99.99.9999", "  .  .    ", 0}, {"99.99.9999", "10.  .    ", 2},
        {"99.99.9999", "10.12.2026", 10}, {"999-99", "123-  ", 3},
        {"-99", "-  ", 1},                  // a box without text starts at its first input position
        {"!!!", "аб ", 2},                  // counted in characters
    };
    for (const auto& c : cases) EXPECT_EQ(ui::mask::textEnd(c.mask, c.text), c.end) << c.mask << " " << c.text;
}

TEST(MaskTyping, BlankHoldsLiterals) { EXPECT_EQ(ui::mask::blank("99.99"), "  .  "); }

TEST(NumberMask, FormatsAndReadsBack) {
    EXPECT_EQ(ui::mask::formatNumber("999", 5).value(), "  5");
    EXPECT_EQ(ui::mask::formatNumber("999,999.99", 1234.5).value(), "  1,234.50");
    EXPECT_EQ(ui::mask::formatNumber("999.99", 2.005).value(), "  2.01");  // half away from zero
    EXPECT_FALSE(ui::mask::formatNumber("999", 1000).has_value());
    for (const double notFinite : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(ui::mask::formatNumber("999,999.99", notFinite).has_value()) << notFinite;
    EXPECT_EQ(ui::mask::parseNumber("999", "  5"), 5);
    EXPECT_EQ(ui::mask::parseNumber("999,999.99", "  1,234.50"), 1234.5);
    EXPECT_EQ(ui::mask::parseNumber("999", "1000"), 0);  // too wide for the mask reads 0
    EXPECT_EQ(ui::mask::parseNumber("999", "x"), 0);
    EXPECT_EQ(ui::mask::parseNumber("99.99", " 5.5"), 5.5);
}

TEST(NumberMask, WhatMayBeTypedAndWhatItReadsAs) {
    const char* const none = nullptr;  // reads as no number
    struct Case {
        const char* mask;
        const char* text;
        bool typable;
        const char* read;
    } cases[] = {
        {"999", "", true, ""},             // an empty box reads 0
        {"999", "123", true, "123"},
        {"999", "1234", false, none},      // a digit too many
        {"999", "12a", false, none},
        {"999", " 12", false, "12"},       // blanks only around a number read back
        {"99.99", "12.34", true, "12.34"},
        {"99.99", "12.345", false, none},
        {"99.99", "1.2.", false, none},
        {"99.99", ".", true, none},        // typed on the way to a number, but none yet
        {"99.99", "-1.5", true, "-1.5"},
        {"99.99", "1-", false, none},
        {"999", "###", false, none},       // what a box shows for a number too wide
        // One point or comma before the decimals.
        {"9999999999999.99", "1500.50", true, "1500.50"},
        {"9999999999999.99", "1500,50", true, "1500.50"},
        {"9999999999999.99", "0,5", true, "0.5"},
        {"9999999999999.99", "1.5", true, "1.5"},
        {"9999999999999.99", "1.50", true, "1.50"},
        {"9999999999999.99", "1.", true, "1."},
        // A point between groups of three digits, a comma before the decimals.
        {"9999999999999.99", "1.500", true, "1500"},
        {"9999999999999.99", "1.500,00", true, "1500.00"},
        {"9999999999999.99", "1.500.000,00", true, "1500000.00"},
        {"9999999999999.99", "10.000", true, "10000"},
        {"9999999999999.99", "1.500.5", true, none},      // a group still being typed
        {"9999999999999.99", "1.500.", true, none},
        {"9999999999999.99", "1.500,", true, "1500."},
        {"9999999999999.99", "1.5000", false, none},      // neither decimals nor a group
        {"9999999999999.99", "1500.500", false, none},    // four digits are no group
        {"9999999999999.99", "0.500", false, none},       // nor is a zero
        {"9999999999999.99", "1.50.000", false, none},
        {"9999999999999.99", "1.5.0", false, none},
        {"9999999999999.99", "1,500,00", true, none},     // may still become 1,500,000.00
        {"9999999999999.99", "1,500", true, none},        // a comma with no point after it is before the decimals
        {"9999999999999.99", "1,5.", false, none},
        {"9999999999999.99", "1.500,005", false, none},
        {"9999999999999.99", "9.999.999.999.999", true, "9999999999999"},
        {"9999999999999.99", "99.999.999.999.999", false, none},  // a digit too many
        // A box of whole numbers: a point may still turn into a group separator.
        {"99999999", "15.000", true, "15000"},
        {"99999999", "1.500,00", true, "1500"},           // the zero cents of a whole amount
        {"99999999", "1500,00", true, "1500"},
        {"99999999", "1500.", true, "1500"},
        {"99999999", "1.5", true, none},
        // Cents other than zero stand in it, to be refused by the box's name.
        {"99999999", "1500,5", true, none},
        {"99999999", "1500.5", true, none},
        {"99999999", "1500,505", false, none},
        {"99999999", "1500,000", false, none},
        {"99999999", "12.345.678", true, "12345678"},
        {"99999999", "123.456.7", false, none},           // nine digits would not fit
        {"999", "1.5", true, none},                       // a group of four digits would not fit, cents stand
        {"999", "1.500", false, none},
        // A mask of its own notation keeps it.
        {"999,999.99", "12,345.6", true, "12,345.6"},
        {"999,999.99", "1234567", false, none},
        // A mask with three decimals takes its own text back as it shows it.
        {"9.999", "1.500", true, "1.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " '" + c.text + "'");
        EXPECT_EQ(ui::mask::typableNumber(c.mask, c.text), c.typable);
        const auto read = ui::mask::readNumber(c.mask, c.text);
        EXPECT_EQ(read.has_value(), c.read != nullptr);
        if (read && c.read) {
            EXPECT_EQ(*read, c.read);
        }
        EXPECT_EQ(ui::mask::fitsNumber(c.mask, c.text), c.read != nullptr);
    }
    EXPECT_EQ(ui::mask::parseNumber("9999999999999.99", "1.500.000,50"), 1500000.5);
    EXPECT_EQ(ui::mask::parseNumber("99999999", "1.5"), 0);
}

// What a box with cents and a box of whole numbers make of a text, typed key
// by key or pasted: the number it holds, or a refusal. A text that stands in
// the box and reads as no number is refused by the box's name when the window
// reads it; one with a key that cannot stand is cut short as it is typed, and
// pasted stands whole, to be refused by name all the same. Of two kinds of
// separators the last stands before the decimals and the others between
// groups of three.
TEST(NumberMask, TextsAndWhatEachBoxMakesOfThem) {
    const std::string byName = "refused by name", keyRefused = "a key refused";
    struct Case {
        const char* text;
        std::string cents, whole;  // in a box of "9999999999999.99", of "99999999"
    } cases[] = {
        {"1,500.00", "1500.00", "1500"},
        {"1.500,00", "1500.00", "1500"},
        {"1,500,000.50", "1500000.50", byName},
        {"1.500.000,50", "1500000.50", byName},
        {"1,500.50", "1500.50", byName},
        {"1,500.5", "1500.5", byName},
        {"1,500.", "1500.", "1500"},
        {"-1,500.00", "-1500.00", "-1500"},
        {"12,345,678.00", "12345678.00", "12345678"},
        {"123,456,789.00", "123456789.00", keyRefused},  // nine digits in a box of eight
        // Between the separators, groups of three digits only.
        {"1,50.00", keyRefused, keyRefused},
        {"1,5000.00", keyRefused, keyRefused},
        {"0,500.00", keyRefused, keyRefused},
        {"1,500.000", keyRefused, keyRefused},            // a third decimal
        {"1.500,000.00", keyRefused, keyRefused},         // two kinds before the decimals
        {"1,500.00,00", keyRefused, keyRefused},
        // Commas with no point after them: the last is before the decimals.
        {"1,500", byName, byName},
        {"1,500,000", byName, byName},
        // One kind of separator reads as it always has.
        {"1.500", "1500", "1500"},
        {"1.500.000", "1500000", "1500000"},
        {"1500,5", "1500.5", byName},
        {"1500,00", "1500.00", "1500"},
        {"12.5", "12.5", byName},
        {"1,5", "1.5", byName},
        {"1500.505", keyRefused, keyRefused},
    };
    for (const Case& c : cases) {
        for (const auto& [mask, expected] : {std::pair{"9999999999999.99", c.cents}, std::pair{"99999999", c.whole}}) {
            SCOPED_TRACE(std::string(mask) + " '" + c.text + "'");
            ui::mask::NumberBox typed;
            const bool everyKey = ui::mask::typeNumber(mask, true, typed, c.text);
            ui::mask::NumberBox pasted{"7", 0, 1};
            ui::mask::pasteNumber(mask, true, pasted, c.text);
            const auto read = ui::mask::readNumber(mask, c.text);
            EXPECT_EQ(pasted.text, c.text);
            if (expected == keyRefused) {
                EXPECT_FALSE(everyKey);
                EXPECT_FALSE(read.has_value());
                continue;
            }
            EXPECT_TRUE(everyKey);
            EXPECT_EQ(typed.text, c.text);
            if (expected == byName) {
                EXPECT_FALSE(read.has_value());
                EXPECT_FALSE(ui::mask::fitsNumber(mask, c.text));
                EXPECT_EQ(ui::mask::parseNumber(mask, c.text), 0);
            } else {
                EXPECT_EQ(read.value_or("no number"), expected);
                double value = 0;
                std::from_chars(expected.data(), expected.data() + expected.size(), value);
                EXPECT_EQ(ui::mask::parseNumber(mask, c.text), value);
            }
        }
    }
}

// With the caret inside a number, what may stand is what keys typed at the
// caret can still make one amount of: a grouped amount can be corrected in
// the middle, a separator doubled cannot stand anywhere.
TEST(NumberMask, WhatMayStandWithTheCaretInside) {
    struct Case {
        const char* mask;
        const char* text;
        std::size_t caret;
        bool typable;
    } cases[] = {
        {"9999999999999.99", "1.00,00", 2, true},     // 1.700,00 may follow
        {"9999999999999.99", "1.00,00", 7, false},    // nothing typed at the end makes a group of 00
        {"9999999999999.99", "1.00,00", 1, false},    // nor before the point
        {"9999999999999.99", "1.7,00", 3, true},
        {"9999999999999.99", "1.50000", 5, true},     // a comma at the caret
        {"9999999999999.99", "2..00", 2, false},      // two points around no group
        {"9999999999999.99", "1.500,,00", 6, false},
        {"9999999999999.99", "1.500,00", 0, true},
        {"9999999999999.99", "15000.000,00", 2, true},  // 15.000.000,00
        {"9999999999999.99", "-1.00,00", 3, true},
        {"9999999999999.99", "1-500", 1, false},
        {"99999999", "1.500,50", 6, true},            // cents a box of whole numbers reads as no number
        {"99999999", "1.500,505", 6, false},
        {"99999999", "123456.789", 6, false},         // nine digits in any reading
        {"99999999", "1.5", 3, true},
        {"999,999.99", "1234567", 5, true},           // the own notation: 12345.67
        {"999,999.99", "1234567", 4, false},
        {"999,999.99", "1.2.3", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " '" + c.text + "' " + std::to_string(c.caret));
        EXPECT_EQ(ui::mask::typableNumber(c.mask, c.text, c.caret), c.typable);
    }
}

// Keys typed one after the other into a number box, from the box's text and
// selection: the text held, the number it reads as and the caret after them.
TEST(NumberTyping, KeysTypedOneAfterTheOther) {
    struct Case {
        const char* mask;
        const char* start;
        std::size_t from, to;  // the selection the keys start on
        const char* keys;
        const char* held;
        double value;
        bool minus = true;
    } cases[] = {
        // A comma is the decimal point of a box that has decimals, as the point is.
        {"9999999999999.99", "", 0, 0, "1500,50", "1500,50", 1500.5},
        {"9999999999999.99", "", 0, 0, "1500.50", "1500.50", 1500.5},
        {"9999999999999.99", "", 0, 0, "0,5", "0,5", 0.5},
        {"9999999999999.99", "", 0, 0, ",5", ",5", 0.5},
        {"9999999999999.99", "", 0, 0, "1.5", "1.5", 1.5},
        {"9999999999999.99", "0.00", 0, 4, "1500,50", "1500,50", 1500.5},  // the selection is replaced
        {"9999.99", "", 0, 0, "50,5", "50,5", 50.5},
        // A third digit after a point turns it into a group separator.
        {"9999999999999.99", "", 0, 0, "1.500,00", "1.500,00", 1500},
        {"9999999999999.99", "", 0, 0, "1.500.000,00", "1.500.000,00", 1500000},
        {"9999999999999.99", "", 0, 0, "10.000", "10.000", 10000},
        {"9999999999999.99", "1.50", 4, 4, "0", "1.500", 1500},
        {"9999999999999.99", "", 0, 0, "1.500,009", "1.500,00", 1500},  // no third decimal
        {"99999999", "", 0, 0, "15.000", "15.000", 15000},
        {"99999999", "", 0, 0, "1.500,00", "1.500,00", 1500},
        {"99", "", 0, 0, "10.000", "10.00", 10},           // a group the box has no room for
        // What reads as no amount is refused key by key; a refused point or
        // comma alone, the digits after it typed as usual.
        {"9999999999999.99", "", 0, 0, "1.5.0", "1.50", 1.5},
        {"9999999999999.99", "", 0, 0, "1,500,00", "1,500,00", 0},  // may become 1,500,000.00, reads as no amount yet
        {"9999999999999.99", "", 0, 0, "1500,5009", "1500,50", 1500.5},  // a third decimal refuses the digits after it
        {"9999999999999.99", "", 0, 0, "1,5.3", "1,53", 1.53},
        {"9999999999999.99", "", 0, 0, "1,5,3-", "1,53", 1.53},
        {"9999999999999.99", "", 0, 0, "1500.500", "1500.50", 1500.5},
        {"9999999999999.99", "", 0, 0, "1.500,,50", "1.500,50", 1500.5},  // a separator doubled by slip
        {"9999999999999.99", "", 0, 0, "2..5", "2.5", 2.5},
        {"9999999999999.99", "", 0, 0, "1500,.50", "1500,50", 1500.5},
        {"9999999999999.99", "", 0, 0, "2x5", "25", 25},
        {"99999999", "", 0, 0, "1.500,,00", "1.500,00", 1500},
        {"99999999", "", 0, 0, "15..000", "15.000", 15000},
        // Typed inside the number, a key is taken while keys typed at the
        // caret can still make the text one amount.
        {"9999999999999.99", "1.00,00", 2, 2, "7", "1.700,00", 1700},    // Backspace after the 5 of 1.500,00, then 7
        {"9999999999999.99", "1.500,00", 2, 5, "7", "1.7,00", 0},        // 500 selected: 00 may follow
        {"9999999999999.99", "1.500,00", 2, 5, "700", "1.700,00", 1700},
        {"9999999999999.99", "1.500,00", 2, 5, "7000", "1.700,00", 1700},  // a fourth digit makes no group
        {"9999999999999.99", "500.00", 0, 3, "2.000", "2000.00", 2000},   // the integer part selected: its point is refused
        {"9999999999999.99", "1.500,00", 5, 5, ",", "1.500,00", 1500},    // a second comma makes no amount
        {"9999999999999.99", "1.500.000,00", 5, 5, "5", "1.500.000,00", 1500000},
        {"99999999", "1.500", 2, 5, "2", "1.2", 0},
        // A box without decimals reads zero cents only; other cents stand
        // as typed and read as no number, two of them at most.
        {"99999999", "", 0, 0, "1500,50", "1500,50", 0},
        {"99999999", "", 0, 0, "1500.50", "1500.50", 0},
        {"99999999", "", 0, 0, "1500,00", "1500,00", 1500},
        {"99999999", "", 0, 0, "1500,005", "1500,00", 1500},
        {"99", "", 0, 0, "7,5", "7,5", 0},
        {"99999999", "", 0, 0, "1500,5x5", "1500,55", 0},
        {"99999999", "", 0, 0, "1.5", "1.5", 0},                      // a group being typed reads as no number yet
        // In a grouped mask the comma is its group separator.
        {"999,999.99", "", 0, 0, "1,234.5", "1,234.5", 1234.5},
        // A lone zero gives way to a digit typed beside it; leading zeros go.
        {"9999999999999.99", "0.00", 1, 1, "1500", "1500.00", 1500},
        {"9999999999999.99", "0.00", 0, 0, "15", "15.00", 15},
        {"99999999", "0", 1, 1, "012", "12", 12},
        // A minus sign only where the box takes one, and only in front.
        {"99999999", "", 0, 0, "-500", "-500", -500},
        {"99999999", "", 0, 0, "-500", "500", 500, false},
        {"99999999", "", 0, 0, "-1.500", "1.500", 1500, false},
        {"99999999", "5", 1, 1, "-", "5", 5},
        // Keys that leave no number are refused one by one, the others taken.
        {"99", "10", 0, 2, "x5y", "5", 5},
        {"99", "10", 0, 2, "150", "15", 15},
        {"99", "", 0, 0, "1\n2\t3", "12", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " '" + c.start + "' " + c.keys);
        ui::mask::NumberBox box{c.start, c.from, c.to};
        ui::mask::typeNumber(c.mask, c.minus, box, c.keys);
        EXPECT_EQ(box.text, c.held);
        EXPECT_EQ(ui::mask::parseNumber(c.mask, box.text), c.value);
        EXPECT_EQ(box.from, box.to);
    }
}

// A paste goes in as its keys typed one after the other would; one with a
// key that typing refuses stands as it was pasted, on one line and without
// the blanks around it, in place of the selection, where the box reads it as
// no number it takes: never is what the box held kept, nor another number
// than the one pasted made of it.
TEST(NumberTyping, APasteGoesInAsTypedOrStandsAsPasted) {
    struct Case {
        const char* mask;
        const char* pasted;
        const char* held;       // "7", the box's whole text, selected
        bool asPasted = false;  // typing refuses a key of it
    } cases[] = {
        {"9999999999999.99", "1.500,00", "1.500,00"},
        {"9999999999999.99", "1.500.000,00", "1.500.000,00"},
        {"9999999999999.99", "1500,50", "1500,50"},
        {"9999999999999.99", "1500.50", "1500.50"},
        {"9999999999999.99", " 1.500,00\r\n", "1.500,00"},     // a copied cell's line break
        {"9999999999999.99", "1\u00A0500,00", "1500,00"},      // blanks between groups
        {"99999999", "15.000", "15.000"},
        {"99999999", "1.500,00", "1.500,00"},
        {"9999999999999.99", "1,500,00", "1,500,00"},          // stands, to be refused by the box's name
        {"9999999999999.99", "1,500.00", "1,500.00"},
        {"99999999", "1500,50", "1500,50"},                    // cents a box of whole numbers reads as no number
        {"9999999999999.99", "1.5.0", "1.5.0", true},
        {"9999999999999.99", "1..500", "1..500", true},
        {"9999999999999.99", "1,50,00", "1,50,00", true},
        {"9999999999999.99", "1,50.00", "1,50.00", true},
        {"9999999999999.99", "-1500", "-1500", true},          // the box takes no minus sign
        {"9999999999999.99", "1.500,005", "1.500,005", true},
        {"99999999", "1500,505", "1500,505", true},             // a third decimal
        {"99999999", " 1500 ден\r\n", "1500 ден", true},
        {"99999999", "15 000\r\nkn", "15 000 kn", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " '" + c.pasted + "'");
        ui::mask::NumberBox box{"7", 0, 1};
        ui::mask::pasteNumber(c.mask, false, box, c.pasted);
        EXPECT_EQ(box.text, c.held);
        EXPECT_EQ(box.from, box.text.size());
        EXPECT_EQ(box.to, box.from);
        if (c.asPasted) {
            EXPECT_FALSE(ui::mask::fitsNumber(c.mask, box.text) && ui::mask::parseNumber(c.mask, box.text) >= 0);
            continue;
        }
        // Typed key by key, the blanks refused, a paste reaches the same text.
        ui::mask::NumberBox typed{"7", 0, 1};
        ui::mask::typeNumber(c.mask, false, typed, c.pasted);
        EXPECT_EQ(typed.text, box.text);
    }
    // In place of the selection, the text around it kept.
    ui::mask::NumberBox box{"1500", 1, 3};
    ui::mask::pasteNumber("99999999", false, box, "ден");
    EXPECT_EQ(box.text, "1ден0");
    EXPECT_EQ(box.from, std::string("1ден").size());
}

}  // namespace
