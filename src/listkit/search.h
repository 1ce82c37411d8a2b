#pragma once
// Finding a row by the text typed into the search strip, and moving the
// selection line by line: what the strip's controls compute, without a window.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/text_table.h"

namespace listkit {

// The first line (1-based) whose cell in `column` begins with the text, both
// upper-cased, the blanks before the cell's text not counted; failing that, the
// first whose cell contains it; 0 when none does, or when the text is blank.
// The text is taken as typed, blanks included. A cell matches by its whole
// upper case: "ß" begins with "s", as its upper case "SS" does.
// The column is read from the table's upper-cased copy of it
// (`TextTable::upperColumnText`), made by the first search after a change.
int findLine(const ui::TextTable& rows, int column, std::string_view text);
// The same in rows that stand in runs whose cells in `column` meet any text
// alike (equal once upper-cased, see Runs), each run beginning at a row of
// `runStarts` (0-based, ascending): the first row of each run alone is looked at.
int findLine(const ui::TextTable& rows, int column, std::string_view text, std::span<const std::uint32_t> runStarts);

enum class Move { First, Previous, Next, Last };

// The line a move selects, 0 when the selection stays: First and Last select
// one line whatever was selected; Previous and Next move a single selected line.
int moveTo(Move move, int lineCount, const std::vector<int>& selection);

}  // namespace listkit
