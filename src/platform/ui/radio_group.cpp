// Radio groups: a column of options, one of them checked.
#include "platform/ui/controls.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/control_kit.h"

namespace ui::detail {

namespace {

// A radio button's ID is its 1-based position. value() is that ID, or 0 while no option is
// checked.
class RadioControl : public Control {
public:
    RadioControl(Window& w, std::string n, QWidget* box, std::vector<std::string> options)
        : Control(w, std::move(n), Kind::Radio, box), group_(new QButtonGroup(box)) {
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        // IDs start at 1, so an unchecked group (checkedId -1) reads as 0 and cannot be mistaken
        // for an option. For example, options {"a","b","c"} get IDs 1, 2 and 3.
        int id = 1;
        for (const auto& o : options) {
            auto* b = new QRadioButton(q(o), box);
            layout->addWidget(b);
            group_->addButton(b, id++);
            // The focus that comes to the group goes to its checked option, where
            // the arrow keys change the choice.
            QObject::connect(b, &QRadioButton::toggled, [box, b](bool checked) {
                if (checked) box->setFocusProxy(b);
            });
        }
        // Until an option is checked, focus given to the group goes to the first option.
        if (!group_->buttons().isEmpty()) box->setFocusProxy(group_->buttons().front());
        // idClicked is emitted only for a click (the user's, or the button's own click()), and not
        // by setChecked. So a program's setValue runs no change handler.
        QObject::connect(group_, &QButtonGroup::idClicked, [this] { fireChange(); });
    }
    // checkedId() is -1 when no option is checked; std::max turns that into 0.
    int value() const override { return std::max(0, group_->checkedId()); }
    void setValue(int v) override {
        // An ID with no button, such as 0 or one past the last option, leaves the choice
        // unchanged.
        if (auto* b = group_->button(v)) {
            Quiet quiet(group_);
            b->setChecked(true);
        }
    }
    bool reportsChange() const override { return true; }
    // The driver sees the checked option's 1-based position, or "0" when none is checked.
    std::string show() const override { return std::to_string(value()); }
    void userSet(std::string_view v) override {
        const int p = toPosition(v);
        // An unknown option is refused as a user action rather than raised as a program fault.
        if (!group_->button(p)) throw Refused("no option " + std::string(v));
        setValue(p);
        // A user's set counts as a change, so the change handler runs after the option is checked.
        fireChange();
    }

private:
    QButtonGroup* group_;
};

}  // namespace

std::unique_ptr<Control> makeRadioGroup(Window& w, std::string n, QWidget* p, std::vector<std::string> options) {
    return make<RadioControl>(w, std::move(n), new QWidget(p), std::move(options));
}

}  // namespace ui::detail
