/*
 * Records each message, question and dialog in shown in call order, and answers questions and
 * dialogs from the fronts of answers and paths; an empty queue answers no, or with no path.
 */
#include "support/recording_interaction.h"

namespace testing_support {

void RecordingInteraction::message(ui::MsgKind kind, std::string_view title, std::string_view text) {
    // Any kind other than Plain, Info or Stop is recorded as "warning".
    const char* name = kind == ui::MsgKind::Plain  ? "plain"
                       : kind == ui::MsgKind::Info ? "info"
                       : kind == ui::MsgKind::Stop ? "stop"
                                                   : "warning";
    shown.push_back(std::string(name) + "|" + std::string(title) + "|" + std::string(text));
    // Runs after the entry is recorded, so the callback sees this message in shown.
    if (whileMessageUp) whileMessageUp();
}

bool RecordingInteraction::question(std::string_view title, std::string_view text) {
    shown.push_back("question|" + std::string(title) + "|" + std::string(text));
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> RecordingInteraction::dialog(const ui::DialogRequest& request) {
    shown.push_back("dialog|" + request.title);
    // The whole request is kept so a test can check its fields beyond the title.
    dialogs.push_back(request);
    if (paths.empty()) return std::nullopt;
    auto p = paths.front();
    paths.pop_front();
    return p;
}

}  // namespace testing_support
