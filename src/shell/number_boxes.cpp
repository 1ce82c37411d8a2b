/*
 * Checks one number box before a save and, when it holds no valid number, refuses through
 * shell::refuse, naming the box by its label.
 */
#include "shell/number_boxes.h"

#include "platform/ui/ui.h"
#include "shell/refusal.h"
#include "shell/vocabulary.h"

namespace shell {

bool numberBoxReady(const std::string& window, const std::string& box, std::string_view label) {
    const ui::Ctl c(window, box);
    if (c.numberValid()) return true;
    // A label written "Rate:" is named as "Rate" in the message.
    if (label.ends_with(':')) label.remove_suffix(1);
    // One message is used when the box reads below zero and another for every other invalid
    // number.
    const std::string& why = c.number() < 0 ? vocab::CPORNEGATIVENBROJVOPOLE : vocab::CPORNEISPRAVENBROJVOPOLE;
    refuse(window, {why + std::string(label), box});
    return false;
}

}  // namespace shell
