#pragma once
// The GUI toolkit's application object, set up as every window of the system
// expects: the fonts and sizes its pixel layouts were made for.
#include <functional>
#include <memory>
#include <string>

namespace ui {

class Application {
public:
    // `offscreen`: no display, for the scenario driver and tests.
    Application(int& argc, char** argv, bool offscreen = false);
    // Offscreen, on one screen of the size given, which the toolkit reads from
    // a file made in `screenFolder` for the start (not the temporary folder,
    // whose faults the program itself must meet).
    Application(int& argc, char** argv, int screenWidth, int screenHeight, const std::string& screenFolder);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the program's start as a handler is run: a program fault met
    // before the main window stands ends the program as one met later does.
    int run(const std::function<int()>& start);

private:
    void start(int& argc, char** argv);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
