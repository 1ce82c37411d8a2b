#pragma once
// Which of the report's columns hold numbers. Such a column is printed whole
// whatever its justification: a number cut to its column reads as another
// number ("250000.00" printed as "250"), with nothing on the page to show the
// cut, where a cut name still reads as a cut name. Plain C++.
#include <string_view>
#include <vector>

#include "platform/text/text_table.h"

namespace gridreport {

// Whether a cell's text, blanks around it aside, is a number as the lists
// write numbers: an optional minus, digits (in thousands separated by commas,
// or not), then optionally a decimal point and digits: "1234.50", "-12.00",
// "1,234.50", "1111100", "0.50". Asterisks alone, a number too wide for its
// place, count too: they stand for a number.
//
// The rule leans to text, so that only what certainly is a number loses the
// cut every text column may take. Not numbers:
// - a text of digits that starts with a 0 other than the lone 0 of "0" or
//   "0.50": such a text is a code kept with its leading zeros ("000001", an
//   account or an identity number), whose zeros a number would not have;
// - a date "dd.mm.yyyy", with its two points, and any other text.
// A code of digits without a leading zero cannot be told from a whole number
// by its text; a column whose every code is such is kept whole as well, as
// whole as an amount, which a code needs no less.
bool numberText(std::string_view text);

// For every column of the rows, whether it holds numbers: it has a cell that
// is not blank, and every such cell is a number.
std::vector<bool> numberColumns(const ui::TextTable& rows);

}  // namespace gridreport
