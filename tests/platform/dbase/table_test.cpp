// dBase tables read back as written by shapelib: fields, records with their
// deleted flag, bytes as stored, dates; damaged files refused; no file left open.
#include "platform/dbase/table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/dbf_fixture.h"
#include "support/temp_folder.h"

namespace {

using testing_support::DbfRecord;
using testing_support::writeDbf;

// Counts this process's open descriptors by listing /proc/self/fd. The listing's own descriptor is
// included, but it cancels out because every comparison is against a count taken the same way.
std::size_t openFiles() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// Before each test, writes a three-field, three-record table whose second record is marked
// deleted.
class DbaseTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The third name holds two non-ASCII bytes, so its byte length, not its character count,
        // must fit the width of 6. The dates are valid, blank and all zeros.
        ASSERT_TRUE(writeDbf(path, {{"NAME", 'C', 6}, {"BORN", 'D', 8}, {"Code", 'C', 2}},
                             {{{"Ana", "20260101", "7"}},
                              {{" Bo b", "", "AB"}, true},
                              {{"L\xC3\xB6we", "00000000", "9"}}}));
        // Taken after the file is written, so any descriptor that open() leaves behind shows
        // against this baseline.
        before = openFiles();
    }

    testing_support::TempFolder folder;
    // Declared after folder because members are built in declaration order, and folder must exist
    // before file() is called on it.
    const std::string path = folder.file("t.dbf");
    std::size_t before = 0;
};

TEST_F(DbaseTable, FieldsAndRecordsAsStored) {
    {
        const auto opened = dbase::Table::open(path);
        ASSERT_TRUE(opened.ok()) << opened.failure().message();
        const dbase::Table* table = &opened.value();
        ASSERT_EQ(table->fields().size(), 3u);
        EXPECT_EQ(table->fields()[0].name, "NAME");
        EXPECT_EQ(table->fields()[0].type, 'C');
        EXPECT_EQ(table->fields()[0].width, 6);
        EXPECT_EQ(table->fields()[1].type, 'D');
        EXPECT_EQ(table->fields()[1].width, 8);
        // Field lookup ignores case: "born" finds BORN and "CODE" finds Code. A prefix such as
        // "NAM" does not match and gives -1.
        EXPECT_EQ(table->fieldIndex("born"), 1);
        EXPECT_EQ(table->fieldIndex("CODE"), 2);
        EXPECT_EQ(table->fieldIndex("NAM"), -1);
        ASSERT_EQ(table->recordCount(), 3);

        // Values come back padded with blanks to their field width: "Ana" in width 6 is "Ana   ",
        // an empty date is 8 blanks, and "7" in width 2 is "7 ".
        const struct {
            bool deleted;
            std::vector<std::string> values;
        } expected[] = {
            {false, {"Ana   ", "20260101", "7 "}},
            {true, {" Bo b ", "        ", "AB"}},
            {false, {"L\xC3\xB6we ", "00000000", "9 "}},
        };
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto record = table->read(i);
            ASSERT_TRUE(record.ok()) << record.failure().message();
            EXPECT_EQ(record.value().deleted, expected[i].deleted);
            EXPECT_EQ(record.value().values, expected[i].values);
        }
        // Reading at index 3, one past the last record, fails with the same message as reading
        // from an empty table.
        EXPECT_EQ(table->read(3).failure().message(), "записот не може да се прочита");
        // The open table holds its file open until it is destroyed, and the scope's end checks
        // that it is then closed.
        EXPECT_GT(openFiles(), before);
    }
    EXPECT_EQ(openFiles(), before);
}

// A file whose extension is "Dbf" in mixed case still opens.
TEST_F(DbaseTable, NameInAnyCase) {
    const std::string upper = folder.file("RADNIK.Dbf");
    std::filesystem::rename(path, upper);
    const auto table = dbase::Table::open(upper);
    ASSERT_TRUE(table.ok()) << table.failure().message();
    EXPECT_EQ(table.value().recordCount(), 3);
}

// A default-built table has nothing in it, and reading any record fails.
TEST(DbaseNoTable, HasNoFieldsAndNoRecords) {
    const dbase::Table none;
    EXPECT_TRUE(none.fields().empty());
    EXPECT_EQ(none.recordCount(), 0);
    EXPECT_EQ(none.read(0).failure().message(), "записот не може да се прочита");
}

