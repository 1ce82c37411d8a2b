/*
 * add and addUpper append a text to the one string and record where it ends; added returns the
 * text's number, its index in ends_.
 */
#include "listkit/texts.h"

#include "platform/text/utf8.h"

namespace listkit {

std::uint32_t Texts::add(std::string_view text) {
    text_.append(text);
    return added();
}

std::uint32_t Texts::addUpper(std::string_view text) {
    utf8::appendUpper(text_, text);
    return added();
}

std::uint32_t Texts::added() {
    ends_.push_back(text_.size());
    return static_cast<std::uint32_t>(ends_.size() - 1);
}

}  // namespace listkit
