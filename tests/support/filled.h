#pragma once
// A field of a fixed-width record, for files compared to the byte: an ASCII
// text filled with blanks to its width.
#include <cstddef>
#include <string>

namespace testing_support {

inline std::string filled(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace testing_support
