// Message boxes, file dialogs, the wait window and program faults: all through
// the interaction seam, so that the scenario driver can answer them.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdlib>

#include "platform/desktop/files.h"
#include "platform/ui/interaction.h"
#include "platform/ui/quote.h"
#include "platform/ui/registry.h"

namespace ui {

namespace {
// The interaction every message, dialog and wait window goes through; it stays null until first
// asked for or set.
Interaction* current = nullptr;
}

// Falls back to the Qt interaction on first use; setInteraction can replace it at any time, and
// later calls go to the new one.
Interaction& interaction() {
    if (!current) current = &qtInteraction();
    return *current;
}
// A null pointer makes the next interaction() call fall back to the Qt interaction again.
void setInteraction(Interaction* i) { current = i; }

void msgPlain(std::string_view text) { interaction().message(MsgKind::Plain, "", text); }
void msgInfo(std::string_view text, std::string_view title) { interaction().message(MsgKind::Info, title, text); }
void msgStop(std::string_view text, std::string_view title) { interaction().message(MsgKind::Stop, title, text); }
void msgWarning(std::string_view text, std::string_view title) { interaction().message(MsgKind::Warning, title, text); }
bool msgYesNo(std::string_view text, std::string_view title) { return interaction().question(title, text); }

std::optional<std::string> getFile(std::string_view title, const std::vector<FileFilter>& filters,
                                   std::string_view folder) {
    return interaction().dialog({DialogKind::Open, std::string(title), filters, std::string(folder), ""});
}

std::optional<std::string> putFile(std::string_view title, const std::vector<FileFilter>& filters, Replacing replacing,
                                   std::string_view folder, std::string_view fileName) {
    auto path = interaction().dialog({DialogKind::Save, std::string(title), filters, std::string(folder),
                                      std::string(fileName), replacing});
    // A cancelled dialog gives nullopt, which passes through unchanged.
    if (path) {
        // Files named without a folder (such as report settings) follow the folder saved into.
        const QFileInfo info(QString::fromStdString(*path));
        // This changes the working folder of the whole process, not just of later dialogs.
        QDir::setCurrent(info.absolutePath());
        *path = info.absoluteFilePath().toStdString();
    }
    return path;
}

// Returns an empty optional when either the dialog or save.complete gives no path, and a failure
// when the completed path's presence cannot be found out.
outcome::Result<std::optional<std::string>> putCompletedFile(const CompletedSave& save) {
    const auto chosen = putFile(save.title, save.filters, Replacing::CallerAsks);
    if (!chosen) return std::optional<std::string>();
    std::optional<std::string> path = save.complete(*chosen);
    if (!path) return path;
    // The path save.complete makes of the chosen one is what gets checked, since only that path is
    // written.
    const outcome::Result<bool> there = desktop::presence(*path);
    if (!there.ok()) return there.failure();
    // An existing file is kept unless the question is answered yes; a no counts the same as a
    // cancelled dialog.
    if (there.value() && !msgYesNo(save.question(*path), save.questionTitle)) return std::optional<std::string>();
    return path;
}

std::optional<std::string> getFolder(std::string_view title, std::string_view folder) {
    return interaction().dialog({DialogKind::Folder, std::string(title), {}, std::string(folder), ""});
}

// The wait window is shown for as long as this object lives.
WaitWindow::WaitWindow(std::string_view text) { interaction().waitShown(text); }
WaitWindow::~WaitWindow() { interaction().waitHidden(); }

namespace {
// Escapes only <, > and &, which is enough for text between tags; quotes pass unchanged.
std::string escapedHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out += c;
        }
    }
    return out;
}
}  // namespace

void detail::fatal(std::string_view what) {
    // The program ends either way: a log that cannot be written changes nothing of that.
    (void)desktop::appendToFile("ErrorLog.Htm",
                          "<html><body><p><b>Program Error</b></p><p>" + escapedHtml(what) + "</p></body></html>\n");
    interaction().message(MsgKind::Stop, "Program Error", what);
    // Windows are released before endProcess, and abort ends the program should endProcess return.
    releaseAllWindows();
    interaction().endProcess(1);
    std::abort();
}

}  // namespace ui
