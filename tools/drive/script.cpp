/*
 * Turns the lines of a scenario script into Line records. read skips blank and #-comment lines
 * while counting every physical line, and parse picks the verb from the first word, then fills
 * window, control, value, line and column by that verb's grammar. leadingScreen reads the first
 * runnable line ahead: a screen line is consumed and its size returned, and any other line waits
 * in ahead_ until next hands it out. Every malformed line throws Unreadable carrying the line's
 * text.
 */
#include "tools/drive/script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>

#include "platform/ui/quote.h"

namespace drive {

namespace {

// Spaces and tabs are stripped at both ends, and a carriage return only at the end.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word and leaves rest trimmed; for "  click A.B  " it
// returns "click" with rest "A.B", and for a single word rest becomes empty.
std::string_view word(std::string_view& rest) {
    rest = trim(rest);
    const std::size_t end = rest.find_first_of(" \t");
    std::string_view w = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
    return w;
}

// VALUE: the rest of the line, or one quoted text.
std::string value(std::string_view rest, const std::string& line) {
    // A quoted value must end the line, with only blanks after the closing quote; an unquoted
    // value is the trimmed rest as written, inner spaces included.
    if (!rest.empty() && rest.front() == '"') {
        std::string_view after;
        auto v = ui::unquote(rest, &after);
        if (!v || !trim(after).empty()) throw Unreadable("bad quoted text: " + line);
        return *v;
    }
    return std::string(rest);
}

// from_chars accepts a leading minus, so it is refused here to keep the range 0 to INT_MAX; "12x"
// parses 12 but fails the end check, and "+5" fails as invalid.
int number(std::string_view w, const std::string& line) {
    int n = 0;
    const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), n);
    if (w.empty() || w.front() == '-' || error == std::errc::result_out_of_range)
        throw Unreadable("a number from 0 to " + std::to_string(INT_MAX) + " expected: " + line);
    if (error != std::errc() || end != w.data() + w.size()) throw Unreadable("a number expected: " + line);
    return n;
}

// Splits at the first dot: "Main.btnOk" gives window Main and control btnOk, "Main.a.b" gives
// control "a.b", and "Main" leaves the control empty, which only needControl refuses.
void target(Line& l, std::string_view w, bool needControl) {
    const std::size_t dot = w.find('.');
    l.window = std::string(w.substr(0, dot));
    if (dot != std::string_view::npos) l.control = std::string(w.substr(dot + 1));
    if (l.window.empty() || (needControl && l.control.empty())) throw Unreadable("W.C expected: " + l.source);
}

// The keys a `key` line may press, besides Alt+letter.
constexpr std::string_view keyNames[] = {"Insert", "Delete", "Backspace", "Space", "Enter", "Ctrl+Enter", "Escape",
                                         "Tab", "Shift+Tab", "Alt+Down", "Left", "Right", "Shift+Left", "Shift+Right"};

// The match is exact and case-sensitive, so "enter" is not a key name.
bool isKeyName(std::string_view key) {
    return std::find(std::begin(keyNames), std::end(keyNames), key) != std::end(keyNames);
}

// Joins the names with ", " and puts a single space after the last, before "or Alt+letter
// expected: ".
std::string keyNamesExpected() {
    std::string text = "key ";
    for (std::string_view name : keyNames) (text += name) += name == keyNames[std::size(keyNames) - 1] ? " " : ", ";
    return text + "or Alt+letter expected: ";
}

}  // namespace

// After "Alt+", every byte but the first must be a UTF-8 continuation byte: "Alt+x" and a two-byte
// Cyrillic letter pass, while "Alt+xy" and "Alt+Down" fail.
bool isAccelerator(std::string_view key) {
    constexpr std::string_view alt = "Alt+";
    if (key.substr(0, alt.size()) != alt || key.size() == alt.size()) return false;
    // One character after it, in UTF-8: a lead byte and its continuation bytes.
    const std::string_view letter = key.substr(alt.size());
    for (std::size_t i = 1; i < letter.size(); ++i)
        if ((static_cast<unsigned char>(letter[i]) & 0xC0) != 0x80) return false;
    return true;
}

