#pragma once
// A save's refusal of what is typed: the user is told why, and the focus goes
// back to the box at fault, so that what is typed next mends it.
#include <optional>
#include <string>

#include "platform/failure/failure.h"

namespace shell {

// The message of a failed check and the control it is about (empty when the
// fault lies in no box of the window).
struct Refusal {
    std::string message;
    std::string box;
};

enum class RefusalBox { Information, Plain, Stop };

// Shows the message (an information box titled "Грешка!!!", a plain box, or a
// stop box titled `stopTitle`) and puts the focus on the refused box.
void refuse(const std::string& window, const Refusal& refusal, RefusalBox kind = RefusalBox::Information,
            const std::string& stopTitle = "");

// Whether a save's checks refuse it: a check that could not be made shows its
// failure (shell::showFailure), one that failed its refusal (refuse).
bool refused(const std::string& window, const outcome::Result<std::optional<Refusal>>& checks);

}  // namespace shell
