/*
 * Builds the name/text table from the same list as the header's constants, with each name
 * stringised.
 */
#include "shell/vocabulary.h"

namespace vocab {

namespace {

constexpr Entry kEntries[] = {
#define KASAVEL_TEXT(name, text) {#name, text},
#include "shell/vocabulary.inc"
#undef KASAVEL_TEXT
};

}  // namespace

std::span<const Entry> entries() { return kEntries; }

}  // namespace vocab
