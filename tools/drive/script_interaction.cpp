#include "tools/drive/script_interaction.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QWidget>
#include <optional>

#include "platform/ui/quote.h"
#include "platform/ui/controls.h"
#include "platform/ui/keyboard.h"

namespace drive {

namespace ud = ui::detail;

namespace {

std::string withoutAmpersand(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return out;
}

// The window a user can work in: no modal window shown after it.
ud::Window& reachable(const std::string& name) {
    ud::Window* w = ud::findWindow(name);
    if (!w || !w->shown) throw Failed("window " + name + " is not open");
    bool after = false;
    for (ud::Window* other : ud::windows()) {
        if (other == w) after = true;
        else if (after && other->shown && other->definition.kind == ui::WindowKind::Modal)
            throw Failed("window " + name + " is behind modal window " + other->name());
    }
    return *w;
}

ud::Control& usable(const Line& l) {
    ud::Window& w = reachable(l.window);
    ud::Control* c = w.find(l.control);
    if (!c) throw Failed("window " + l.window + " has no control " + l.control);
    if (!c->visible()) throw Failed("control " + l.window + "." + l.control + " is hidden");
    if (!c->enabled()) throw Failed("control " + l.window + "." + l.control + " is disabled");
    return *c;
}

QWidget* keyTarget(const ud::Control& c) {
    QWidget* target = c.widget();
    while (target->focusProxy()) target = target->focusProxy();
    return target;
}

// Whether a widget takes the focus on a mouse press, as Qt decides it: its
// focus policy, and its focus proxy's, hold ClickFocus.
bool takesClickFocus(const QWidget* w) {
    const QWidget* proxy = w;
    while (proxy->focusProxy()) proxy = proxy->focusProxy();
    return (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
           (proxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// `set`, `click`, `dblclick` and `cell` move the focus first, as a mouse press
// on the control moves it: Qt gives the focus to the first enabled widget, from
// the one pressed outwards to its window, that takes the focus on a click. A
// push button or a box takes it; a link label takes none, and neither does
// anything around it, so pressing one leaves the focus where it was.
void focusOn(ud::Control& c) {
    for (QWidget* w = keyTarget(c); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->isEnabled() || !takesClickFocus(w)) continue;
        if (ud::Control* to = ud::controlOf(w)) ud::moveFocus(to->window(), to);
        return;
    }
}

// `place`: where a window stands on the screen with its outer size, or where a
// control stands in its window.
std::string placed(const Line& l) {
    ud::Window* w = ud::findWindow(l.window);
    if (!w) throw Failed("window " + l.window + " is not defined");
    const auto where = [](int col, int row, int width, int height) {
        return " at " + std::to_string(col) + "," + std::to_string(row) + " size " + std::to_string(width) + "x" +
               std::to_string(height);
    };
    if (l.control.empty()) {
        const ui::Win win(l.window);
        return l.window + where(w->widget->x(), w->widget->y(), win.width(), win.height());
    }
    if (!w->find(l.control)) throw Failed("window " + l.window + " has no control " + l.control);
    const ui::Ctl c(l.window, l.control);
    return l.window + "." + l.control + where(c.col(), c.row(), c.width(), c.height());
}

std::string shown(const Line& l) {
    if (l.control.empty()) {
        ud::Window* w = ud::findWindow(l.window);
        if (!w) throw Failed("window " + l.window + " is not defined");
        return l.window + " = " + ui::quote(ui::Win(l.window).title());
    }
    ud::Window* w = ud::findWindow(l.window);
    if (!w) throw Failed("window " + l.window + " is not defined");
    const std::string head = l.window + "." + l.control + " = ";
    if (ud::lower(l.control) == "statusbar") {
        std::string items;
        for (const auto& i : w->statusItems) items += (items.empty() ? "" : " ") + ui::quote(i);
        return head + items;
    }
    ud::Control* c = w->find(l.control);
    if (!c) throw Failed("window " + l.window + " has no control " + l.control);
    std::string value = c->show();
    std::string suffix;
    if (!c->enabled()) suffix += " [disabled]";
    if (!c->visible()) suffix += " [hidden]";
    const std::size_t firstLineEnd = value.find('\n');
    if (firstLineEnd == std::string::npos) return head + value + suffix;
    return head + value.substr(0, firstLineEnd) + suffix + value.substr(firstLineEnd);
}

// The window's hot key a key line names; Backspace is none.
std::optional<ui::Key> hotKeyOf(const std::string& k) {
    if (k == "Insert") return ui::Key::Insert;
    if (k == "Delete") return ui::Key::Delete;
    if (k == "Enter") return ui::Key::Enter;
    if (k == "Escape") return ui::Key::Escape;
    return std::nullopt;
}

// A key pressed and released in a widget, as a person's hand presses it:
// the widget's own key handling decides what it does.
void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

void pressKey(const ud::Control& c, Qt::Key key, const QString& text = {}) {
    pressKey(keyTarget(c), key, Qt::NoModifier, text);
}

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The keys a key line names that only the focus (or an open popup) handles.
std::optional<KeyPress> plainKeyOf(const std::string& k) {
    if (k == "Tab") return KeyPress{Qt::Key_Tab, Qt::NoModifier};
    if (k == "Shift+Tab") return KeyPress{Qt::Key_Backtab, Qt::ShiftModifier};
    if (k == "Alt+Down") return KeyPress{Qt::Key_Down, Qt::AltModifier};
    if (k == "Enter") return KeyPress{Qt::Key_Return, Qt::NoModifier};
    if (k == "Ctrl+Enter") return KeyPress{Qt::Key_Return, Qt::ControlModifier};
    if (k == "Escape") return KeyPress{Qt::Key_Escape, Qt::NoModifier};
    if (k == "Left") return KeyPress{Qt::Key_Left, Qt::NoModifier};
    if (k == "Right") return KeyPress{Qt::Key_Right, Qt::NoModifier};
    if (k == "Shift+Left") return KeyPress{Qt::Key_Left, Qt::ShiftModifier};
    if (k == "Shift+Right") return KeyPress{Qt::Key_Right, Qt::ShiftModifier};
    return std::nullopt;
}

// The one button of the window whose caption's accelerator is "Alt+" and the
// letter, found as Qt finds it; it must be visible and enabled, as for a click.
ud::Control& acceleratedButton(ud::Window& w, const std::string& key) {
    const QString letter = QString::fromStdString(key.substr(4)).toUpper();
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(letter.at(0).unicode())));
    ud::Control* found = nullptr;
    for (const auto& c : w.controls) {
        if (c->kind() != ud::Kind::Button) continue;
        if (QKeySequence::mnemonic(QString::fromStdString(c->text())) != wanted) continue;
        if (found) throw Failed("window " + w.name() + " has more than one button with the accelerator " + key);
        found = c.get();
    }
    if (!found) throw Failed("window " + w.name() + " has no button with the accelerator " + key);
    Line named;
    named.window = w.name();
    named.control = found->name();
    return usable(named);
}

// The control that has the focus, where typing goes.
ud::Control& focused(const Line& l) {
    ud::Control& c = usable(l);
    if (c.window().focus != &c) throw Failed("control " + l.window + "." + l.control + " does not have the focus");
    if (c.readOnly()) throw Failed("control " + l.window + "." + l.control + " is read-only");
    const ud::Kind k = c.kind();
    if (k != ud::Kind::Text && k != ud::Kind::Masked && k != ud::Kind::Number && k != ud::Kind::Date &&
        k != ud::Kind::Edit)
        throw Failed("control " + l.window + "." + l.control + " takes no typing");
    return c;
}

const char* dialogName(ui::DialogKind k) {
    switch (k) {
        case ui::DialogKind::Open: return "open";
        case ui::DialogKind::Save: return "save";
        case ui::DialogKind::Folder: return "folder";
    }
    return "";
}

}  // namespace

template <class Done>
void ScriptInteraction::runUntil(Done done) {
    while (!done()) {
        // Widgets of released windows go now, while no handler of theirs runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto line = script_.next();
        if (!line) {
            ui::releaseAllWindows();
            throw Ended{0};
        }
        run(*line);
    }
}

void ScriptInteraction::mainLoop() {
    runUntil([] { return false; });
}

void ScriptInteraction::modalLoop(const std::string& window) {
    ++modalsShown_;
    runUntil([&] { return !ui::windowExists(window); });
}

void ScriptInteraction::run(const Line& l) {
    try {
        switch (l.verb) {
            case Verb::Menu: {
                const std::string popup = l.value.substr(0, l.value.find('/'));
                const std::string item = l.value.substr(l.value.find('/') + 1);
                for (ud::Window* w : ud::windows()) {
                    if (w->definition.kind != ui::WindowKind::Main) continue;
                    reachable(w->name());
                    for (const auto& p : w->menu) {
                        if (withoutAmpersand(p.caption) != popup) continue;
                        for (const auto& i : p.items)
                            if (!i.caption.empty() && withoutAmpersand(i.caption) == item) {
                                ud::invoke(i.action);
                                return;
                            }
                    }
                }
                throw Failed("no menu item " + l.value);
            }
            case Verb::Click:
                if (ud::Control* c = pressed(l)) ud::invoke(c->on.click);
                return;
            case Verb::Set: {
                ud::Control& c = usable(l);
                if (c.readOnly()) throw Failed("control " + l.window + "." + l.control + " is read-only");
                focusOn(c);
                if (ud::Control* still = ud::findControl(l.window, l.control)) still->userSet(l.value);
                return;
            }
            case Verb::Type: {
                const std::string window = l.window, control = l.control;
                focused(l);
                for (const QChar ch : QString::fromStdString(l.value)) {
                    // A handler of one key may release the window.
                    ud::Control* c = ud::findControl(window, control);
                    if (!c) return;
                    pressKey(*c, static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
                }
                return;
            }
            case Verb::Paste: {
                // The clipboard holds VALUE, and Ctrl+V goes where the caret stands.
                QGuiApplication::clipboard()->setText(QString::fromStdString(l.value));
                pressKey(keyTarget(focused(l)), Qt::Key_V, Qt::ControlModifier);
                return;
            }
            case Verb::Enter: {
                ud::Control& c = usable(l);
                ud::focusByKey(c.window(), &c);
                return;
            }
            case Verb::Leave: {
                ud::Control& c = usable(l);
                if (c.window().focus != &c) throw Failed("control " + l.control + " does not have the focus");
                ud::focusNext(c.window());
                return;
            }
            case Verb::DblClick:
                if (ud::Control* c = pressed(l)) ud::invoke(c->on.dblClick);
                return;
            case Verb::Header: {
                ud::Control& c = usable(l);
                if (c.on.headClick) {
                    auto copy = c.on.headClick;
                    ud::guarded([&] { copy(l.column); });
                }
                return;
            }
            case Verb::Cell: {
                ud::Control& c = usable(l);
                auto* grid = dynamic_cast<ud::GridLike*>(&c);
                if (!grid) throw Failed("control " + l.control + " is no grid");
                focusOn(c);
                if (auto* still = dynamic_cast<ud::GridLike*>(ud::findControl(l.window, l.control)))
                    still->userEditCell(l.line, l.column, l.value);
                return;
            }
            case Verb::Key: {
                ud::Window& w = reachable(l.window);
                if (isAccelerator(l.value)) {
                    ud::pressByAccelerator(acceleratedButton(w, l.value));
                    return;
                }
                // An open popup (a calendar) takes the keys while it is open.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    if (const auto k = plainKeyOf(l.value)) {
                        pressKey(popup->focusWidget() ? popup->focusWidget() : popup, k->key, k->modifiers);
                        return;
                    }
                }
                // The arrows move the caret, with Shift the selection, in the control that has the focus.
                if (const auto k = plainKeyOf(l.value); k && (k->key == Qt::Key_Left || k->key == Qt::Key_Right)) {
                    if (w.focus) pressKey(keyTarget(*w.focus), k->key, k->modifiers);
                    return;
                }
                // Space acts in the control that has the focus: it presses a button, types a blank in a box.
                if (l.value == "Space") {
                    if (w.focus) pressKey(*w.focus, Qt::Key_Space, " ");
                    return;
                }
                // Ctrl+Enter as the program's keyboard takes it: an edit box's line break, elsewhere Enter.
                if (l.value == "Ctrl+Enter") {
                    if (!w.focus) return;
                    if (ud::ctrlEnterBreaksLine(*w.focus))
                        pressKey(keyTarget(*w.focus), Qt::Key_Return, Qt::ControlModifier);
                    else
                        ud::pressEnter(*w.focus);
                    return;
                }
                if (l.value == "Tab" || l.value == "Shift+Tab" || l.value == "Alt+Down") {
                    if (!w.focus) return;
                    // The key goes where the focus is: Qt's focus is put there first, and the
                    // focus the key moves comes back to the window as a user's does.
                    QWidget* target = keyTarget(*w.focus);
                    target->setFocus(Qt::OtherFocusReason);
                    const auto k = plainKeyOf(l.value);
                    pressKey(target, k->key, k->modifiers);
                    if (ud::Window* still = ud::findWindow(l.window))
                        if (ud::Control* now = ud::controlOf(still->widget->focusWidget()); now && now != still->focus)
                            ud::focusByKey(*still, now);
                    return;
                }
                const auto key = hotKeyOf(l.value);
                if (auto it = key ? w.keys.find(*key) : w.keys.end(); it != w.keys.end()) {
                    ud::invoke(it->second);
                    return;
                }
                if (key == ui::Key::Enter && w.focus) ud::pressEnter(*w.focus);
                if (key == ui::Key::Escape) ud::pressEscape(w);
                // Delete and Backspace without a hot key act in the control that has the focus.
                if ((key == ui::Key::Delete || !key) && w.focus)
                    pressKey(*w.focus, key ? Qt::Key_Delete : Qt::Key_Backspace);
                return;
            }
            case Verb::Close: {
                ud::Window& w = reachable(l.window);
                if (!w.definition.closeBox) throw Failed("window " + l.window + " has no close box");
                ud::pressCloseBox(w);
                return;
            }
            case Verb::AnswerYes: case Verb::AnswerNo: case Verb::SaveFile: case Verb::OpenFile:
            case Verb::Folder: case Verb::Cancel:
                kept_.push_back(l);
                return;
            case Verb::Show:
                out_ << shown(l) << "\n";
                return;
            case Verb::Place:
                out_ << placed(l) << "\n";
                return;
            case Verb::Screen:
                throw Failed("a screen line stands first in the script, before the program starts");
            case Verb::Expect: {
                const std::string actual = shown(l);
                const std::string first = actual.substr(0, actual.find('\n'));
                const std::string wanted = l.window + (l.control.empty() ? "" : "." + l.control) + " = " + l.value;
                if (first != wanted) throw Failed("expected: " + wanted + "\n  shown:    " + first);
                return;
            }
        }
    } catch (const ud::Refused& r) {
        throw Failed(r.what());
    }
}

