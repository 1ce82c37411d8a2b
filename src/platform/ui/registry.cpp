/*
 * Keeps every window and its controls by name, ignoring case, and routes focus and key presses
 * among them. The registry owns the windows, and each window owns its controls in focus order.
 * Handlers run through invoke and guarded, so whatever they throw ends the program through
 * handlerThrew. Because any handler may release a window or move the focus, the routines that run
 * handlers (moveFocus, pressEnter, pressByAccelerator) save names first. After each handler they
 * look the window and control up again, and stop when either is gone or the focus has moved
 * elsewhere.
 */
#include "platform/ui/registry.h"

#include <QMainWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "platform/fault/fault.h"
#include "platform/ui/interaction.h"

namespace ui::detail {

namespace {
// Windows are kept in definition order, so activeWindow can take the newest shown window from the
// back.
std::vector<std::unique_ptr<Window>>& all() {
    static std::vector<std::unique_ptr<Window>> windows;
    return windows;
}
// Set through ui::setEnterMovesFocus, and read by pressEnter.
bool enterMoves = false;

// A control on a tab page that is not in front: its page comes to the front
// (running the tab's change handler, as a user's change of page does).
void showPageOf(const Control& c) {
    // Climbs from the control to the window's client area. At each level where a widget is a page
    // of a QTabWidget's stack, that page is brought to the front, so tabs nested inside tabs are
    // all turned.
    for (QWidget* w = c.widget(); w && w != c.window().client; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->currentWidget() != w) tabs->setCurrentWidget(w);
    }
}
}  // namespace

