// The treasury order file to the byte: amounts, records, names and refusals.
#include "treasury/order_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "shell/vocabulary.h"
#include "treasury/amounts.h"
#include "treasury_fixture.h"

using treasury::RowValue;

namespace {

using treasury::Mode;
using treasury::TreasuryKind;
using treasury_fixture::batch;

// The expected values show how parseCents reads text. It skips leading blanks and accepts one or
// no decimal digits. A minus sign must touch the digits. A third decimal digit is rounded, so
// "-0.005" (half a cent) gives -1, away from zero. An exponent, a separated or doubled sign, or
// empty text gives no value.
TEST(TreasuryAmounts, DecimalTextsStraightIntoCents) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"    1234.50", 123450}, {"1234.5", 123450}, {"1500", 150000}, {"-2.50", -250}, {"-0.005", -1},
        {"0.07", 7},            {"1.0e+15", {}},     {"- 5", {}},      {"--5", {}},    {"", {}},
    };
    for (const auto& [text, cents] : cases) EXPECT_EQ(treasury::parseCents(text), cents) << text;
    // A twenty-digit text is not refused while parsing: it still yields a value, and the test asks
    // only that this value lie above maxFileCents.
    EXPECT_GT(*treasury::parseCents("12345678901234567890"), treasury::maxFileCents);
}

// wholeDenars turns cents into whole denars, rounding a half away from zero: 123450 gives 1235,
// 123449 gives 1234, -50 gives -1 and -150 gives -2.
TEST(TreasuryAmounts, WholeDenarsRoundHalvesAwayFromZero) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 0}, {49, 0}, {50, 1}, {123450, 1235}, {123449, 1234}, {-49, 0}, {-50, -1}, {-150, -2},
    };
    for (const auto& [cents, whole] : cases) EXPECT_EQ(treasury::wholeDenars(cents), whole) << cents;
}

// amountField writes a sign, fifteen integer digits, a decimal comma and two decimals. So
// maxFileCents, which fills all seventeen digits, is 99999999999999999 cents. One cent more widens
// the field to sixteen digits instead of cutting it.
TEST(TreasuryAmounts, FileFormatAndSpecificationPicture) {
    const std::pair<std::int64_t, const char*> fields[] = {
        {123450, "+000000000001234,50"}, {0, "+000000000000000,00"},      {150000, "+000000000001500,00"},
        {7, "+000000000000000,07"},      {treasury::maxFileCents, "+999999999999999,99"},
        {treasury::maxFileCents + 1, "+1000000000000000,00"},  // refused before any file: still whole
    };
    for (const auto& [cents, text] : fields) EXPECT_EQ(treasury::amountField(cents), text);
    // wholeAmount9 right-aligns the rounded whole denars in nine places. 99999999949 cents rounds
    // to 999999999, which fits. 99999999950 rounds to 1000000000, which has ten digits, so the
    // field becomes nine asterisks.
    const std::pair<std::int64_t, const char*> pictures[] = {
        {123450, "     1235"},     {123449, "     1234"},     {0, "        0"},
        {99999999949, "999999999"}, {99999999950, "*********"}, {-150, "       -2"},
    };
    for (const auto& [cents, text] : pictures) EXPECT_EQ(treasury::wholeAmount9(cents), text) << cents;
}

