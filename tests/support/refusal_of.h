#pragma once
// A failure as the tests compare it: nothing for success, the message
// otherwise ("" for one already told).
#include <optional>
#include <string>

#include "platform/failure/failure.h"

inline std::optional<std::string> refusalOf(const outcome::Failure& failure) {
    if (!failure.failed()) return std::nullopt;
    return failure.message();
}
