#pragma once
// The program-wide behaviour of focus and keys, installed once on the
// application: the user's focus changes reach the got/lost focus handlers, and
// Enter runs the focused control's own action and then moves on when the
// program asks for that; Ctrl+Enter in an edit box is its line break.
class QWidget;

namespace ui::detail {

class Control;

void installKeyboard();
// The control a widget belongs to (a widget inside a control finds it too).
Control* controlOf(QWidget* widget);
// Ctrl+Enter writes the line break of an edit box; on every other control it
// is Enter.
bool ctrlEnterBreaksLine(const Control& c);

}  // namespace ui::detail
