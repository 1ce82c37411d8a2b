/*
 * Tells the user why a save is refused and moves the focus to the box at fault; refused turns a
 * check's result into that message.
 */
#include "shell/refusal.h"

#include "platform/ui/ui.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace shell {

void refuse(const std::string& window, const Refusal& refusal, RefusalBox kind, const std::string& stopTitle) {
    switch (kind) {
        case RefusalBox::Information: ui::msgInfo(refusal.message, vocab::CPORGRESKA); break;
        case RefusalBox::Plain: ui::msgPlain(refusal.message); break;
        case RefusalBox::Stop: ui::msgStop(refusal.message, stopTitle); break;
    }
    if (refusal.box.empty()) return;
    const ui::Ctl box(window, refusal.box);
    // A hidden or disabled box cannot take the focus, so only the message remains.
    if (box.visible() && box.enabled()) box.focus();
}

bool refused(const std::string& window, const outcome::Result<std::optional<Refusal>>& checks) {
    if (!checks.ok()) showFailure(checks.failure());
    else if (checks.value()) refuse(window, *checks.value());
    // True both when the check could not be made and when it refused, so the caller stops either
    // way.
    return !checks.ok() || checks.value();
}

}  // namespace shell
