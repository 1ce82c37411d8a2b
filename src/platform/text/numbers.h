#pragma once
// Numbers read and written with a point before the decimals, whatever the
// process's numeric locale: the C library's atof, strtod and printf go by it,
// and a library or a platform plugin that changed it would make "1.5" read
// as 1 and 1.5 write as "1,5".
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// The number at the start of `text`, read as the C library reads one in its
// own locale: blanks first, a sign, digits with a point, an exponent ("inf"
// and "nan" too); 0 when none stands there. A number beyond a double's range
// is infinite, one below it 0.
double leading(std::string_view text);
// The same number when it takes the rest of `text` up to its end; nothing
// for a text that holds no number or more than one.
std::optional<double> whole(std::string_view text);
// `value` with `decimals` digits after the point, rounded to them.
std::string fixed(double value, int decimals);

}  // namespace numbers
