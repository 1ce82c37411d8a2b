/*
 * Stores a table of text cells as one record per row: the row's cumulative cell end offsets, then
 * its text, with the records packed into blocks that room() hands out at the end of the last
 * block. rows_ holds a pointer to each record. An edit either rewrites a record in place or
 * appends a new one, and the words it leaves behind are counted as garbage_. compactWhenWasteful()
 * rewrites all records once the garbage is both large and outweighs the live words. reorder of a
 * permutation moves only pointers, so inOrder_ tracks whether the records still lie in row order;
 * that decides which rewrite runs. Every change takes a fresh version from a shared counter, and
 * upperColumnText uses it to rebuild its cached column copy.
 */
#include "platform/text/text_table.h"

#include "platform/fault/fault.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <utility>

namespace ui {

namespace {

// Blocks double from small ones, for the many small tables, up to 1 MB.
constexpr std::size_t firstBlockWords = 256, blockWords = 256 * 1024;
// Edits and removals leave their old records behind until they outweigh the rows.
constexpr std::size_t tolerableGarbage = 16 * 1024;
// Scattered records are laid afresh through this many parts of the rows, each
// held twice for a while: a part's worth more than the table, not the table.
constexpr std::size_t scatteredParts = 8;

// memmove that takes a null pointer for no bytes.
void moveBytes(void* to, const void* from, std::size_t n) {
    if (n > 0) std::memmove(to, from, n);
}

}  // namespace

// A single counter serves every table in the process, so no two versions are ever equal. Relaxed
// order is enough because only uniqueness matters.
std::uint64_t TextTable::newVersion() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TextTable::changed() { version_ = newVersion(); }

// Copies the records in row order into fresh blocks, so the copy has no garbage. It gets its own
// version from the member initializer.
TextTable::TextTable(const TextTable& other) : columns_(other.columns_) {
    rows_.reserve(other.rows());
    for (const Word* record : other.rows_) rows_.push_back(copy(record, other.recordWords(record)));
}

TextTable::TextTable(TextTable&& other) noexcept { *this = std::move(other); }

// The records stay where they are; the table left behind is empty.
TextTable& TextTable::operator=(TextTable&& other) noexcept {
    if (this == &other) return *this;
    // Both tables change: `other` loses its rows, so its cached column copy must not match any
    // more.
    changed();
    other.changed();
    columns_ = other.columns_;
    blocks_ = std::exchange(other.blocks_, {});
    rows_ = std::exchange(other.rows_, {});
    liveWords_ = std::exchange(other.liveWords_, 0);
    garbage_ = std::exchange(other.garbage_, 0);
    inOrder_ = std::exchange(other.inOrder_, true);
    pendingCells_ = other.pendingCells_;
    columnCopy_.reset();
    other.columnCopy_.reset();
    return *this;
}

TextTable& TextTable::operator=(const TextTable& other) {
    if (this != &other) *this = TextTable(other);
    return *this;
}

// Example with keep: the last block has size 256, and the record being built takes its last 6
// words and needs 10 more. The new block gets max(min(512, blockWords), 2*16) = 512 words. The 6
// words are copied to it, the old block's used drops by 6, and the result points just past them.
// Callers advance used themselves.
TextTable::Word* TextTable::room(std::size_t words, Word* keep) {
    if (blocks_.empty() && words == 0) return nullptr;  // rows without columns
    if (!blocks_.empty() && blocks_.back().size - blocks_.back().used >= words) return blocks_.back().words.get() + blocks_.back().used;
    Block* last = blocks_.empty() ? nullptr : &blocks_.back();
    const std::size_t kept = keep ? static_cast<std::size_t>(last->words.get() + last->used - keep) : 0;
    Block block;
    block.size = std::max(last ? std::min(2 * last->size, blockWords) : firstBlockWords, 2 * (kept + words));
    block.words.reset(new Word[block.size]);
    std::copy_n(keep, kept, block.words.get());
    block.used = kept;
    if (keep) last->used -= kept;
    blocks_.push_back(std::move(block));
    return blocks_.back().words.get() + kept;
}

TextTable::Word* TextTable::copy(const Word* record, std::size_t words) {
    Word* to = room(words);
    if (words > 0) {
        std::copy_n(record, words, to);
        blocks_.back().used += words;
    }
    liveWords_ += words;
    return to;
}

// A row built cell by cell is one change, from its beginning.
void TextTable::beginRow() {
    changed();
    Word* record = room(columns_);
    if (columns_ > 0) blocks_.back().used += columns_;
    rows_.push_back(record);
    pendingCells_ = 0;
}

void TextTable::appendCell(std::string_view cell) {
    // Cells beyond columns_ are ignored. After endRow pendingCells_ equals columns_, so appendCell
    // without a new beginRow does nothing.
    if (pendingCells_ == columns_) return;
    Word* record = rows_.back();
    const std::size_t length = pendingCells_ == 0 ? 0 : record[pendingCells_ - 1];
    const std::size_t newWords = wordsFor(columns_, length + cell.size());
    Block& block = blocks_.back();
    // Words from the record's start to the end of the last block: the record so far, since it is
    // the last thing there.
    const std::size_t haveWords = static_cast<std::size_t>(block.words.get() + block.used - record);
    if (newWords > haveWords) {
        // room returns the place just past the record's current words, in the same block or a new
        // one; subtracting haveWords gives the record's start either way.
        record = room(newWords - haveWords, record) - haveWords;
        rows_.back() = record;
        blocks_.back().used = static_cast<std::size_t>(record - blocks_.back().words.get()) + newWords;
    }
    moveBytes(reinterpret_cast<char*>(record + columns_) + length, cell.data(), cell.size());
    record[pendingCells_++] = static_cast<Word>(length + cell.size());
}

void TextTable::endRow() {
    Word* record = rows_.back();
    // Unfilled cells end where the last filled one ends, so they read as empty. The record counts
    // as live only once it is complete.
    const Word end = pendingCells_ == 0 ? 0 : record[pendingCells_ - 1];
    for (; pendingCells_ < columns_; ++pendingCells_) record[pendingCells_] = end;
    liveWords_ += recordWords(record);
}

void TextTable::outside(std::size_t row, std::size_t column, const std::source_location& where) const {
    fault::raise("row " + std::to_string(row) + ", column " + std::to_string(column) + " outside a table of " +
                     std::to_string(rows()) + " rows and " + std::to_string(columns_) + " columns",
                 where);
}

void TextTable::checkRow(std::size_t row, const std::source_location& where) const {
    if (row >= rows()) [[unlikely]]
        fault::raise("row " + std::to_string(row) + " outside a table of " + std::to_string(rows()) + " rows", where);
}

std::string_view TextTable::cell(std::size_t row, std::size_t column, const std::source_location& where) const {
    if (row >= rows() || column >= columns_) [[unlikely]]
        outside(row, column, where);
    const Word* record = rows_[row];
    // Ends are cumulative. Example: cells "ab", "" and "cde" give ends 2, 2, 5, so cell 2 is text
    // bytes [2, 5).
    const Word begin = column == 0 ? 0 : record[column - 1];
    return {textOf(record) + begin, record[column] - begin};
}

const TextTable::ColumnText& TextTable::upperColumnText(std::size_t column) const {
    // The cache is rebuilt in place whenever another column is asked for or the table has changed.
    // A reference from an earlier call then sees the new contents.
    if (!columnCopy_ || columnCopy_->column != column || columnCopy_->version != version_) {
        if (!columnCopy_) columnCopy_ = std::make_unique<ColumnCopy>();
        ColumnCopy& copy = *columnCopy_;
        copy.column = column;
        copy.version = version_;
        copy.cells.text.clear();
        copy.cells.ends.clear();
        copy.cells.ends.reserve(rows());
        forEachCell(column, [&](std::size_t, std::string_view cell) {
            utf8::appendUpper(copy.cells.text, cell);
            copy.cells.ends.push_back(copy.cells.text.size());
        });
    }
    return columnCopy_->cells;
}

std::string_view TextTable::rowText(std::size_t row, const std::source_location& where) const {
    checkRow(row, where);
    return {textOf(rows_[row]), lengthOf(rows_[row])};
}

std::span<const std::uint32_t> TextTable::rowEnds(std::size_t row, const std::source_location& where) const {
    checkRow(row, where);
    return {rows_[row], columns_};
}

std::vector<std::string> TextTable::row(std::size_t r, const std::source_location& where) const {
    checkRow(r, where);
    std::vector<std::string> cells;
    cells.reserve(columns_);
    for (std::size_t c = 0; c < columns_; ++c) cells.emplace_back(cell(r, c, where));
    return cells;
}

TextTable::Word* TextTable::place(std::span<const Word> ends, std::string_view text) {
    const std::size_t words = wordsFor(columns_, text.size());
    Word* record = room(words);
    // Zero words only when there are no columns and no text; nothing is written then.
    if (words == 0) return record;
    blocks_.back().used += words;
    std::copy(ends.begin(), ends.end(), record);
    moveBytes(record + columns_, text.data(), text.size());
    liveWords_ += words;
    return record;
}

void TextTable::setCell(std::size_t r, std::size_t column, std::string_view value,
                        const std::source_location& where) {
    if (r >= rows() || column >= columns_) [[unlikely]]
        outside(r, column, where);
    changed();
    Word* record = rows_[r];
    const std::size_t length = lengthOf(record), words = recordWords(record);
    const Word begin = column == 0 ? 0 : record[column - 1];
    const Word oldLength = record[column] - begin;
    const std::size_t newLength = length - oldLength + value.size();
    const auto delta = static_cast<std::int64_t>(value.size()) - oldLength;
    // Example: 3 columns and 10 bytes take 3 + 3 = 6 words. Shrinking a 4-byte cell to 2 bytes
    // gives 8 bytes, or 5 words; that fits, and the spare word counts as garbage.
    if (const std::size_t newWords = wordsFor(columns_, newLength); newWords <= words) {
        // The record's own words still hold it: the rest of the row moves up or
        // down, after the value is safe from that when it is text of this row.
        const std::string_view row(reinterpret_cast<const char*>(record), words * sizeof(Word));
        // `value` may be a view into this very record, for example from cell(). The shift below
        // would overwrite it, so it is copied first. std::less gives a total order even for
        // unrelated pointers.
        const bool ofThisRow = !value.empty() && std::less_equal<const char*>()(row.data(), value.data()) &&
                               std::less<const char*>()(value.data(), row.data() + row.size());
        const std::string kept = ofThisRow ? std::string(value) : std::string();
        if (ofThisRow) value = kept;
        char* text = reinterpret_cast<char*>(record + columns_);
        if (delta != 0) moveBytes(text + begin + value.size(), text + begin + oldLength, length - record[column]);
        moveBytes(text + begin, value.data(), value.size());
        // delta may be negative; the sum is taken in 64 bits and cut back to the 32-bit end, which
        // gives the right offset.
        for (std::size_t c = column; c < columns_; ++c) record[c] = static_cast<Word>(record[c] + delta);
        liveWords_ -= words - newWords;
        garbage_ += words - newWords;
        return;
    }
    // Grown beyond its words: the row gets a new record at the end, and the old
    // one becomes garbage (which `value` may point into: it stays until then).
    std::string text;
    text.reserve(newLength);
    const std::string_view old(textOf(record), length);
    text.append(old.substr(0, begin)).append(value).append(old.substr(begin + oldLength));
    std::vector<Word> ends(record, record + columns_);
    for (std::size_t c = column; c < columns_; ++c) ends[c] = static_cast<Word>(ends[c] + delta);
    rows_[r] = place(ends, text);
    liveWords_ -= words;
    garbage_ += words;
    // The new record lies after every other, so row order survives only when the edited row is the
    // last one.
    inOrder_ = inOrder_ && r + 1 == rows();
    compactWhenWasteful();
}

void TextTable::removeRow(std::size_t r) {
    // Unlike setCell, an index outside the table is silently ignored. Erasing a pointer keeps the
    // remaining records in ascending order.
    if (r >= rows()) return;
    changed();
    const std::size_t words = recordWords(rows_[r]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(r));
    liveWords_ -= words;
    garbage_ += words;
    compactWhenWasteful();
}

void TextTable::clear() {
    changed();
    blocks_.clear();
    rows_.clear();
    liveWords_ = garbage_ = 0;
    inOrder_ = true;
}

std::size_t TextTable::textBytes() const {
    std::size_t bytes = 0;
    for (const Word* record : rows_) bytes += lengthOf(record);
    return bytes;
}

void TextTable::compactWhenWasteful() {
    // Both limits must be passed. Example: 20,000 garbage words against 15,000 live triggers a
    // rewrite; 10,000 against 5,000 does not, being under tolerableGarbage.
    if (garbage_ > tolerableGarbage && garbage_ > liveWords_) rewriteInOrder();
}

// Takes the blocks away, so new records go to fresh blocks while the old ones remain readable
// through old_. Whatever reading() has not released is freed when the Rewrite is destroyed.
TextTable::Rewrite::Rewrite(TextTable& table) : table_(table), old_(std::move(table.blocks_)), inOrder_(table.inOrder_) {
    table.blocks_.clear();
    table.liveWords_ = table.garbage_ = 0;
    table.inOrder_ = true;
}

TextTable::Rewrite::~Rewrite() = default;

// This holds only when records ascend through the blocks in allocation order. Then every block
// before the one holding `record` is fully read and can be freed. Otherwise everything is kept
// until the end.
void TextTable::Rewrite::reading(const Word* record) {
    if (!inOrder_) return;
    while (next_ < old_.size() && !old_[next_].holds(record)) old_[next_++] = Block();
}

// Copying row by row while reading() frees the passed blocks keeps the old and new text from both
// being held whole.
void TextTable::rewriteInOrder() {
    if (!inOrder_) {
        rewriteScattered();
        return;
    }
    Rewrite rewrite(*this);
    for (Word*& record : rows_) {
        rewrite.reading(record);
        record = copy(record, recordWords(record));
    }
}

void TextTable::rewriteScattered() {
    std::vector<Block> old = std::exchange(blocks_, {});
    liveWords_ = garbage_ = 0;
    inOrder_ = true;
    if (old.empty()) return;  // rows without columns
    // The rows whose records each old block holds.
    std::vector<std::size_t> byAddress(old.size());
    for (std::size_t b = 0; b < old.size(); ++b) byAddress[b] = b;
    const auto start = [&](std::size_t b) { return static_cast<const Word*>(old[b].words.get()); };
    std::sort(byAddress.begin(), byAddress.end(),
              [&](std::size_t a, std::size_t b) { return std::less<const Word*>()(start(a), start(b)); });
    std::vector<std::uint32_t> blockOf(rows_.size());
    std::vector<std::size_t> firstOf(old.size() + 1);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const auto after = std::upper_bound(byAddress.begin(), byAddress.end(), rows_[r], [&](const Word* record, std::size_t b) {
            return std::less<const Word*>()(record, start(b));
        });
        blockOf[r] = static_cast<std::uint32_t>(*std::prev(after));
        // A counting sort: the counts per block are summed into start positions, and rowsOf then
        // lists rows grouped by their old block. The fill below advances firstOf[b] to the end of
        // block b's group, which the copy loop uses as its bound. Example: rows 0 to 2 in block 1
        // and row 3 in block 0 leave firstOf = [1, 4, 4] and rowsOf = [3, 0, 1, 2].
        ++firstOf[blockOf[r] + 1];
    }
    for (std::size_t b = 1; b < firstOf.size(); ++b) firstOf[b] += firstOf[b - 1];
    std::vector<std::uint32_t> rowsOf(rows_.size());
    for (std::size_t r = 0, b; r < rows_.size(); ++r) rowsOf[firstOf[b = blockOf[r]]++] = static_cast<std::uint32_t>(r);
    blockOf = {};
    // Each old block, once its records are copied to the part of the rows they
    // belong to, is given back; then each part, once laid in row order.
    const std::size_t rowsPerPart = (rows_.size() + scatteredParts - 1) / scatteredParts;
    std::vector<TextTable> parts(scatteredParts, TextTable(columns_));
    for (std::size_t b = 0, next = 0; b < old.size(); next = firstOf[b++]) {
        for (std::size_t i = next; i < firstOf[b]; ++i) {
            Word*& record = rows_[rowsOf[i]];
            record = parts[rowsOf[i] / rowsPerPart].copy(record, recordWords(record));
        }
        // Every record of this block now lives in some part, so the block is freed before the next
        // is read.
        old[b] = Block();
    }
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t r = p * rowsPerPart; r < std::min(rows_.size(), (p + 1) * rowsPerPart); ++r)
            rows_[r] = copy(rows_[r], recordWords(rows_[r]));
        // Move-assigning an empty table frees this part's blocks once its rows have been copied
        // out.
        parts[p] = TextTable();
    }
}

