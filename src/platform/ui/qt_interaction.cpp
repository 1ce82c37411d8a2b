// The interaction of the real program: Qt's event loops and dialogs.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "platform/ui/interaction.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/registry.h"

namespace ui {

namespace {

// The explicit length lets a string_view without a terminating zero be converted. The bytes are
// read as UTF-8.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The toolkit reports an address as opened once xdg-open has started, and
// xdg-open's own failure (no browser, no program for the file) reaches only the
// terminal. So xdg-open runs here and its end is awaited for a moment: a failure
// shows at once, while a program that it runs in its place keeps running.
// Nothing when xdg-open is not there.
std::optional<bool> openWithXdg(const QUrl& url) {
    // Allocated on the heap because the process may outlive this call when xdg-open is still
    // running after the wait.
    auto* xdg = new QProcess;
    // xdg-open's output and errors go to this program's own terminal.
    xdg->setProcessChannelMode(QProcess::ForwardedChannels);
    xdg->start("xdg-open", {url.toString(QUrl::FullyEncoded)});
    // When xdg-open cannot be started, the caller falls back to QDesktopServices.
    if (!xdg->waitForStarted()) {
        delete xdg;
        return std::nullopt;
    }
    // A wait of 3000 ms. When the process is still running after that, the opening counts as done,
    // and the process object deletes itself once it ends.
    if (!xdg->waitForFinished(3000)) {
        QObject::connect(xdg, &QProcess::finished, xdg, &QObject::deleteLater);
        return true;
    }
    // Only a normal exit with code 0 counts as opened.
    const bool opened = xdg->exitStatus() == QProcess::NormalExit && xdg->exitCode() == 0;
    delete xdg;
    return opened;
}
#endif

std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, std::string_view title, std::string_view text,
                                        QMessageBox::StandardButtons buttons) {
    // The owner keeps the box in front of the window the user works in. The unique_ptr deletes the
    // box when the caller is done with it.
    auto box = std::make_unique<QMessageBox>(icon, q(title), q(text), buttons, detail::dialogOwner());
    // Messages carry stored texts (names, SQLite's messages): a name that looks
    // like markup is shown as the characters it is.
    box->setTextFormat(Qt::PlainText);
    return box;
}

// The Qt implementation of Interaction. Modal loops are tracked by lowercased window name, so that
// windowClosed can end the loop that modalLoop started for the same window.
class QtInteraction : public Interaction {
public:
    void mainLoop() override {
        detail::installKeyboard();
        // The keyboard handling is installed before the application's loop starts handling events.
        QApplication::exec();
    }
    void modalLoop(const std::string& window) override {
        detail::installKeyboard();
        QEventLoop loop;
        // The loop lives on this stack frame, and windowClosed quits it through this entry. A
        // second modal loop for the same window name replaces the entry.
        loops_[detail::lower(window)] = &loop;
        loop.exec();
    }
    void message(MsgKind kind, std::string_view title, std::string_view text) override {
        // Any kind other than Stop, Warning or Info is shown with no icon.
        messageBox(kind == MsgKind::Stop      ? QMessageBox::Critical
                   : kind == MsgKind::Warning ? QMessageBox::Warning
                   : kind == MsgKind::Info    ? QMessageBox::Information
                                              : QMessageBox::NoIcon,
                   title, text, QMessageBox::Ok)
            ->exec();
    }
    bool question(std::string_view title, std::string_view text) override {
        const auto box = messageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
        // No is the default button, so pressing Enter does not confirm. Only a Yes answer returns
        // true.
        box->setDefaultButton(QMessageBox::No);
        return box->exec() == QMessageBox::Yes;
    }
    std::optional<std::string> dialog(const DialogRequest& r) override {
        QString filter;
        // Filters are joined with ";;". For example, {("Text","*.txt"), ("All","*")} becomes "Text
        // (*.txt);;All (*)".
        for (const auto& f : r.filters) filter += (filter.isEmpty() ? "" : ";;") + q(f.name) + " (" + q(f.pattern) + ")";
        QString path;
        QWidget* parent = detail::dialogOwner();
        // With a file name given, the dialog starts on folder/fileName; otherwise it starts on the
        // folder alone.
        const QString start = r.fileName.empty() ? q(r.folder) : QDir(q(r.folder)).filePath(q(r.fileName));
        switch (r.kind) {
            case DialogKind::Open: path = QFileDialog::getOpenFileName(parent, q(r.title), start, filter); break;
            case DialogKind::Save: {
                const QFileDialog::Options options =
                    r.replacing == Replacing::CallerAsks ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options();
                path = QFileDialog::getSaveFileName(parent, q(r.title), start, filter, nullptr, options);
                break;
            }
            case DialogKind::Folder: path = QFileDialog::getExistingDirectory(parent, q(r.title), start); break;
        }
        // A cancelled dialog returns an empty path, which becomes nullopt.
        if (path.isEmpty()) return std::nullopt;
        return path.toStdString();
    }
    void waitShown(std::string_view text) override {
        // A range of 0 to 0 shows a busy indicator, and an empty cancel text shows no cancel
        // button.
        wait_ = new QProgressDialog(q(text), QString(), 0, 0, detail::dialogOwner());
        wait_->setWindowModality(Qt::ApplicationModal);
        // A minimum duration of 0 shows the dialog at once, instead of after QProgressDialog's
        // delay.
        wait_->setMinimumDuration(0);
        wait_->show();
        // Events are processed once so the dialog is painted before the caller's long work begins.
        // User input is left queued meanwhile.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // wait_ is a QPointer, so it is null once the dialog is gone. A second call, or a call without
    // waitShown, deletes nullptr and does nothing.
    void waitHidden() override { delete wait_; }
    bool openExternal(std::string_view target) override {
        const QString t = q(target);
        // Only http, https and mailto targets are taken as addresses. Anything else, such as
        // "/tmp/report.pdf", is turned into a file URL.
        const bool address = t.startsWith("http://") || t.startsWith("https://") || t.startsWith("mailto:");
        const QUrl url = address ? QUrl(t) : QUrl::fromLocalFile(t);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // On Unix other than macOS, xdg-open's answer is final whenever it could be started.
        if (const auto opened = openWithXdg(url)) return *opened;
#endif
        return QDesktopServices::openUrl(url);
    }
    void windowOpened(const std::string&) override {}
    void previewShown(int) override {}
    // The Qt interaction prints directly by running the send callback, without any preview step.
    void print(int, const std::function<void()>& send) override { send(); }
    void windowClosed(const std::string& window) override {
        auto it = loops_.find(detail::lower(window));
        if (it == loops_.end()) return;
        // The loop may already be gone if modalLoop has returned; the QPointer is then null, and
        // only the entry is removed.
        if (it->second) it->second->quit();
        loops_.erase(it);
    }
    [[noreturn]] void endProcess(int exitCode) override {
        std::fflush(nullptr);
        // std::_Exit runs no atexit handlers or static destructors and does not flush C streams
        // itself. That is why every stream is flushed just before it.
        std::_Exit(exitCode);
    }

private:
    // Keys are lowercased window names. QPointer is used because each loop lives on a modalLoop
    // stack frame.
    std::map<std::string, QPointer<QEventLoop>> loops_;
    QPointer<QProgressDialog> wait_;
};

}  // namespace

Interaction& qtInteraction() {
    // Built on first use and shared by every caller.
    static QtInteraction instance;
    return instance;
}

}  // namespace ui
