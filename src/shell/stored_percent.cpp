/*
 * Reads a percent stored as text into a whole number and shows it in a box. It refuses a save when
 * the stored value could not be read and the box is still empty. An unreadable value empties the
 * box, and that empty box is what storedPercentReady looks for.
 */
#include "shell/stored_percent.h"

#include <charconv>

#include "platform/text/utf8.h"
#include "platform/ui/ui.h"
#include "shell/number_boxes.h"
#include "shell/refusal.h"
#include "shell/vocabulary.h"

namespace shell {

std::optional<int> storedPercent(std::string_view stored, int digits) {
    std::string_view text = utf8::trimBlanks(stored);
    if (text.empty()) return 0;
    // A real column gives a whole value with a zero decimal part: "12.0".
    if (const auto point = text.find('.'); point != std::string_view::npos && point > 0 &&
                                           text.find_first_not_of('0', point + 1) == std::string_view::npos)
        text = text.substr(0, point);
    // Anything else, such as a sign, "12.5" or ".0", makes the value unreadable.
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Leading zeros do not count against `digits`: with digits 3, "0100" passes and "1000" fails,
    // while "000" counts no digits at all.
    const std::size_t leadingZeros = std::min(text.find_first_not_of('0'), text.size());
    if (text.size() - leadingZeros > static_cast<std::size_t>(digits)) return std::nullopt;
    int value = 0;
    // Only digits are left here, so "000" reads as 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string unreadablePercent(std::string_view label, std::string_view tableColumn) {
    if (label.ends_with(':')) label.remove_suffix(1);
    return vocab::CPORNECITLIVAVREDNOST + std::string(label) + " (" + std::string(tableColumn) + ")";
}

void showStoredPercent(const std::string& window, const std::string& box, const std::optional<int>& percent) {
    const ui::Ctl c(window, box);
    // An unreadable value empties the box instead of showing 0, so a box the user never filled can
    // be told apart.
    if (percent)
        c.number(*percent);
    else
        c.text("");
}

bool storedPercentReady(const std::string& window, const std::string& box, std::string_view label,
                        std::string_view tableColumn, bool storedUnreadable) {
    // The unreadable-value message applies only while the box is empty; once the user types
    // something, the usual number check decides.
    if (storedUnreadable && utf8::trimBlanks(ui::Ctl(window, box).text()).empty()) {
        refuse(window, {unreadablePercent(label, tableColumn), box});
        return false;
    }
    return numberBoxReady(window, box, label);
}

}  // namespace shell
