/*
 * Turns what was assumed and the caller's source location into one message, and throws it as a
 * ProgramFault.
 */
#include "platform/fault/fault.h"

namespace fault {

namespace {

std::string placed(std::string_view what, const std::source_location& where) {
    std::string_view file = where.file_name();
    // rfind takes the last "/src/", so "/b/src/platform/x.cpp" becomes "platform/x.cpp".
    if (const auto src = file.rfind("/src/"); src != std::string_view::npos) file.remove_prefix(src + 5);
    std::string text = "Program fault at ";
    (((text += file) += ':') += std::to_string(where.line())) += " in ";
    ((text += where.function_name()) += ": ") += what;
    return text;
}

}  // namespace

void raise(std::string_view what, const std::source_location& where) { throw ProgramFault(placed(what, where)); }

}  // namespace fault