// `click` and `dblclick`: the mouse press moves the focus first. The click
// reaches the control only if it is still there, visible and enabled: the
// lost-focus handler of the control left (and a cell edit it commits) may hide
// or disable it, as a table that no longer fits the page disables Print, and a
// disabled button takes no click, so the line fails. A message, question,
// dialog or modal window that came up meanwhile takes the mouse's release, as
// a modal window takes every click on the windows under it: the press is lost
// and nothing more happens. Nullptr when nothing is to be clicked.
ud::Control* ScriptInteraction::pressed(const Line& l) {
    ud::Control& c = usable(l);
    const ud::Control* had = c.window().focus;
    const std::string left = had && had != &c ? l.window + "." + had->name() : "";
    const unsigned modalsBefore = modalsShown_;
    focusOn(c);
    ud::Control* still = ud::findControl(l.window, l.control);
    if (!still || modalsShown_ != modalsBefore) return nullptr;
    const char* lost = !still->visible() ? "hidden" : !still->enabled() ? "disabled" : nullptr;
    if (!lost) return still;
    throw Failed("control " + l.window + "." + l.control + " became " + lost + " when " +
                 (left.empty() ? "it got the focus" : left + " lost the focus to it") + ": the click pressed nothing");
}

Line ScriptInteraction::answer(const std::string& what) {
    if (!kept_.empty()) {
        Line l = kept_.front();
        kept_.pop_front();
        return l;
    }
    auto line = script_.next();
    if (!line) {
        out_ << "\n";  // ends the transcript line of the question or dialog
        throw Failed(what + " left unanswered at the end of the script");
    }
    return *line;
}

