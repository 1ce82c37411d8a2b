#pragma once
// A failure as tests compare it with what they expect.
#include <optional>
#include <string>

#include "platform/failure/failure.h"

namespace testing_support {

// Empty for success, the message otherwise, and "(told)" for a failure with
// nothing left to show.
inline std::string said(const outcome::Failure& failure) {
    if (!failure.failed()) return "";
    return failure.toShow() ? failure.message() : "(told)";
}

// Nothing for success, the message otherwise ("" for one already told).
inline std::optional<std::string> refusalOf(const outcome::Failure& failure) {
    if (!failure.failed()) return std::nullopt;
    return failure.message();
}

}  // namespace testing_support
