#pragma once
// The treasury a payer belongs to, stored in its row (Vidnatrezor) as the
// kind's three-letter text. It decides which order forms offer the payer, the
// treasury account its orders debit and the layout of its treasury order file.
#include <optional>
#include <string_view>

namespace registers {

enum class TreasuryKind {
    TRZ,  // the state treasury
    FZM,  // the health fund's treasury
};

// The kind's text as stored: "TRZ", "FZM".
std::string_view kindText(TreasuryKind kind);
// The kind a stored text names by its first three bytes; nothing for any other.
std::optional<TreasuryKind> kindOf(std::string_view stored);

}  // namespace registers
