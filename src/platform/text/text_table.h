#pragma once
// A table of text cells. Each row is one record, its cells' end offsets and
// then their text, and the records lie back to back in large blocks: 100,000
// rows of a few dozen columns cost little more than their text and take no heap
// block each. Rows read one after another are read from neighbouring memory; a
// reorder moves only the rows' places, and walks through the rows then fetch
// their records ahead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ui {

class TextTable {
public:
    TextTable() = default;
    explicit TextTable(std::size_t columns) : columns_(columns) {}
    TextTable(const TextTable& other);
    TextTable& operator=(const TextTable& other);
    TextTable(TextTable&& other) noexcept;
    TextTable& operator=(TextTable&& other) noexcept;

    std::size_t rows() const { return rows_.size(); }
    std::size_t columns() const { return columns_; }
    bool empty() const { return rows_.empty(); }

    // Cells beyond `columns` are dropped; missing cells are empty.
    template <class Cells>
    void appendRow(const Cells& cells) {
        beginRow();
        std::size_t c = 0;
        for (const auto& cell : cells) {
            if (c++ == columns_) break;
            appendCell(std::string_view(cell));
        }
        endRow();
    }
    void appendRow(std::initializer_list<std::string_view> cells) {
        appendRow<std::initializer_list<std::string_view>>(cells);
    }

    // Row building cell by cell, for producers that have no container at hand.
    void beginRow();
    void appendCell(std::string_view cell);
    void endRow();

    // A cell or row outside the table is a program fault (fault.h) named
    // where it was read or written: a wrong index never reads as an empty cell.
    std::string_view cell(std::size_t row, std::size_t column,
                          const std::source_location& where = std::source_location::current()) const;
    // All cells of a row, concatenated.
    std::string_view rowText(std::size_t row, const std::source_location& where = std::source_location::current()) const;
    // Where each cell of a row ends in its rowText, for walking a row at once.
    std::span<const std::uint32_t> rowEnds(std::size_t row, const std::source_location& where = std::source_location::current()) const;
    // Calls visit(row, cell) for the cells of one column, row by row, until a
    // visit that returns bool returns false. After a reorder the records lie
    // anywhere: their words are fetched some rows ahead.
    template <class Visit>
    void forEachCell(std::size_t column, Visit visit, const std::source_location& where = std::source_location::current()) const;
    // Calls visit(row) for every row in order, until a visit that returns bool
    // returns false, each row's record fetched some rows ahead: for walks
    // through whole rows, which need not have their records laid in row order.
    template <class Visit>
    void forEachRow(Visit visit) const;
    // One column's cells upper-cased (utf8::upper), in row order, back to
    // back: for scans of a column that come again while the rows stay as they
    // are (the search strip's, a key at a time), which then read neighbouring
    // memory wherever the records lie and upper-case nothing. Made when first
    // asked for after a change, and kept for the table's last column asked
    // for. An upper case may be longer or shorter than its cell: `ends` count
    // the bytes of the copy.
    struct ColumnText {
        std::string text;
        std::vector<std::size_t> ends;  // where each row's cell ends in text
        std::string_view cell(std::size_t row) const {
            const std::size_t begin = row == 0 ? 0 : ends[row - 1];
            return std::string_view(text).substr(begin, ends[row] - begin);
        }
    };
    const ColumnText& upperColumnText(std::size_t column) const;
    std::string at(std::size_t row, std::size_t column,
                   const std::source_location& where = std::source_location::current()) const {
        return std::string(cell(row, column, where));
    }
    std::vector<std::string> row(std::size_t row, const std::source_location& where = std::source_location::current()) const;
    void setCell(std::size_t row, std::size_t column, std::string_view value, const std::source_location& where = std::source_location::current());
    void removeRow(std::size_t row);
    void clear();
    void reserve(std::size_t rows) { rows_.reserve(rows); }

    // Puts row order[i] at position i. `order` may repeat or drop rows. A
    // reorder of every row moves only the rows' places, not their records.
    void reorder(const std::vector<std::size_t>& order, const std::source_location& where = std::source_location::current());
    // Writes the records afresh in row order when a reorder left them
    // scattered; the old blocks are given back as the new ones fill. The
    // table does this itself when its garbage outgrows its text; the tests
    // call it to reach that rewrite directly.
    void layInRowOrder();

    // Rewrites every row, cell by cell: `shape(column, cell, out)` appends the
    // cell's new text to `out`. The blocks already read are given back as the
    // rewrite goes on, so the old and the new text are never held whole at once.
    template <class Shape>
    void reshapeRows(Shape shape);

    // Raw text size of all cells: for memory measurements.
    std::size_t textBytes() const;

    // Changes with every change of the rows' texts or order (not with where
    // their records lie; a row built cell by cell is one change); no two
    // tables share one.
    std::uint64_t version() const { return version_; }

private:
    using Word = std::uint32_t;
    // A block of records; `used` words of it are written.
    struct Block {
        std::unique_ptr<Word[]> words;
        std::size_t size = 0, used = 0;
        bool holds(const Word* record) const {
            return std::less_equal<const Word*>()(words.get(), record) && std::less<const Word*>()(record, words.get() + used);
        }
    };
    // The blocks of a table being rewritten, released as its rows are read.
    class Rewrite {
    public:
        explicit Rewrite(TextTable& table);
        ~Rewrite();
        Rewrite(const Rewrite&) = delete;
        Rewrite& operator=(const Rewrite&) = delete;
        // `record` of the old blocks is being read: the blocks before it are done.
        void reading(const Word* record);