TEST_F(DbaseTable, DamagedFilesAreRefusedAndClosed) {
    // The undamaged file, kept so that each damaged variant starts from it.
    const auto bytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const auto rewrite = [&](const std::string& content) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    };

    const auto refusal = [&] { return dbase::Table::open(path).failure().message(); };
    rewrite("");
    EXPECT_EQ(refusal(), "заглавјето не е на dBase табела");
    rewrite("not a table at all, only text that goes on for a while beyond the header size");
    EXPECT_EQ(refusal(), "заглавјето не е на dBase табела");
    // A missing file is refused with the system's reason text, and no descriptor stays open after
    // any of these refusals.
    EXPECT_EQ(dbase::Table::open(folder.file("none.dbf")).failure().message(), "No such file or directory");
    EXPECT_EQ(openFiles(), before);

    // Cut in the last record: the header counts a record the file does not hold.
    rewrite(bytes.substr(0, bytes.size() - 8));
    EXPECT_EQ(refusal(), "заглавјето брои повеќе записи отколку што има во датотеката");
    EXPECT_EQ(openFiles(), before);

    // A record whose flag byte is neither blank nor '*'.
    std::string flagged = bytes;
    // The header length is a 16-bit value, low byte first, at bytes 8 and 9. The first record's
    // deleted-flag byte sits right at that offset.
    const std::size_t headerLength = static_cast<unsigned char>(bytes[8]) + 256u * static_cast<unsigned char>(bytes[9]);
    flagged[headerLength] = 'x';
    rewrite(flagged);
    // The table still opens because the flag is checked only when a record is read; the next
    // record still reads.
    const auto table = dbase::Table::open(path);
    ASSERT_TRUE(table.ok()) << table.failure().message();
    EXPECT_EQ(table.value().read(0).failure().message(), "ознаката за избришан запис е оштетена");
    EXPECT_TRUE(table.value().read(1).ok());
}

TEST_F(DbaseTable, RecordCountMustFitTheFileSize) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(bytes.substr(4, 4), std::string("\x03\0\0\0", 4));
    // The header's count (bytes 4 to 7, lowest first) and the bytes after the
    // records: anything but 3 records read whole is refused, never read as fewer.
    const std::string fewer = "во датотеката има записи што заглавјето не ги брои",
                      more = "заглавјето брои повеќе записи отколку што има во датотеката",
                      broken = "бројот на записи во заглавјето е оштетен";
    // The count is 32 bits, low byte first. A count with the top bit set is refused as damaged,
    // while 0x7FFFFFFF is just too many records. A record is 1 flag byte plus 6+8+2 field bytes,
    // 17 in all, so the tail of a blank and 16 'z' is exactly one extra record.
    const struct {
        const char* what;
        std::string count;
        std::string tail;     // replaces the end-of-file byte
        std::string refusal;  // empty when the table opens
    } cases[] = {
        {"as written", std::string("\x03\0\0\0", 4), "\x1A", ""},
        {"without the end-of-file byte", std::string("\x03\0\0\0", 4), "", ""},
        {"0 while records follow", std::string("\0\0\0\0", 4), "\x1A", fewer},
        {"top bit only", std::string("\0\0\0\x80", 4), "\x1A", broken},
        {"one less", std::string("\x02\0\0\0", 4), "\x1A", fewer},
        {"one more", std::string("\x04\0\0\0", 4), "\x1A", more},
        {"3 with the top bit", std::string("\x03\0\0\x80", 4), "\x1A", broken},
        {"largest", std::string("\xFF\xFF\xFF\x7F", 4), "\x1A", more},
        {"all bits", std::string("\xFF\xFF\xFF\xFF", 4), "\x1A", broken},
        {"a whole record more in the file", std::string("\x03\0\0\0", 4),
         " " + std::string(16, 'z') + "\x1A", fewer},
    };
    // The written file ends with the 0x1A end-of-file byte, which each case's tail replaces.
    ASSERT_EQ(bytes.back(), '\x1A');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = bytes.substr(0, bytes.size() - 1) + c.tail;
        damaged.replace(4, 4, c.count);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        const auto table = dbase::Table::open(path);
        EXPECT_EQ(table.failure().message(), c.refusal);
        EXPECT_EQ(table.ok(), c.refusal.empty());
        // A refused table still gives a value, and it holds 0 records.
        EXPECT_EQ(table.value().recordCount(), table.ok() ? 3 : 0);
    }
    EXPECT_EQ(openFiles(), before);
}

// Valid YYYYMMDD dates come back unchanged, and blank or all-zero dates come back empty. An
// impossible day (29 February 2025), month 13, a short date or one with dashes gives no value.
TEST(DbaseDate, StoredDates) {
    const struct {
        const char* stored;
        std::optional<std::string> text;
    } cases[] = {
        {"20260702", "20260702"}, {"20240229", "20240229"}, {"        ", ""},        {"00000000", ""},
        {"20250229", std::nullopt}, {"20261301", std::nullopt}, {"2026070 ", std::nullopt}, {"2026-7-2", std::nullopt},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(dbase::dateText(c.stored), c.text) << c.stored;
}

}  // namespace