TEST(TreasuryOrderFile, HeaderRecord) {
    // The header reads: "1", the institution abbreviation in three places, the treasury kind, the
    // date as YYYYMMDD, the batch digit passed in, a six-digit row count and the amount field of
    // the total. The fixture's two rows give 1234.50 + 0.07 = 1234.57.
    EXPECT_EQ(treasury::headerRecord(batch("TRZ"), '1'), "1ABCTRZ202403061000002+000000000001234,57");
    // Twelve rows totalling 10500.25, the day's third batch, a shorter abbreviation padded.
    treasury::TreasuryFileInput twelve = batch("FZM");
    // A two-letter abbreviation is padded with one blank to "AB ", so the fields after it keep
    // their places.
    twelve.payer.MKRATENKAINSTITUCIJA = "AB";
    twelve.AGFAJL.assign(12, treasury_fixture::latinRow());
    for (auto& r : twelve.AGFAJL) r.amount = 87500;
    // Eleven rows of 875.00 plus one of 875.25 come to 9625.00 + 875.25 = 10500.25.
    twelve.AGFAJL.back().amount = 87525;
    EXPECT_EQ(treasury::headerRecord(twelve, '3'), "1AB FZM202403063000012+000000000010500,25");
    // No rows: a zero count and total.
    treasury::TreasuryFileInput empty = batch("TRZ");
    empty.AGFAJL.clear();
    EXPECT_EQ(treasury::headerRecord(empty, '1'), "1ABCTRZ202403061000000+000000000000000,00");
}

// The two rows of the fixture, field by field.
const std::string latinTo18 =
    "2" "000001" "100000000063095" "788014101263814" "423110" "11"
    "Kancelariski materijali                                               " "000000" "+000000000001234,50"
    "300000000211222   " "Kniznica Grigor Prlicev                                               "
    "               " "      " "  " "2024  117               " "60" "2" "4030990123456";
// The widths are counted in bytes: 1+6+15+15+6+2+70 (purpose)+6+19 (amount)+18+70
// (recipient)+15+6+2+24+2+1+13 = 291. A two-byte Cyrillic letter therefore takes two places in the
// record.
const std::string cyrillicTo18 =
    "2" "000002" "100000000063095" "788014101263814" "464990" "11"
    "ХНадоместок за патни трошоци за служб " "000000" "+000000000000000,07"
    "210000000123456789" "AЈованка Трајковска-Поповска, Здравст "
    "123456789012345" "722319" "AB" "                        " "92" "2" "0101990450011";

// The closing value after byte 291 depends on kind and mode. TRZ in mode N fits it to eight bytes,
// giving 299. FZM adds nothing, giving 291. TRZ in mode P appends the text unpadded, so "PLATA"
// gives 291+5 = 296 and "PRIDONES PIO" gives 291+12 = 303.
TEST(TreasuryOrderFile, DetailRecordsByKindAndMode) {
    struct Case {
        const char* what;
        TreasuryKind kind;
        Mode mode;
        const char* closing1;
        const char* closing2;
        std::string first, second;
        std::size_t length1, length2;
    };
    const Case cases[] = {
        {"TRZ mode N: the due date closes the record", TreasuryKind::TRZ, Mode::N, "20240315", "20241231",
         latinTo18 + "20240315", cyrillicTo18 + "20241231", 299, 299},
        {"TRZ mode N: a due date of another width is fitted", TreasuryKind::TRZ, Mode::N, "202403150", "2024",
         latinTo18 + "20240315", cyrillicTo18 + "2024    ", 299, 299},
        {"FZM: no closing value", TreasuryKind::FZM, Mode::N, "20240315", "20241231", latinTo18, cyrillicTo18, 291, 291},
        {"TRZ mode P: the closing text as it is", TreasuryKind::TRZ, Mode::P, "PLATA", "PRIDONES PIO",
         latinTo18 + "PLATA", cyrillicTo18 + "PRIDONES PIO", 296, 303},
    };
    // Each case sets the closing value on fresh copies of both fixture rows. It then checks the
    // whole record and its length, so a shifted field fails in either check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = treasury_fixture::latinRow(), second = treasury_fixture::cyrillicRow();
        first.set(RowValue::closing, c.closing1);
        second.set(RowValue::closing, c.closing2);
        const std::string r1 = treasury::detailRecord(first, c.kind, c.mode);
        const std::string r2 = treasury::detailRecord(second, c.kind, c.mode);
        EXPECT_EQ(r1, c.first);
        EXPECT_EQ(r2, c.second);
        EXPECT_EQ(r1.size(), c.length1);
        EXPECT_EQ(r2.size(), c.length2);
    }
}

