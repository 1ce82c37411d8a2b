#pragma once
// The lines of a scenario script.
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/interaction.h"

namespace drive {

enum class Verb {
    Menu, Click, Set, Type, Paste, Enter, Leave, DblClick, Header, Cell, Key, Close,
    AnswerYes, AnswerNo, SaveFile, OpenFile, Folder, Cancel, Show, Expect, Place, Screen
};

struct Line {
    int number = 0;
    std::string source;
    Verb verb = Verb::Show;
    std::string window;   // W of W or W.C
    std::string control;  // C of W.C, empty for a window
    std::string value;    // VALUE, unquoted (for expect: as written)
    int line = 0, column = 0;  // header N; cell LINE COL; screen WIDTHxHEIGHT
};

// A line the driver cannot read: exit status 2.
struct Unreadable : std::runtime_error, ui::RunEnds {
    using std::runtime_error::runtime_error;
};

class Script {
public:
    explicit Script(std::istream& in) : in_(in) {}
    // The next line to run, skipping blanks and comments; nullopt at the end.
    std::optional<Line> next();
    // The screen's width and height, when the script's first line is
    // `screen WIDTHxHEIGHT`; read before the program starts.
    std::optional<std::pair<int, int>> leadingScreen();

private:
    std::optional<Line> read();
    std::istream& in_;
    int number_ = 0;
    std::optional<Line> ahead_;  // a line read by leadingScreen and not yet run
};

Line parse(const std::string& text, int number);

// A key line's "Alt+" and one character: the accelerator of a button's caption.
bool isAccelerator(std::string_view key);

}  // namespace drive
