#pragma once
// Windows that offer the payers outside their register follow its changes:
// while such a window is open, what it gave runs after every save and every
// deletion in the payer register, so that it offers the payers as stored.
#include <functional>
#include <string>

namespace registers {

// `follow` runs after each change of the payers while `window` exists; the
// window opened again under its name replaces what it gave before.
void followPayerChanges(const std::string& window, std::function<void()> follow);

// Said by the payer register after a save or a deletion.
void payersChanged();

}  // namespace registers
