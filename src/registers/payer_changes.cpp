#include "registers/payer_changes.h"

#include <map>
#include <utility>

#include "platform/ui/ui.h"

namespace registers {

namespace {

std::map<std::string, std::function<void()>>& followers() {
    static std::map<std::string, std::function<void()>> windows;
    return windows;
}

}  // namespace

void followPayerChanges(const std::string& window, std::function<void()> follow) {
    followers()[window] = std::move(follow);
}

void payersChanged() {
    // A copy: a follower may open or close windows, and with them followers.
    const auto current = followers();
    for (const auto& [window, follow] : current) {
        if (ui::windowExists(window)) follow();
        else followers().erase(window);
    }
}

}  // namespace registers
