#pragma once
// A percent as a table holds it, this program's or another's: read only when
// it is a value its box shows as it stands, so that nothing is calculated from
// a value read as something else and no box puts another value in its place.
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The percent of a stored value: a whole number of at most `digits` digits
// (as many as its box's mask holds; the box takes no sign), blanks around it
// allowed, also written with zero decimals ("12.0", as a real is read);
// an empty value (NULL) is 0. Nothing for any other: NaN, an infinity (1e400
// is stored as one), text that is no number or holds more ("12abc"), decimals
// the box would not show (0.005), a negative number or one too large for the box.
std::optional<int> storedPercent(std::string_view stored, int digits);

// The refusal of a stored percent that cannot be read: the box's label (its
// colon left out) with the table and column that hold the value.
std::string unreadablePercent(std::string_view label, std::string_view tableColumn);

// A percent box of a window opened on a stored value: it shows the percent,
// or stays empty when the stored value cannot be read (nullopt).
void showStoredPercent(const std::string& window, const std::string& box, const std::optional<int>& percent);

// True when a save may read the box: a box left empty over a stored value that
// cannot be read is refused (nothing the user did not type is written over
// it), then the box must hold a number that fits it (numberBoxReady).
bool storedPercentReady(const std::string& window, const std::string& box, std::string_view label,
                        std::string_view tableColumn, bool storedUnreadable);

}  // namespace shell
