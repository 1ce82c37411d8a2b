#pragma once
// A failure as tests compare it with the text expected: empty for success,
// the message otherwise, and "(told)" for a failure with nothing left to show.
#include <string>

#include "platform/failure/failure.h"

namespace testing_support {

inline std::string said(const outcome::Failure& failure) {
    if (!failure.failed()) return "";
    return failure.toShow() ? failure.message() : "(told)";
}

}  // namespace testing_support
