#pragma once
// What the writers of this folder throw inside it when libharu refuses the
// document or a font: caught at its edge (text_pages.cpp), which returns it
// as a failure, so that no caller sees it.
#include <stdexcept>

namespace pdf {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pdf
