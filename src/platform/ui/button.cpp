// Buttons.
#include "platform/ui/controls.h"

#include <QPushButton>
#include <QShortcutEvent>

#include "platform/ui/control_kit.h"
#include "platform/ui/pictures.h"
#include "platform/ui/quote.h"

namespace ui::detail {

namespace {

// Qt presses a button by its accelerator without moving the focus, so the box
// being left would not finish its work (a calculation on leaving it) before
// the press; the registry's press by accelerator moves the focus first, as a
// click does. An accelerator two buttons share keeps Qt's own handling: it
// moves the focus between them and presses neither.
class AcceleratedButton : public QPushButton {
public:
    AcceleratedButton(QWidget* parent, std::string window, std::string name)
        : QPushButton(parent), window_(std::move(window)), name_(std::move(name)) {}

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous())
            if (Control* self = findControl(window_, name_)) {
                pressByAccelerator(*self);
                return true;
            }
        return QPushButton::event(e);
    }

private:
    std::string window_, name_;
};

class ButtonControl : public Control, public Pictured {
public:
    ButtonControl(Window& w, std::string n, QPushButton* b) : Control(w, std::move(n), Kind::Button, b), button_(b) {
        QObject::connect(button_, &QPushButton::clicked, [this] { detail::invoke(on.click); });
    }
    std::string text() const override { return s(button_->text()); }
    void setText(std::string_view v) override { button_->setText(q(v)); }
    std::string show() const override { return quote(text()); }
    // The picture shows at its own size, 16 or 24 pixels.
    void setPicture(std::string_view r) override {
        const QIcon picture = icon(r);
        button_->setIcon(picture);
        if (!picture.isNull()) button_->setIconSize(picture.availableSizes().value(0, button_->iconSize()));
    }

private:
    QPushButton* button_;
};

}  // namespace

std::unique_ptr<Control> makeButton(Window& w, std::string n, QWidget* p) {
    auto* button = new AcceleratedButton(p, w.name(), n);
    return make<ButtonControl>(w, std::move(n), button);
}

}  // namespace ui::detail