std::string lower(std::string_view s) {
    std::string out(s);
    // Bytes are cast to unsigned char because std::tolower needs values that fit an unsigned char.
    // Each byte is lowered on its own.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

Control::Control(Window& window, std::string name, Kind kind, QWidget* widget)
    : window_(window), name_(std::move(name)), kind_(kind), widget_(widget) {}

Control::~Control() = default;

bool Control::focusable() const {
    return kind_ != Kind::Label && kind_ != Kind::Image && kind_ != Kind::Tab && kind_ != Kind::Link &&
           kind_ != Kind::Canvas;
}
bool Control::enabled() const { return widget_->isEnabled(); }
bool Control::visible() const { return !widget_->isHidden(); }
// Widgets that have no "readOnly" property read as not read-only.
bool Control::readOnly() const { return widget_->property("readOnly").toBool(); }

void Control::unsupported(std::string_view what) const {
    // A property a control lacks is a program fault. Because this never returns, the base text()
    // and value() need no return value.
    fault::raise(std::string(what) + " is not a property of control " + name_ + " of window " + window_.name());
}

std::string Control::text() const { unsupported("text"); }
void Control::setText(std::string_view) { unsupported("text"); }
int Control::value() const { unsupported("value"); }
void Control::setValue(int) { unsupported("value"); }

// A user's set on a control without a value is refused, not raised as a fault.
void Control::userSet(std::string_view) { throw Refused("control " + name_ + " takes no value"); }

void Control::fireChange() const { detail::invoke(on.change); }

Window::Window(const WindowSpec& s, QMainWindow* w, QWidget* c) : definition(s), widget(w), client(c) {}

Window::~Window() {
    // Controls go first, while their widgets still exist. The window is hidden at once, but
    // deleted only after control returns to Qt's event loop, because the handler that released it
    // may still be running inside its widgets.
    controls.clear();
    widget->hide();
    widget->deleteLater();
}

Control* Window::find(std::string_view n) const {
    const std::string key = lower(n);
    // The first control whose name matches, ignoring case, wins.
    for (const auto& c : controls)
        if (lower(c->name()) == key) return c.get();
    return nullptr;
}

Window* findWindow(std::string_view name) {
    const std::string key = lower(name);
    for (const auto& w : all())
        if (lower(w->name()) == key) return w.get();
    return nullptr;
}

Window& window(std::string_view name) {
    Window* w = findWindow(name);
    if (!w) fault::raise("Window " + std::string(name) + " is not defined");
    return *w;
}

Control* findControl(std::string_view w, std::string_view name) {
    Window* win = findWindow(w);
    return win ? win->find(name) : nullptr;
}

Control& control(std::string_view w, std::string_view name) {
    Control* c = window(w).find(name);
    // A missing window is raised by window(); a missing control of an existing window is raised
    // here.
    if (!c) fault::raise("Control " + std::string(name) + " of window " + std::string(w) + " is not defined");
    return *c;
}

std::vector<Window*> windows() {
    std::vector<Window*> out;
    for (const auto& w : all()) out.push_back(w.get());
    return out;
}

Window* activeWindow() {
    for (auto it = all().rbegin(); it != all().rend(); ++it)
        if ((*it)->shown) return it->get();
    return nullptr;
}

void addWindow(std::unique_ptr<Window> w) {
    // Names differing only in case count as duplicates.
    if (findWindow(w->name())) fault::raise("Window " + w->name() + " is already defined");
    all().push_back(std::move(w));
}

void removeWindow(std::string_view name) {
    auto& v = all();
    const std::string key = lower(name);
    auto it = std::find_if(v.begin(), v.end(), [&](const auto& w) { return lower(w->name()) == key; });
    if (it == v.end()) return;
    // The window is taken out of the vector before it is destroyed. So when ~Window runs at the
    // end of this function, the registry no longer lists it.
    std::unique_ptr<Window> gone = std::move(*it);
    v.erase(it);
}

Control& addControl(Window& w, std::unique_ptr<Control> c) {
    if (w.find(c->name())) fault::raise("Control " + c->name() + " of window " + w.name() + " is already defined");
    w.controls.push_back(std::move(c));
    // Returns the stored control, whose address stays the same as the vector grows.
    return *w.controls.back();
}

void handlerThrew() {
    try {
        // Rethrows the exception being handled, so it can be sorted by type.
        throw;
    } catch (const RunEnds&) {
        // The interaction's end of the run passes through to the caller instead of being treated
        // as a fault.
        throw;
    } catch (const fault::ProgramFault& e) {
        fatal(e.what());  // it names the place already
    } catch (const std::exception& e) {
        fatal(std::string("Unhandled exception: ") + e.what());
    } catch (...) {
        fatal("Unhandled exception of an unknown type");
    }
}

void invoke(const Action& a) {
    if (!a) return;
    // The copy keeps the handler's state alive even if running it destroys the original.
    Action copy = a;
    guarded(copy);
}

void moveFocus(Window& w, Control* to) {
    if (w.focus == to) return;
    Control* from = w.focus;
    // The focus is recorded before any handler runs, so a handler that reads the focus already
    // sees the new control.
    w.focus = to;
    const std::string windowName = w.name();
    if (from) {
        from->focusLeft();
        detail::invoke(from->on.lostFocus);
    }
    // The lost-focus handler may have released the window or moved the focus itself.
    Window* still = findWindow(windowName);
    // A null target stops here, after the old control's handlers have run.
    if (!still || still->focus != to || !to) return;
    // Bringing the page forward can run the tab's change handler, which is why the window and
    // focus are checked again.
    showPageOf(*to);
    still = findWindow(windowName);
    if (!still || still->focus != to) return;
    detail::invoke(to->on.gotFocus);
}

void focusByKey(Window& w, Control* to) {
    const std::string windowName = w.name();
    moveFocus(w, to);
    Window* still = findWindow(windowName);
    // The control selects its text only if the focus really came to it.
    if (still && to && still->focus == to) to->focusArrivedByKey();
}

void focusNext(Window& w) {
    const auto& cs = w.controls;
    if (cs.empty()) return;
    std::size_t start = 0;
    // Searching starts just after the current focus, or at the first control when nothing has the
    // focus.
    for (std::size_t i = 0; i < cs.size(); ++i)
        if (cs[i].get() == w.focus) start = i + 1;
    for (std::size_t k = 0; k < cs.size(); ++k) {
        // Wraps around. For example, with 4 controls and the focus at index 1, indices 2, 3, 0 and
        // then 1 are tried. So when only the current control qualifies, it is chosen again.
        Control* c = cs[(start + k) % cs.size()].get();
        if (c->focusable() && c->enabled() && c->visible()) {
            focusByKey(w, c);
            return;
        }
    }
}

bool enterMovesFocus() { return enterMoves; }

bool pressEnter(Control& c) {
    // Grids keep Enter for themselves, so false is returned before any action runs.
    if (c.kind() == Kind::Grid) return false;
    // A button's own Enter action is its press, as on every desktop, unless
    // the window gives it another (one that may only pass over it).
    const bool button = c.kind() == Kind::Button;
    const Action action = button && !c.on.enter ? c.on.click : c.on.enter;
    const std::string window = c.window().name(), name = c.name();  // the action may release the window
    // The program's focus-move count is taken before the action runs, to tell whether the action
    // moved the focus itself.
    const unsigned programMoves = c.window().programFocusMoves;
    detail::invoke(action);
    // Without focus moving: for example, a text box with no Enter action returns false, and the
    // key goes to the box.
    if (!enterMoves) return button || static_cast<bool>(action);
    // An action that closed the window, or put the focus somewhere itself (a
    // refusal on the box it names, a button that stays for the next press),
    // leaves it there.
    Window* w = findWindow(window);
    // Moves on only if the same control still has the focus and the program moved no focus
    // meanwhile.
    if (w && w->focus && w->focus == w->find(name) && w->programFocusMoves == programMoves) focusNext(*w);
    // With focus moving on, Enter is always used up, even when no action ran.
    return true;
}

void pressByAccelerator(Control& button) {
    Window& w = button.window();
    const std::string window = w.name(), name = button.name();
    moveFocus(w, &button);
    // The handler of the control left may have released the window, moved the
    // focus (a refusal) or changed the button.
    Control* still = findControl(window, name);
    if (!still || still->window().focus != still || !still->enabled() || !still->visible()) return;
    // Marks the focus change as coming from the keyboard, together with ShortcutFocusReason, as
    // when the shortcut focuses the button itself.
    still->window().widget->setAttribute(Qt::WA_KeyboardFocusChange);
    still->widget()->setFocus(Qt::ShortcutFocusReason);
    // The button is looked up once more before its click handler runs.
    if ((still = findControl(window, name))) detail::invoke(still->on.click);
}

void pressCloseBox(Window& w) {
    if (w.onCloseBox) detail::invoke(w.onCloseBox);
    else Win(w.name()).release();
}

bool pressEscape(Window& w) {
    // The cancel button is pressed only when it is enabled and visible.
    if (Control* cancel = w.find(w.cancelButton); cancel && cancel->enabled() && cancel->visible()) {
        detail::invoke(cancel->on.click);
        return true;
    }
    // With no usable cancel button, only a modal window that has a close box treats Escape as its
    // close box.
    if (w.definition.kind != WindowKind::Modal || !w.definition.closeBox) return false;
    pressCloseBox(w);
    return true;
}

}  // namespace ui::detail

namespace ui {
void setEnterMovesFocus(bool on) { detail::enterMoves = on; }
}  // namespace ui
