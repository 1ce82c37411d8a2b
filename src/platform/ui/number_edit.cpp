#include "platform/ui/number_edit.h"

#include <QValidator>

#include "platform/ui/control_kit.h"
#include "platform/ui/mask.h"

namespace ui::detail {

namespace {

// Keeps out what reaches the editor around its typing (Backspace, Delete, an
// input method): only a text on its way to a number that fits the mask, by
// keys typed at the caret, stands in it ("1.00,00" after "1." may become
// 1.700,00). A paste that stands as it was pasted is none, and is mended by
// deleting: the editor undoes only an edit that leaves such a text for one
// that is not.
class NumberGuard : public QValidator {
public:
    explicit NumberGuard(NumberEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int& caret) const override {
        if (!edit_->minus && input.contains(u'-')) return Invalid;
        const auto held = mask::typedNumber(edit_->numberMask, s(input), &caret);
        if (!held) return Invalid;
        input = q(*held);
        return Acceptable;
    }

private:
    NumberEdit* edit_;
};

}  // namespace

NumberEdit::NumberEdit(QWidget* parent, std::string maskText) : LineEdit(parent), numberMask(std::move(maskText)) {
    setValidator(new NumberGuard(this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// The editor counts positions in UTF-16 units, the typing in bytes of UTF-8:
// they part where a paste kept as it was holds letters.
mask::NumberBox NumberEdit::held() const {
    const QString shown = text();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const auto bytes = [&](qsizetype units) { return s(shown.left(units)).size(); };
    return {s(shown), bytes(from), bytes(from + selectedText().size())};
}

void NumberEdit::hold(const mask::NumberBox& before, const mask::NumberBox& after) {
    if (after.text != before.text || after.from != before.from || after.to != before.to)
        replaceText(after.text, static_cast<int>(q(std::string_view(after.text).substr(0, after.from)).size()));
}

void NumberEdit::typeKeys(const QString& keys) {
    const mask::NumberBox before = held();
    mask::NumberBox box = before;
    mask::typeNumber(numberMask, minus, box, s(keys));
    hold(before, box);
}

void NumberEdit::typePasted(const QString& pasted) {
    const mask::NumberBox before = held();
    mask::NumberBox box = before;
    mask::pasteNumber(numberMask, minus, box, s(pasted));
    hold(before, box);
}

}  // namespace ui::detail
