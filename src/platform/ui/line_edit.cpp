/*
 * Handles keys, mouse, paste, drag and focus for the one-line editor, and hands the text rules of
 * masked boxes to the mask functions. Every edit made by a box that types itself ends in
 * replaceText, which clears pristine and runs the typed handler only when the text really changed.
 * Focus by Tab selects the whole text. focusInEvent records when the mouse brought the focus, so
 * that the press that follows can select the whole text of a date box. Otherwise, clicks and focus
 * keep the caret no further than the end of the typed characters.
 */
#include "platform/ui/line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "platform/text/utf8.h"
#include "platform/ui/control_kit.h"
#include "platform/ui/mask.h"

namespace ui::detail {

void LineEdit::selectForTyping() {
    const int n = static_cast<int>(text().size());
    // A negative length selects backwards from the end, which leaves the caret at 0: for "12.03"
    // it selects five characters from position 5 down to 0.
    if (n > 0) setSelection(n, -n);
    else setCursorPosition(0);
}

void LineEdit::typeKeys(const QString& keys) {
    const bool selected = hasSelectedText();
    const auto from = static_cast<std::size_t>(selected ? selectionStart() : cursorPosition());
    const std::string now = s(text());
    // A selection is first blanked by mask::clear, and typing then starts at its first position,
    // so a selection is never shifted as a whole.
    const std::string base = selected ? mask::clear(mask, now, from, from + static_cast<std::size_t>(selectedText().size())) : now;
    std::size_t caret = 0;
    const std::string typedText = mask::typeOver(mask, base, utf8::oneLine(s(keys)), from, &caret);
    replaceText(typedText, static_cast<int>(caret));
}

void LineEdit::replaceText(const std::string& newText, int caret) {
    // Cleared even when the text ends up the same, since the box has now been touched.
    pristine = false;
    const bool changed = newText != s(text());
    setText(q(newText));
    setCursorPosition(caret);
    if (changed && typed) typed();
}

void LineEdit::keyPressEvent(QKeyEvent* e) {
    if (isReadOnly() || !typesItself()) return QLineEdit::keyPressEvent(e);
    if (e->matches(QKeySequence::Paste)) return paste(QClipboard::Clipboard);
    const bool command = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!e->text().isEmpty() && e->text()[0].isPrint() && !command) return typeKeys(e->text());
    const int key = e->key();
    if (mask.empty()) return QLineEdit::keyPressEvent(e);
    const bool selected = hasSelectedText();
    const int from = selected ? selectionStart() : cursorPosition();
    const int to = selected ? selectionStart() + static_cast<int>(selectedText().size()) : from;
    const std::string now = s(text());
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // Without a selection, Backspace takes the input position before the caret and Delete the
        // one at or after it, skipping literals. For mask "99.99", text "12.34" and the caret at
        // 3, Backspace finds position 1 and leaves "1 .34" with the caret at 1.
        if (selected) return replaceText(mask::clear(mask, now, static_cast<std::size_t>(from), static_cast<std::size_t>(to)), from);
        const auto at = key == Qt::Key_Backspace ? mask::inputBefore(mask, static_cast<std::size_t>(from))
                                                 : mask::inputFrom(mask, static_cast<std::size_t>(from));
        if (at) replaceText(mask::removeAt(mask, now, *at), static_cast<int>(*at));
        return;
    }
    // End stops after the last typed character, not after the trailing blanks; with Shift the
    // editor extends the selection as usual.
    if (key == Qt::Key_End && !(e->modifiers() & Qt::ShiftModifier)) {
        deselect();
        setCursorPosition(textEnd());
        return;
    }
    // Cut copies the selection first, then blanks it rather than removing it, so the literals stay
    // in place.
    if (e->matches(QKeySequence::Cut)) {
        copy();
        if (selected) replaceText(mask::clear(mask, now, static_cast<std::size_t>(from), static_cast<std::size_t>(to)), from);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void LineEdit::paste(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (typesItself()) typePasted(pasted);
    else insert(pasted);
}

void LineEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    keepCaretInText();
    // Reads and resets the flag set by focusInEvent, so only the first click after the focus
    // arrived selects the whole date.
    if ((clickBroughtFocus_ && wholeOnClick) || onlyBlanks()) selectForTyping();
    clickBroughtFocus_ = false;
}

void LineEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        // The selection is dropped first, so the pasted text is typed at the caret instead of over
        // the selected text.
        deselect();
        return paste(QClipboard::Selection);
    }
    QLineEdit::mouseReleaseEvent(e);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The editor's own Paste item, known by its caption (its shortcut is part of it).
    for (QAction* item : menu->actions()) {
        // startsWith is used because the caption carries the shortcut; the item's own connection
        // to this editor is swapped for paste, so the mask rules apply.
        if (!item->text().startsWith(QLineEdit::tr("&Paste"))) continue;
        QObject::disconnect(item, &QAction::triggered, this, nullptr);
        QObject::connect(item, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
    }
    menu->popup(e->globalPos());
}

void LineEdit::dragEnterEvent(QDragEnterEvent* e) {
    if (typesItself()) return e->ignore();
    QLineEdit::dragEnterEvent(e);
}

void LineEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    clickBroughtFocus_ = e->reason() == Qt::MouseFocusReason;
    // Focus from any other source, such as the program or a popup closing, only keeps the caret
    // within the text.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) selectForTyping();
    else keepCaretInText();
}

int LineEdit::textEnd() const { return static_cast<int>(mask::textEnd(mask, s(text()))); }

bool LineEdit::onlyBlanks() const {
    const QString t = text();
    if (!mask.empty()) return s(t) == mask::blank(mask);
    // An empty plain box does not count as blanks, so a click in it does not select anything.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u' '; });
}

void LineEdit::keepCaretInText() {
    if (mask.empty() || hasSelectedText()) return;
    if (cursorPosition() > textEnd()) setCursorPosition(textEnd());
}

}  // namespace ui::detail
