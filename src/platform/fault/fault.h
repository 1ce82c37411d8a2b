#pragma once
// A broken invariant: the program's own fault, never the user's nor the
// data's. Code that assumes something (a cell inside its table, a form code
// the program knows) says so through these calls, which throw a ProgramFault
// naming where it was assumed. Nothing catches it but the guarded dispatch of
// the window toolkit, which ends the program with it as every program fault
// ends it (ui::detail::fatal) once the stack has unwound (an open transaction rolls
// back). Qt-free: the libraries below the toolkit use it too.
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fault {

class ProgramFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Throws the fault of `what`, assumed at `where`: its text is "Program fault
// at FILE:LINE in FUNCTION: WHAT", the file named from src/.
[[noreturn]] void raise(std::string_view what, const std::source_location& where = std::source_location::current());

// The value that was assumed to be there, or the fault of `what`.
template <class T>
T assumed(std::optional<T> value, std::string_view what,
          const std::source_location& where = std::source_location::current()) {
    if (!value) [[unlikely]]
        raise(what, where);
    return *std::move(value);
}

}  // namespace fault
