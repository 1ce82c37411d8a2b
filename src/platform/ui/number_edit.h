#pragma once
// The editor of number boxes and of the number cells of grids: it takes only
// keys and deletions that leave a text which more keys typed at the caret
// make a number fitting its mask (mask::typeNumber), and a paste whole, or as
// it was pasted where the box cannot take it (mask::pasteNumber); it holds the
// number as typed, without the blanks that right-align it.
#include <string>

#include "platform/ui/line_edit.h"
#include "platform/ui/number_typing.h"

namespace ui::detail {

class NumberEdit : public LineEdit {
public:
    NumberEdit(QWidget* parent, std::string mask);
    std::string numberMask;
    bool minus = true;  // whether a minus sign can be typed in front

protected:
    bool typesItself() const override { return true; }
    void typeKeys(const QString& keys) override;
    void typePasted(const QString& text) override;

private:
    mask::NumberBox held() const;
    // Shows what typing made of `before`; keys all refused leave the selection as it was.
    void hold(const mask::NumberBox& before, const mask::NumberBox& after);
};

}  // namespace ui::detail
