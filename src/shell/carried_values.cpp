/*
 * Walks stored rows against each carried value's check and turns the first value that fails into a
 * refusal naming it and its row.
 */
#include "shell/carried_values.h"

namespace shell {

outcome::Failure unreadableValue(const ui::TextTable& stored, const std::vector<CarriedValue>& values,
                                           const std::function<std::string(std::size_t row)>& rowName) {
    for (std::size_t r = 0; r < stored.rows(); ++r)
        for (const CarriedValue& v : values) {
            // Columns count from 1, so column 1 reads cell 0.
            if (v.readable(stored.cell(r, static_cast<std::size_t>(v.column - 1)))) continue;
            std::string_view name = v.name;
            // A label "Износ:" is named "Износ" in the message.
            if (name.ends_with(':')) name.remove_suffix(1);
            return outcome::Failure(v.refusal + std::string(name) + ". " + rowName(r));
        }
    return {};
}

}  // namespace shell
