// Multi-line edit boxes.
#include "platform/ui/controls.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "platform/ui/control_kit.h"
#include "platform/ui/quote.h"

namespace ui::detail {

namespace {

// A multi-line box that refuses keys and pastes past its limit. Its line
// break is typed with Ctrl+Enter: Enter alone moves on, as in every box.
class PlainEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    int limit = 0;  // characters; 0 for no limit

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
            QKeyEvent lineBreak(e->type(), e->key(), e->modifiers() & Qt::KeypadModifier, QStringLiteral("\r"));
            keyPressEvent(&lineBreak);
            e->setAccepted(lineBreak.isAccepted());
            return;
        }
        const bool command = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        const bool adds = !command && !e->text().isEmpty() &&
                          (e->text()[0].isPrint() || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter);
        if (limit > 0 && adds && room() < 1) return;
        QPlainTextEdit::keyPressEvent(e);
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (limit <= 0 || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
        insertPlainText(source->text().left(std::max(0, room())));
    }

private:
    // What may still be typed: the selection, which typing replaces, counts as room.
    int room() const {
        return limit - static_cast<int>(toPlainText().size() - textCursor().selectedText().size());
    }
};

class EditBoxControl : public Control, public TextLike {
public:
    EditBoxControl(Window& w, std::string n, PlainEdit* e) : Control(w, std::move(n), Kind::Edit, e), edit_(e) {
        edit_->setTabChangesFocus(true);  // Tab leaves the box, as Enter does
        QObject::connect(edit_, &QPlainTextEdit::textChanged, [this] { fireChange(); });
    }
    // Until it is edited the box gives back the text it was given, line breaks
    // as they came (the box itself holds a CR LF pair or a lone CR as a LF).
    std::string text() const override {
        return boxText(edit_->document()->isModified() ? edit_->toPlainText() : given_);
    }
    void setText(std::string_view v) override {
        Quiet quiet(edit_);
        given_ = q(v);
        edit_->setPlainText(given_);
        edit_->document()->setModified(false);
    }
    bool reportsChange() const override { return true; }
    std::string show() const override { return quote(text()); }
    void userSet(std::string_view v) override {
        setText(edit_->limit > 0 ? QString(q(v)).left(edit_->limit).toStdString() : std::string(v));
        edit_->document()->setModified(true);  // taken as typed or pasted
        fireChange();
    }
    void setPassword(bool) override { unsupported("password"); }
    void setMaxLength(int n) override { edit_->limit = n; }
    void setMask(std::string) override { unsupported("mask"); }
    void setMinusSign(bool) override { unsupported("minus sign"); }
    void setReadOnly(bool locked) override { edit_->setReadOnly(locked); }
    double number() const override { unsupported("number"); }
    bool numberValid() const override { unsupported("number"); }
    void setNumber(double) override { unsupported("number"); }

private:
    PlainEdit* edit_;
    QString given_;
};

}  // namespace

std::unique_ptr<Control> makeEditBox(Window& w, std::string n, QWidget* p) {
    return make<EditBoxControl>(w, std::move(n), new PlainEdit(p));
}

}  // namespace ui::detail