void TextTable::reorder(const std::vector<std::size_t>& order, const std::source_location& where) {
    // Every index is checked before anything changes, so a bad one faults with the table
    // untouched.
    for (std::size_t r : order) checkRow(r, where);
    changed();
    std::vector<Word*> rows;
    rows.reserve(order.size());
    if (isPermutation(order)) {
        // Every row keeps its record where it lies: a sort moves no text, and
        // walks through the rows fetch their records ahead.
        for (std::size_t r : order) rows.push_back(rows_[r]);
        // A sorted permutation is the identity, the only reorder that keeps records in row order.
        inOrder_ = inOrder_ && std::is_sorted(order.begin(), order.end());
        rows_ = std::move(rows);
        return;
    }
    // Rows repeated or dropped: the records are written afresh in the new
    // order, so that each row gets a record of its own.
    std::vector<Block> old = std::exchange(blocks_, {});
    liveWords_ = garbage_ = 0;
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + ahead < order.size()) __builtin_prefetch(rows_[order[i + ahead]]);
        const Word* record = rows_[order[i]];
        rows.push_back(copy(record, recordWords(record)));
    }
    rows_ = std::move(rows);
    inOrder_ = true;
}

void TextTable::layInRowOrder() {
    if (!inOrder_) rewriteInOrder();
}

bool TextTable::isPermutation(const std::vector<std::size_t>& order) const {
    // The indices were already checked against rows(), so seen[r] stays in range.
    if (order.size() != rows()) return false;
    std::vector<bool> seen(order.size());
    for (std::size_t r : order) {
        if (seen[r]) return false;
        seen[r] = true;
    }
    return true;
}

}  // namespace ui