// Every position in the purpose and in the closing text is tried in turn. The closing uses
// Mode::P, where the closing text is written as it is.
TEST(TreasuryOrderFile, EveryControlCharacterIsABlankWhereverItStands) {
    // Between every two characters of the purpose and of a free closing text, each kind
    // of control character, line separator or byte that starts no character,
    // and nothing else, turns into a blank for each of its bytes: the record
    // keeps its width, and a reader that splits lines there finds none.
    const std::string purpose = "Kancelariski materijali za mesec mart, Ѓорѓи Ќосе, broj 117/2024 ок";
    const std::string closing = "PRIDONES ZA PIO 03.2024";
    // Each replaced sequence becomes as many blanks as it has bytes, so "\xE2\x80\xA8" gives three
    // blanks and the record width stays the same.
    const std::pair<std::string, std::string> cases[] = {
        {"\x01", " "},          {"\t", " "},         {"\n", " "},         {"\r", " "},
        {"\x1f", " "},          {"\x7f", " "},       {"\xC2\x85", "  "},   {"\xE2\x80\xA8", "   "},
        {"\xE2\x80\xA9", "   "}, {"\xFF", " "},       {"\x80", " "},       {"\xE2\x80", "  "},
        {"\xC0\xAF", "  "},      {"\xCF\xE5", "  "},  {"\xED\xA0\x80", "   "},
        // Characters kept as they are: C1 controls other than U+0085, the
        // characters around the separators, the replacement mark.
        {"\xC2\x84", "\xC2\x84"}, {"\xE2\x80\xA7", "\xE2\x80\xA7"}, {"\xE2\x80\xAA", "\xE2\x80\xAA"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}, {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [inserted, written] : cases) {
        // at runs over the purpose and then the closing text as one range; k is the offset inside
        // whichever text at falls in.
        for (std::size_t at = 0; at < purpose.size() + closing.size(); ++at) {
            const bool inPurpose = at < purpose.size();
            const std::size_t k = inPurpose ? at : at - purpose.size();
            std::string withControl = inPurpose ? purpose : closing, withBlank = withControl;
            // A byte of the form 10xxxxxx continues a UTF-8 letter, so inserting before it would
            // split that letter.
            if (k < withControl.size() && (static_cast<unsigned char>(withControl[k]) & 0xC0) == 0x80)
                continue;  // between the bytes of a letter, which would then start no character
            withControl.insert(k, inserted);
            withBlank.insert(k, written);
            // expected starts as a copy of the same row, so the two records can differ only by the
            // inserted bytes.
            auto row = treasury_fixture::latinRow(), expected = row;
            const RowValue value = inPurpose ? RowValue::purpose : RowValue::closing;
            row.set(value, withControl);
            expected.set(value, withBlank);
            // Comparing against a record built from the blanked text, not a literal, checks only
            // the substitution: padding and cutting are the same on both sides.
            EXPECT_EQ(treasury::detailRecord(row, TreasuryKind::TRZ, Mode::P),
                      treasury::detailRecord(expected, TreasuryKind::TRZ, Mode::P))
                << testing::PrintToString(inserted) << " at " << at;
        }
    }
}

// A separator that does not fit whole into its value's width is cut whole,
// the value filled with blanks; one that ends at the width is three blanks.
TEST(TreasuryOrderFile, ALineSeparatorAtTheEndOfAValueToTheByte) {
    // The purpose field is 70 bytes. 68 letters plus a three-byte separator would need 71, so the
    // separator is dropped whole and two blanks fill the field. With 67 letters the separator ends
    // exactly at byte 70 and becomes three blanks. substr(45, 76) is the 70-byte purpose plus the
    // six zeros after it.
    const std::string purpose68(68, 'p'), purpose67(67, 'p');
    auto row = treasury_fixture::latinRow();
    row.set(RowValue::purpose, purpose68 + "\xE2\x80\xA8" "after");
    EXPECT_EQ(treasury::detailRecord(row, TreasuryKind::FZM, Mode::P).substr(45, 76), purpose68 + "  000000");
    row.set(RowValue::purpose, purpose67 + "\xE2\x80\xA9" "after");
    EXPECT_EQ(treasury::detailRecord(row, TreasuryKind::FZM, Mode::P).substr(45, 76), purpose67 + "   000000");
    // In mode P the closing text "\xC2\x85kraj\xFF" has 2+4+1 = 7 bytes, so the record grows to
    // 298. The two-byte sequence and the stray byte turn into two blanks and one blank.
    row.set(RowValue::closing, "\xC2\x85kraj\xFF");
    const std::string record = treasury::detailRecord(row, TreasuryKind::TRZ, Mode::P);
    EXPECT_EQ(record.size(), 291u + 7);
    EXPECT_EQ(record.substr(291), "  kraj ");
}

// The offsets are 0-based: the purpose starts at 45, the amount at 121, the recipient at 158, the
// form code at 275 and the 13-digit value at 278. The due date follows the 291 bytes.
TEST(TreasuryOrderFile, PositionsOfTheValues) {
    // Position (1-based) and length of values 1, 7, 9, 11, 16, 18 and 19 in a TRZ record.
    const std::string r = treasury::detailRecord(treasury_fixture::latinRow(), TreasuryKind::TRZ, Mode::N);
    EXPECT_EQ(r.substr(0, 1), "2");
    EXPECT_EQ(r.substr(45, 23), "Kancelariski materijali");
    EXPECT_EQ(r.substr(121, 19), "+000000000001234,50");
    EXPECT_EQ(r.substr(158, 23), "Kniznica Grigor Prlicev");
    EXPECT_EQ(r.substr(275, 2), "60");
    EXPECT_EQ(r.substr(278, 13), "4030990123456");
    EXPECT_EQ(r.substr(291, 8), "20240315");
}

TEST(TreasuryOrderFile, WholeFileEndsEveryRecordWithCrLfAndHasNoSignature) {
    // Every record, the last included, ends in CR LF, and nothing follows it. The batch digit '2'
    // passed in appears in the header.
    const std::string file = treasury::orderFile(batch("TRZ"), TreasuryKind::TRZ, Mode::N, '2');
    EXPECT_EQ(file, "1ABCTRZ202403062000002+000000000001234,57\r\n" + latinTo18 + "20240315\r\n" + cyrillicTo18 +
                        "20241231\r\n");
}

TEST(TreasuryOrderFile, TreasuryKindFromTheFirstThreeBytes) {
    const std::pair<const char*, std::optional<TreasuryKind>> cases[] = {
        {"TRZ", TreasuryKind::TRZ}, {"FZM", TreasuryKind::FZM}, {"TRZX", TreasuryKind::TRZ},
        {"trz", std::nullopt},      {"", std::nullopt},         {"XYZ", std::nullopt},
    };
    // treasuryKind compares the first three bytes exactly. "TRZX" still counts as TRZ, while lower
    // case, unknown or empty text gives no kind.
    for (const auto& [kind, expected] : cases) {
        registers::CurrentPayer p;
        p.MVIDNATREZOR = kind;
        EXPECT_EQ(treasury::treasuryKind(p), expected) << kind;
    }
}

TEST(TreasuryOrderFile, ProposedNameTakesTheFirstFreeDigitOfTheSubmissionDay) {
    struct Case {
        const char* what;
        std::vector<std::string> existing;
        std::optional<char> digit;
    };
    // These are the names the day 20240305 gets for digits 1 to 9, which fill every digit a
    // proposal could take.
    std::vector<std::string> allNine;
    for (char d = '1'; d <= '9'; ++d) allNine.push_back(std::string("N050324") + d + ".ABC");
    const Case cases[] = {
        {"empty folder", {}, '1'},
        {"the day's first file exists", {"N0503241.ABC"}, '2'},
        {"a gap is filled first", {"N0503241.ABC", "N0503243.ABC"}, '2'},
        {"other days, institutions and names do not count",
         {"N0603241.ABC", "N0503241.XYZ", "N0503241.abc", "x"},
         '1'},
        {"all nine taken", allNine, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name is "N", the day as DDMMYY ("20240305" gives "050324"), the first digit from 1
        // to 9 not already used, a dot and the abbreviation. Names are compared exactly, so
        // another day, another abbreviation or a lower-case extension leaves a digit free.
        const auto proposal = treasury::proposedName("20240305", "ABC", c.existing);
        ASSERT_EQ(proposal.has_value(), c.digit.has_value());
        if (!proposal) continue;
        EXPECT_EQ(proposal->batchDigit, *c.digit);
        EXPECT_EQ(proposal->name, std::string("N050324") + *c.digit + ".ABC");
    }
}

// refusal returns a message only for a fault in the batch. An empty batch and a row of exactly
// maxFileCents pass here.
TEST(TreasuryOrderFile, RefusalsBeforeTheDialog) {
    struct Case {
        const char* what;
        std::function<void(treasury::TreasuryFileInput&)> change;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"a sound batch", [](auto&) {}, std::nullopt},
        {"an empty batch", [](auto& in) { in.AGFAJL.clear(); }, std::nullopt},
        {"the largest amount",
         [](auto& in) {
             in.AGFAJL = {treasury_fixture::latinRow()};
             in.AGFAJL[0].amount = treasury::maxFileCents;
         },
         std::nullopt},
        {"unknown treasury kind", [](auto& in) { in.payer.MVIDNATREZOR = "ABC"; }, vocab::CPORNESEZNAETREZOROT},
        {"no treasury kind", [](auto& in) { in.payer.MVIDNATREZOR = ""; }, vocab::CPORNESEZNAETREZOROT},
        {"abbreviation leading into a folder", [](auto& in) { in.payer.MKRATENKAINSTITUCIJA = "A/B"; },
         vocab::CPORNEISPRAVNOIMENAFAJL},
        {"negative amount names its stored order",
         [](auto& in) {
             // A negative amount is reported with the stored order's label.
             in.AGFAJL[1].amount = -1;
             in.AGFAJL[1].set(RowValue::label, "32 (92) Јованка");
         },
         vocab::CPORNEGATIVENIZNOSNALOG + "32 (92) Јованка"},
        {"amount beyond 15 digits of a row no order stands behind: its sequence, form and recipient",
         [](auto& in) { in.AGFAJL[0].amount = treasury::maxFileCents + 1; },
         vocab::CPORPREGOLEMIZNOSNALOG + "000001 (60) Kniznica Grigor Prlicev"},
        {"total beyond 15 digits",
         [](auto& in) { in.AGFAJL[0].amount = in.AGFAJL[1].amount = treasury::maxFileCents / 2 + 1; },
         vocab::CPORPREGOLEMVKUPENIZNOS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        treasury::TreasuryFileInput input = batch("TRZ");
        // Each case changes a fresh copy of the two-row fixture batch, so no case sees another's
        // changes.
        c.change(input);
        EXPECT_EQ(treasury::refusal(input), c.message);
    }
}

// The batch's total, which the header, the order specification and the overview's
// question carry: a sum past 64 bits stays beyond any file, never wraps.
TEST(TreasuryOrderFile, TheTotalOfRowsPastSixtyFourBitsStaysBeyondAnyFile) {
    treasury::TreasuryFileInput input = batch("TRZ");
    const treasury::TreasuryOrderRow row = input.AGFAJL[0];
    input.AGFAJL.assign(3, row);
    for (auto& r : input.AGFAJL) r.amount = 1'000;
    // A small sum is exact: 3 × 1000 = 3000.
    EXPECT_EQ(input.NUKIZNOS(), 3'000);
    // Ten thousand orders just under 10^13 denars each, as a foreign database may hold.
    input.AGFAJL.assign(10'000, row);
    for (auto& r : input.AGFAJL) r.amount = 999'999'999'999'999;
    // 10,000 × 999,999,999,999,999 = 9,999,999,999,999,990,000, which is above the int64 maximum
    // of 9,223,372,036,854,775,807. NUKIZNOS holds the total at that maximum instead of letting it
    // wrap to a negative value.
    EXPECT_EQ(input.NUKIZNOS(), std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(input.NUKIZNOS(), treasury::maxFileCents);
    EXPECT_EQ(treasury::refusal(input), vocab::CPORPREGOLEMVKUPENIZNOS);
}

// A row's ends count its texts in two bytes: a text that would take them
// further is cut at a whole letter, and every other value stays where it was.
TEST(TreasuryOrderFile, ARowsTextsStopAtItsLimitCutAtAWholeLetter) {
    const treasury::TreasuryOrderRow before = treasury_fixture::cyrillicRow();
    treasury::TreasuryOrderRow row = before;
    std::string label;
    while (label.size() <= treasury::TreasuryOrderRow::maxBytes) label += "Ж";
    row.set(RowValue::label, label);
    std::size_t others = 0;
    // The loop covers every value but the last, checking that setting the label moved none of
    // them.
    for (std::size_t v = 0; v + 1 < treasury::ROWVALUES; ++v) {
        EXPECT_EQ(row[RowValue(v)], before[RowValue(v)]) << "value " << v;
        others += before[RowValue(v)].size();
    }
    // The room left is maxBytes minus the bytes of all other values. Cutting to an even count
    // keeps whole two-byte letters: a room of 101 keeps 100 bytes, which is 50 letters.
    const std::size_t room = treasury::TreasuryOrderRow::maxBytes - others;
    EXPECT_EQ(row[RowValue::label], label.substr(0, room - room % 2));
    // The label has no place in the detail record, so its cut leaves the record unchanged.
    EXPECT_EQ(treasury::detailRecord(row, TreasuryKind::TRZ, Mode::N),
              treasury::detailRecord(before, TreasuryKind::TRZ, Mode::N));
    // The room comes back with a shorter text.
    row.set(RowValue::label, "3 (92) Јованка");
    // Shortening the label frees room, so a 200-byte purpose now fits whole and the closing value
    // stays as it was.
    row.set(RowValue::purpose, label.substr(0, 200));
    EXPECT_EQ(row[RowValue::label], "3 (92) Јованка");
    EXPECT_EQ(row[RowValue::purpose], label.substr(0, 200));
    EXPECT_EQ(row[RowValue::closing], "20241231");
}

// Six digits count the rows and number them: a seventh would shift every record.
TEST(TreasuryOrderFile, ABatchOfAMillionRowsIsRefused) {
    // Six digits count and number the rows, so 999999 is the most accepted. The message names the
    // limit and the batch's row count.
    EXPECT_EQ(treasury::batchSizeRefusal(0), std::nullopt);
    EXPECT_EQ(treasury::batchSizeRefusal(999'999), std::nullopt);
    EXPECT_EQ(treasury::batchSizeRefusal(1'000'000), "Фајлот за трезор собира најмногу 999999 налози! Налози во пратката: 1000000");
    EXPECT_EQ(treasury::batchSizeRefusal(2'400'000), "Фајлот за трезор собира најмногу 999999 налози! Налози во пратката: 2400000");
    // The driver's smaller files are refused by their own limit, named; none is larger than six digits count.
    treasury::setFileRowLimit(9);
    EXPECT_EQ(treasury::batchSizeRefusal(9), std::nullopt);
    EXPECT_EQ(treasury::batchSizeRefusal(10), "Фајлот за трезор собира најмногу 9 налози! Налози во пратката: 10");
    // A limit above maxFileRows is held at maxFileRows. This also leaves the shared limit back at
    // six digits for later tests.
    treasury::setFileRowLimit(5'000'000);
    EXPECT_EQ(treasury::fileRowLimit(), treasury::maxFileRows);
    EXPECT_EQ(treasury::batchSizeRefusal(1'000'000), "Фајлот за трезор собира најмногу 999999 налози! Налози во пратката: 1000000");
}

}  // namespace
