#include "platform/ui/application.h"

#include <QApplication>
#include <QFont>
#include <QTemporaryFile>
#include <clocale>

#include "platform/ui/registry.h"
#include "platform/ui/toolkit_words.h"

namespace ui {

namespace {

// Every event goes through notify: what a handler run by it throws, handlers
// not reached through detail::invoke included (a grid's painting), ends the
// program as a fault here instead of leaving through the event loop.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        return detail::guarded([&] { return QApplication::notify(receiver, event); });
    }
};

}  // namespace

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    GuardedApplication app;
};

Application::Application(int& argc, char** argv, bool offscreen) {
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    start(argc, argv);
}

Application::Application(int& argc, char** argv, int screenWidth, int screenHeight, const std::string& screenFolder) {
    // The offscreen platform reads its screens from a file named after the
    // platform's name; it is read as the application starts.
    QTemporaryFile screens(QString::fromStdString(screenFolder) + "/.kasavel-screens-XXXXXX");
    if (screens.open()) {
        screens.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                          .arg(screenWidth)
                          .arg(screenHeight)
                          .toUtf8());
        screens.flush();
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
    start(argc, argv);
}

void Application::start(int& argc, char** argv) {
    impl_ = std::make_unique<Impl>(argc, argv);
    // Qt takes the user's locale for the C library too; the libraries' numbers
    // keep the decimal point. The program's own do in any locale
    // (platform/text/numbers.h), should a library or plugin change it later.
    std::setlocale(LC_NUMERIC, "C");
    // The windows are laid out in pixels for a 9-point Arial.
    QApplication::setFont(QFont("Arial", 9));
    detail::installToolkitWords();
}

Application::~Application() = default;

int Application::run(const std::function<int()>& start) { return detail::guarded(start); }

}  // namespace ui