    private:
        TextTable& table_;
        std::vector<Block> old_;
        std::size_t next_ = 0;
        bool inOrder_;
    };

    // Calls visit(args...): false when a visit that returns bool says to stop.
    template <class Visit, class... Args>
    static bool goesOn(Visit& visit, Args... args);
    static std::size_t wordsFor(std::size_t columns, std::size_t bytes) { return columns + (bytes + 3) / 4; }
    const char* textOf(const Word* record) const { return reinterpret_cast<const char*>(record + columns_); }
    std::uint32_t lengthOf(const Word* record) const { return columns_ == 0 ? 0 : record[columns_ - 1]; }
    std::size_t recordWords(const Word* record) const { return wordsFor(columns_, lengthOf(record)); }
    [[noreturn]] [[gnu::cold]] void outside(std::size_t row, std::size_t column, const std::source_location& where) const;
    void checkRow(std::size_t row, const std::source_location& where) const;
    // Room for `words` more words at the end of the last block; the record being
    // built (from `keep`, to the end of the last block) moves along when a new
    // block is needed. Returns the record's new place.
    Word* room(std::size_t words, Word* keep = nullptr);
    // A copy of a record of `words` words, at the end.
    Word* copy(const Word* record, std::size_t words);
    // A new record of the given ends and text, at the end.
    Word* place(std::span<const Word> ends, std::string_view text);
    void compactWhenWasteful();
    // Whether `order` names every row once.
    bool isPermutation(const std::vector<std::size_t>& order) const;
    // Writes the records afresh in row order, without what edits left behind.
    void rewriteInOrder();
    // The same for records a reorder scattered: they go, block after block, to
    // the part of the rows they belong to, and each part is then laid in row
    // order, so that every block is given back once read.
    void rewriteScattered();
    void changed();

    std::size_t columns_ = 0;
    std::vector<Block> blocks_;
    std::vector<Word*> rows_;      // each row's record
    std::size_t liveWords_ = 0;    // words of the rows' records
    std::size_t garbage_ = 0;      // words of records that no row uses
    bool inOrder_ = true;          // the records lie in row order through the blocks
    std::size_t pendingCells_ = 0;
    std::uint64_t version_ = newVersion();
    static std::uint64_t newVersion();
    // upperColumnText's copy, of the column and version it was made for.
    struct ColumnCopy {
        std::size_t column = 0;
        std::uint64_t version = 0;
        ColumnText cells;
    };
    mutable std::unique_ptr<ColumnCopy> columnCopy_;
};

template <class Visit, class... Args>
bool TextTable::goesOn(Visit& visit, Args... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<Visit&, Args...>, bool>) {
        return visit(args...);
    } else {
        visit(args...);
        return true;
    }
}

template <class Visit>
void TextTable::forEachCell(std::size_t column, Visit visit, const std::source_location& where) const {
    constexpr std::size_t ahead = 8;
    const std::size_t count = rows();
    for (std::size_t r = 0; r < count; ++r) {
        if (r + 2 * ahead < count) __builtin_prefetch(rows_[r + 2 * ahead] + column);
        if (r + ahead < count) __builtin_prefetch(cell(r + ahead, column, where).data());
        if (!goesOn(visit, r, cell(r, column, where))) return;
    }
}

// Each record's first words (its ends) are asked for two steps ahead; one step
// ahead, with its length known by then, the whole record.
template <class Visit>
void TextTable::forEachRow(Visit visit) const {
    constexpr std::size_t ahead = 8, line = 64;
    const std::size_t n = rows();
    for (std::size_t r = 0; r < n; ++r) {
        if (r + 2 * ahead < n && columns_ > 0) {
            __builtin_prefetch(rows_[r + 2 * ahead]);
            __builtin_prefetch(rows_[r + 2 * ahead] + columns_ - 1);
        }
        if (r + ahead < n) {
            const Word* record = rows_[r + ahead];
            const char* const end = textOf(record) + lengthOf(record);
            for (const char* at = reinterpret_cast<const char*>(record); at < end; at += line) __builtin_prefetch(at);
        }
        if (!goesOn(visit, r)) return;
    }
}

template <class Shape>
void TextTable::reshapeRows(Shape shape) {
    changed();
    Rewrite rewrite(*this);
    std::string text;
    std::vector<Word> ends(columns_);
    for (Word*& record : rows_) {
        rewrite.reading(record);
        const char* old = textOf(record);
        text.clear();
        Word begin = 0;
        for (std::size_t c = 0; c < columns_; ++c) {
            shape(c, std::string_view(old + begin, record[c] - begin), text);
            begin = record[c];
            ends[c] = static_cast<Word>(text.size());
        }
        record = place(ends, text);
    }
}

}  // namespace ui
