/*
 * Connects the application's focus changes and Enter key to the controls that widgets belong to. A
 * widget finds its control through the window and control names stored as properties on it or its
 * nearest marked ancestor. One Behaviour object, made by the first installKeyboard call, passes
 * each focus change to moveFocus and filters every key press. Enter is consumed only when
 * pressEnter took it, and only then may the focus move on.
 */
#include "platform/ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWidget>

#include "platform/ui/registry.h"

namespace ui::detail {

Control* controlOf(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant c = w->property("kasavel.control");
        // The first marked ancestor decides: if the registry does not know its name, the result is
        // null and the search does not go further up.
        if (c.isValid()) return findControl(w->property("kasavel.window").toString().toStdString(), c.toString().toStdString());
    }
    return nullptr;
}

bool ctrlEnterBreaksLine(const Control& c) { return c.kind() == Kind::Edit; }

namespace {

class Behaviour : public QObject {
public:
    Behaviour() {
        connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
            if (Control* c = controlOf(now)) moveFocus(c->window(), c);
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        // A control's popup (a date box's calendar) takes its own Enter.
        auto* widget = qobject_cast<QWidget*>(o);
        if (widget && widget->window()->windowType() == Qt::Popup) return false;
        Control* c = controlOf(widget);
        if (!c) return false;
        if ((k->modifiers() & Qt::ControlModifier) && ctrlEnterBreaksLine(*c)) return false;
        // The name is copied before the action runs, and the window is looked up again by it
        // afterwards, so nothing read after the action comes through c.
        const std::string window = c->window().name();
        if (!pressEnter(*c)) return false;
        if (enterMovesFocus())
            if (Window* w = findWindow(window); w && w->focus) {
                // Focus moved by a key shows its frame, as the Tab key's does.
                w->widget->setAttribute(Qt::WA_KeyboardFocusChange);
                w->focus->widget()->setFocus();
            }
        return true;
    }
};

}  // namespace

void installKeyboard() {
    static Behaviour* behaviour = nullptr;
    if (behaviour) return;
    behaviour = new Behaviour;
    qApp->installEventFilter(behaviour);
}

}  // namespace ui::detail
