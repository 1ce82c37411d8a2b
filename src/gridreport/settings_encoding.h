#pragma once
// The text encoding of the values in the saved report settings: numbers,
// logicals, texts and lists of them, as "reports.cfg" holds them. Plain C++.
#include <string>
#include <string_view>

#include "shell/value.h"

namespace gridreport {

// XCHAR: a number as a whole number or with two decimals, a logical as T or F.
std::string XCHAR(double number);
// ATOC: "A", the body's length in characters right-aligned in 4 places, the
// body. A body too long for 4 places is stored as the empty list.
std::string ATOC(const shell::ValueList& list);
// CTOA: the list back; a damaged text gives what could be read. A list nested
// deeper than the file's lists of lists reads as an absent value.
shell::ValueList CTOA(std::string_view text);

}  // namespace gridreport