void ScriptInteraction::message(ui::MsgKind kind, std::string_view title, std::string_view text) {
    ++modalsShown_;
    const char* name = kind == ui::MsgKind::Plain  ? "plain"
                       : kind == ui::MsgKind::Info ? "info"
                       : kind == ui::MsgKind::Stop ? "stop"
                                                   : "warning";
    out_ << "msg " << name << " " << ui::quote(title) << " " << ui::quote(text) << "\n";
}

bool ScriptInteraction::question(std::string_view title, std::string_view text) {
    ++modalsShown_;
    out_ << "msg question " << ui::quote(title) << " " << ui::quote(text);
    const Line a = answer("a question");
    if (a.verb != Verb::AnswerYes && a.verb != Verb::AnswerNo) {
        out_ << "\n";
        throw Failed("line " + std::to_string(a.number) + " does not answer the question: " + a.source);
    }
    const bool yes = a.verb == Verb::AnswerYes;
    out_ << " -> " << (yes ? "yes" : "no") << "\n";
    return yes;
}

std::optional<std::string> ScriptInteraction::dialog(const ui::DialogRequest& r) {
    ++modalsShown_;
    const bool asksBeforeReplacing = r.kind == ui::DialogKind::Save && r.replacing == ui::Replacing::DialogAsks;
    for (;;) {
        out_ << "dialog " << dialogName(r.kind) << " " << ui::quote(r.title);
        if (r.kind == ui::DialogKind::Save)
            out_ << (asksBeforeReplacing ? " [asks before replacing]" : " [replacing left to the program]");
        const Line a = answer("a dialog");
        const Verb fits = r.kind == ui::DialogKind::Open   ? Verb::OpenFile
                          : r.kind == ui::DialogKind::Save ? Verb::SaveFile
                                                           : Verb::Folder;
        if (a.verb == Verb::Cancel) {
            out_ << " -> cancel\n";
            return std::nullopt;
        }
        if (a.verb != fits) {
            out_ << "\n";
            throw Failed("line " + std::to_string(a.number) + " does not answer the dialog: " + a.source);
        }
        out_ << " -> " << a.value << "\n";
        // The save dialog's own question, as the toolkit's dialog asks it about
        // a file that stands at the name chosen; no leaves the dialog open for
        // another name.
        const QFileInfo chosen(QString::fromStdString(a.value));
        if (!asksBeforeReplacing || !chosen.exists() || chosen.isDir()) return a.value;
        const QString replace =
            QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
        if (question(r.title, replace.arg(chosen.fileName()).toStdString())) return a.value;
    }
}

void ScriptInteraction::waitShown(std::string_view text) { out_ << "wait " << ui::quote(text) << "\n"; }

bool ScriptInteraction::openExternal(std::string_view target) {
    out_ << "open " << ui::quote(target) << "\n";
    return true;
}

void ScriptInteraction::windowOpened(const std::string& window) { out_ << "window open " << window << "\n"; }

void ScriptInteraction::windowClosed(const std::string& window) { out_ << "window close " << window << "\n"; }

void ScriptInteraction::windowInFront(const std::string& window) { out_ << "window front " << window << "\n"; }

void ScriptInteraction::previewShown(int pages) { out_ << "preview " << pages << " pages\n"; }

void ScriptInteraction::print(int pages, const std::function<void()>&) { out_ << "printed " << pages << " pages\n"; }

void ScriptInteraction::endProcess(int exitCode) { throw Ended{exitCode}; }

}  // namespace drive