Line parse(const std::string& text, int lineNumber) {
    static const std::map<std::string_view, Verb> verbs = {
        {"menu", Verb::Menu},     {"click", Verb::Click},       {"set", Verb::Set},
        {"type", Verb::Type},     {"paste", Verb::Paste},
        {"enter", Verb::Enter},   {"leave", Verb::Leave},       {"dblclick", Verb::DblClick},
        {"header", Verb::Header}, {"cell", Verb::Cell},         {"key", Verb::Key},
        {"close", Verb::Close},   {"savefile", Verb::SaveFile}, {"openfile", Verb::OpenFile},
        {"folder", Verb::Folder}, {"cancel", Verb::Cancel},     {"show", Verb::Show},
        {"expect", Verb::Expect}, {"answer", Verb::AnswerYes},   {"place", Verb::Place},
        {"screen", Verb::Screen},
    };
    Line l;
    l.number = lineNumber;
    l.source = text;
    std::string_view rest = text;
    // The verb lookup is case-sensitive, and "answer" first maps to AnswerYes until its operand is
    // read.
    const std::string_view v = word(rest);
    auto it = verbs.find(v);
    if (it == verbs.end()) throw Unreadable("unknown line: " + text);
    l.verb = it->second;
    switch (l.verb) {
        // The menu path is taken raw and needs at least one slash, as in "File/Open".
        case Verb::Menu:
            l.value = std::string(rest);
            if (l.value.find('/') == std::string::npos) throw Unreadable("menu A/B expected: " + text);
            break;
        case Verb::Click: case Verb::Enter: case Verb::Leave: case Verb::DblClick:
            target(l, word(rest), true);
            if (!rest.empty()) throw Unreadable("extra text: " + text);
            break;
        // The value may be empty, since an empty unquoted rest gives "".
        case Verb::Set: case Verb::Type: case Verb::Paste:
            target(l, word(rest), true);
            l.value = value(rest, text);
            break;
        case Verb::Header:
            target(l, word(rest), true);
            l.column = number(word(rest), text);
            break;
        // The row comes before the column, and the cell's text follows them.
        case Verb::Cell:
            target(l, word(rest), true);
            l.line = number(word(rest), text);
            l.column = number(word(rest), text);
            l.value = value(rest, text);
            break;
        // The control is optional here, so a key may go to a window or to one of its controls.
        case Verb::Key:
            target(l, word(rest), false);
            l.value = std::string(word(rest));
            if (!isKeyName(l.value) && !isAccelerator(l.value))
                throw Unreadable(keyNamesExpected() + text);
            break;
        case Verb::Close:
            target(l, word(rest), false);
            break;
        // Only "answer yes" or "answer no" passes; an empty operand is refused too.
        case Verb::AnswerYes: {
            const std::string_view a = word(rest);
            if (a == "no") l.verb = Verb::AnswerNo;
            else if (a != "yes") throw Unreadable("answer yes or answer no expected: " + text);
            break;
        }
        // An empty path is refused whether it is written bare or as a quoted "".
        case Verb::SaveFile: case Verb::OpenFile: case Verb::Folder:
            l.value = value(rest, text);
            if (l.value.empty()) throw Unreadable("a path expected: " + text);
            break;
        case Verb::Cancel:
            break;
        case Verb::Show:
            target(l, word(rest), false);
            break;
        case Verb::Place:
            target(l, word(rest), false);
            if (!rest.empty()) throw Unreadable("extra text: " + text);
            break;
        // "screen 800x600" stores the width 800 in line and the height 600 in column; "800x" fails
        // as an empty number and a zero side is refused.
        case Verb::Screen: {
            const std::string_view size = word(rest);
            const std::size_t x = size.find('x');
            if (x == std::string_view::npos || !rest.empty()) throw Unreadable("screen WIDTHxHEIGHT expected: " + text);
            l.line = number(size.substr(0, x), text);
            l.column = number(size.substr(x + 1), text);
            if (l.line == 0 || l.column == 0) throw Unreadable("a screen of some size expected: " + text);
            break;
        }
        // The rest stays as written, quotes included, and may be empty.
        case Verb::Expect:
            target(l, word(rest), false);
            l.value = std::string(rest);
            break;
        // The map never yields AnswerNo; only the answer case sets it, and it is listed here so
        // that the switch covers every verb.
        case Verb::AnswerNo:
            break;
    }
    return l;
}

// exchange empties ahead_, so the line kept by leadingScreen is handed out once and reading then
// continues from the stream.
std::optional<Line> Script::next() { return ahead_ ? std::exchange(ahead_, std::nullopt) : read(); }

std::optional<std::pair<int, int>> Script::leadingScreen() {
    // A parse error in the first line is thrown here, before the program starts; an empty script
    // leaves ahead_ empty and next returns nullopt.
    ahead_ = read();
    if (!ahead_ || ahead_->verb != Verb::Screen) return std::nullopt;
    const std::pair<int, int> size{ahead_->line, ahead_->column};
    ahead_.reset();
    return size;
}

std::optional<Line> Script::read() {
    std::string text;
    while (std::getline(in_, text)) {
        // Blank and comment lines are counted too, so a Line's number matches its line in the
        // script.
        ++number_;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::string_view t = trim(text);
        if (t.empty() || t.front() == '#') continue;
        // Indentation is trimmed before parsing, so source holds the line without its leading
        // blanks.
        return parse(std::string(t), number_);
    }
    return std::nullopt;
}

}  // namespace drive
