#pragma once
// Texts back to back in one string, each found by its number: many short
// texts without a heap block each.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace listkit {

class Texts {
public:
    std::size_t count() const { return ends_.size(); }
    std::string_view at(std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(text_).substr(begin, ends_[i] - begin);
    }
    // The text as it is, or upper-cased (utf8::upper); returns its number.
    std::uint32_t add(std::string_view text);
    std::uint32_t addUpper(std::string_view text);

private:
    std::uint32_t added();

    std::string text_;
    std::vector<std::size_t> ends_;
};

}  // namespace listkit
