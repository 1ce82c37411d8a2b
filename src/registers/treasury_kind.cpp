/*
 * Converts a treasury kind to the three-letter text stored for it, and reads a stored text back
 * into a kind by its prefix.
 */
#include "registers/treasury_kind.h"

#include <string>

#include "platform/fault/fault.h"

namespace registers {

std::string_view kindText(TreasuryKind kind) {
    switch (kind) {
        case TreasuryKind::TRZ: return "TRZ";
        case TreasuryKind::FZM: return "FZM";
    }
    // Reached only for a value that is neither TRZ nor FZM, such as one cast from another integer.
    fault::raise("no treasury kind " + std::to_string(static_cast<int>(kind)));
}

std::optional<TreasuryKind> kindOf(std::string_view stored) {
    for (const TreasuryKind kind : {TreasuryKind::TRZ, TreasuryKind::FZM})
        if (stored.substr(0, 3) == kindText(kind)) return kind;
    return std::nullopt;
}

}  // namespace registers
