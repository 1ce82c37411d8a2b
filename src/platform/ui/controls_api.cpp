// The Ctl handle: every property of a control, reached by window and name.
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/fault/fault.h"
#include "platform/ui/controls.h"
#include "platform/ui/registry.h"

namespace ui {

namespace {

// Every member looks the control up again from the window and control names the handle holds, so a
// Ctl is only a pair of names. A copy of a Ctl therefore refers to whatever control holds those
// names when the call is made.
detail::Control& get(const Ctl& c) { return detail::control(c.window(), c.name()); }

// Casts the control to the interface of one control kind. When the control's class does not derive
// from that interface, this raises a fault such as "password is not a property of control X of
// window Y". `what` is the property name shown in the message, and it does not always match the
// member's name: addRow uses "additem" and selection uses "value".
template <class Part>
Part& as(const Ctl& c, const char* what) {
    auto* p = dynamic_cast<Part*>(&get(c));
    if (!p) fault::raise(std::string(what) + " is not a property of control " + c.name() + " of window " + c.window());
    return *p;
}

// Passes the size explicitly, so a string_view that is not null-terminated converts exactly its
// own bytes.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Changes by the program run the change handler like a user's change.
void changed(detail::Control& c) {
    // Controls that do not report changes are skipped, so setting text, a number, a date or a
    // value runs no handler on them.
    if (c.reportsChange()) c.fireChange();
}

// `make` builds the control with the window's client widget as its parent, and the result is
// registered before the handle is returned. The returned handle holds only the two names.
Ctl add(std::string window, std::string name,
        const std::function<std::unique_ptr<detail::Control>(detail::Window&, QWidget*)>& make) {
    detail::Window& w = detail::window(window);
    detail::addControl(w, make(w, w.client));
    return Ctl(std::move(window), std::move(name));
}

// Controls on a tab page are placed from the tab control's corner, its page
// captions included, as the windows give them; the page itself starts below
// the captions, where they are, once the tab control has been laid out. The
// position asked for is kept on the control and followed whenever the page moves.
const char* const tabPosition = "kasavelTabPosition";

// The page's grandparent is taken as the tab control. The result is where the page's corner lies
// inside the tab control, with the captions' height in y. A page that has no grandparent gives (0,
// 0), so no offset is applied.
QPoint pageOrigin(const QWidget* page) {
    const QWidget* tabs = page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr;
    return tabs ? page->mapTo(tabs, QPoint(0, 0)) : QPoint(0, 0);
}

// Whenever a page moves, is resized or is shown, this moves each child that holds a stored
// position back to that position, now measured from the page's current corner. Returning false
// lets the page handle the event as usual.
class PagePlacer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            if (auto* page = qobject_cast<QWidget*>(watched))
                for (QObject* child : page->children())
                    if (auto* w = qobject_cast<QWidget*>(child); w && w->property(tabPosition).isValid())
                        w->move(w->property(tabPosition).toPoint() - pageOrigin(page));
        return false;
    }
};

// On a control, the property holds the QPoint that was asked for, measured from the tab control's
// corner. On a page, it holds true and marks that the PagePlacer is already installed.
bool onTabPage(const QWidget* w) { return w->property(tabPosition).isValid(); }

// Controls on a tab page keep the requested point and are moved by it minus the page origin. For
// example, with the page's corner at (2, 22), a request for (10, 30) places the widget at (8, 8)
// inside the page. Any other control is moved to the point as given.
void place(QWidget* w, QPoint at) {
    if (onTabPage(w)) {
        w->setProperty(tabPosition, at);
        at -= pageOrigin(w->parentWidget());
    }
    w->move(at);
}

}  // namespace

// findControl returns null for a name that is not registered, so this check raises no fault.
bool Ctl::exists() const { return detail::findControl(window_, name_) != nullptr; }
bool Ctl::isGrid() const {
    const detail::Control* c = detail::findControl(window_, name_);
    return c && c->kind() == detail::Kind::Grid;
}

// The size is set first and the position second. The position goes through place, so a control on
// a tab page is positioned from the tab control's corner.
const Ctl& Ctl::at(int col, int row, int width, int height) const {
    QWidget* w = get(*this).widget();
    w->resize(width, height);
    place(w, QPoint(col, row));
    return *this;
}
const Ctl& Ctl::move(int col, int row) const {
    place(get(*this).widget(), QPoint(col, row));
    return *this;
}
const Ctl& Ctl::size(int width, int height) const {
    get(*this).widget()->resize(width, height);
    return *this;
}
// Returns the position that was asked for, not the widget's own x. After move(10, 30) on a tab
// page, col() therefore gives 10 and not the page-relative 8.
int Ctl::col() const {
    const QWidget* w = get(*this).widget();
    return onTabPage(w) ? w->property(tabPosition).toPoint().x() : w->x();
}
int Ctl::row() const {
    const QWidget* w = get(*this).widget();
    return onTabPage(w) ? w->property(tabPosition).toPoint().y() : w->y();
}
int Ctl::width() const { return get(*this).widget()->width(); }
int Ctl::height() const { return get(*this).widget()->height(); }

// The position is taken before reparenting: the stored tab-relative point if the control is
// already on a page, else its current position. This way, moving a control between pages keeps its
// place measured from the tab control. The event filter is installed only once per page and is
// owned by the page. Qt hides a widget when it is given a new parent, which is why show is called
// at the end.
const Ctl& Ctl::onPage(std::string_view tab, int page) const {
    QWidget* p = as<detail::TabLike>(Ctl(window_, std::string(tab)), "page").page(page);
    if (!p) fault::raise("Page " + std::to_string(page) + " of tab " + std::string(tab) + " is not defined");
    QWidget* w = get(*this).widget();
    const QPoint at = onTabPage(w) ? w->property(tabPosition).toPoint() : w->pos();
    w->setParent(p);
    w->setProperty(tabPosition, at);
    if (!p->property(tabPosition).isValid()) {
        p->setProperty(tabPosition, true);  // the page follows its controls' positions
        p->installEventFilter(new PagePlacer(p));
    }
    place(w, at);
    w->show();
    return *this;
}

const Ctl& Ctl::tooltip(std::string_view text) const {
    get(*this).widget()->setToolTip(q(text));
    return *this;
}
const Ctl& Ctl::enabled(bool on) const {
    get(*this).widget()->setEnabled(on);
    return *this;
}
bool Ctl::enabled() const { return get(*this).enabled(); }
const Ctl& Ctl::visible(bool on) const {
    get(*this).widget()->setVisible(on);
    return *this;
}
bool Ctl::visible() const { return get(*this).visible(); }
const Ctl& Ctl::readOnly(bool on) const {
    as<detail::TextLike>(*this, "readonly").setReadOnly(on);
    return *this;
}
// The window's program focus counter is raised before the move. focusByKey may run handlers that
// remove this control, so the control is found again by name before giving its widget the focus.
const Ctl& Ctl::focus() const {
    detail::Control& c = get(*this);
    ++c.window().programFocusMoves;
    detail::focusByKey(c.window(), &c);
    if (detail::Control* still = detail::findControl(window_, name_)) still->widget()->setFocus();
    return *this;
}
const Ctl& Ctl::font(std::string_view family, int points, bool bold) const {
    QFont f(q(family), points);
    f.setBold(bold);
    get(*this).widget()->setFont(f);
    return *this;
}
// Both palette roles are set, because labels draw their text in WindowText while edit boxes draw
// theirs in Text.
const Ctl& Ctl::color(Rgb text) const {
    QWidget* w = get(*this).widget();
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(text.red, text.green, text.blue));
    p.setColor(QPalette::Text, QColor(text.red, text.green, text.blue));
    w->setPalette(p);
    return *this;
}
// A label keeps its vertical alignment and a line edit is centered vertically. Widgets of any
// other kind are left unchanged, and no fault is raised.
const Ctl& Ctl::align(Align a) const {
    const Qt::Alignment h = a == Align::Right ? Qt::AlignRight : a == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    QWidget* w = get(*this).widget();
    if (auto* l = qobject_cast<QLabel*>(w)) l->setAlignment(h | (l->alignment() & Qt::AlignVertical_Mask));
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setAlignment(h | Qt::AlignVCenter);
    return *this;
}
const Ctl& Ctl::picture(std::string_view resource) const {
    as<detail::Pictured>(*this, "picture").setPicture(resource);
    return *this;
}

// The change handler runs after the new text is in place, as it would after a user's edit, but
// only when the control reports changes.
const Ctl& Ctl::text(std::string_view value) const {
    detail::Control& c = get(*this);
    c.setText(value);
    changed(c);
    return *this;
}
std::string Ctl::text() const { return get(*this).text(); }

const Ctl& Ctl::password(bool on) const {
    as<detail::TextLike>(*this, "password").setPassword(on);
    return *this;
}
const Ctl& Ctl::maxLength(int characters) const {
    as<detail::TextLike>(*this, "maxlength").setMaxLength(characters);
    return *this;
}
const Ctl& Ctl::minusSign(bool on) const {
    as<detail::TextLike>(*this, "minussign").setMinusSign(on);
    return *this;
}
const Ctl& Ctl::mask(std::string_view m) const {
    as<detail::TextLike>(*this, "mask").setMask(std::string(m));
    return *this;
}
// The interface cast happens first, so a control that is not a text box faults before any change
// handler runs.
const Ctl& Ctl::number(double value) const {
    as<detail::TextLike>(*this, "number").setNumber(value);
    changed(get(*this));
    return *this;
}
double Ctl::number() const { return as<detail::TextLike>(*this, "number").number(); }
bool Ctl::numberValid() const { return as<detail::TextLike>(*this, "number").numberValid(); }

const Ctl& Ctl::allowEmptyDate(bool on) const {
    as<detail::DateLike>(*this, "empty date").setAllowEmpty(on);
    return *this;
}
// The date is passed as given; whether it is checked and how an empty value is handled is left to
// the kind's setDate.
const Ctl& Ctl::date(std::string_view yyyymmdd) const {
    as<detail::DateLike>(*this, "date").setDate(yyyymmdd);
    changed(get(*this));
    return *this;
}
std::string Ctl::date() const { return as<detail::DateLike>(*this, "date").date(); }
bool Ctl::dateValid() const { return as<detail::DateLike>(*this, "date").dateValid(); }
bool Ctl::dateComplete() const { return as<detail::DateLike>(*this, "date").dateComplete(); }

// Every control kind accepts setValue through Control, so no kind check is made before the change
// handler runs.
const Ctl& Ctl::value(int v) const {
    detail::Control& c = get(*this);
    c.setValue(v);
    changed(c);
    return *this;
}
int Ctl::value() const { return get(*this).value(); }

const Ctl& Ctl::items(std::vector<std::string> list, int selected) const {
    as<detail::ListLike>(*this, "items").setItems(std::move(list), selected);
    return *this;
}
const Ctl& Ctl::listWidth(int pixels) const {
    as<detail::ListLike>(*this, "listwidth").setListWidth(pixels);
    return *this;
}
const Ctl& Ctl::addItem(std::string_view item) const {
    as<detail::ListLike>(*this, "additem").addItem(item);
    return *this;
}
// A grid is emptied by setting an empty table. Any other kind must be a list, or the fault names
// "deleteallitems".
const Ctl& Ctl::deleteAllItems() const {
    if (auto* grid = dynamic_cast<detail::GridLike*>(&get(*this))) grid->setRows(TextTable());
    else as<detail::ListLike>(*this, "deleteallitems").clearItems();
    return *this;
}
// For a grid, this is the number of its rows. For a list, it is the number of its items.
int Ctl::itemCount() const {
    if (auto* grid = dynamic_cast<detail::GridLike*>(&get(*this))) return static_cast<int>(grid->rows().rows());
    return as<detail::ListLike>(*this, "itemcount").count();
}
std::string Ctl::item(int position) const { return as<detail::ListLike>(*this, "item").item(position); }

const Ctl& Ctl::headers(std::vector<std::string> captions) const {
    as<detail::GridLike>(*this, "headers").setHeaders(std::move(captions));
    return *this;
}
const Ctl& Ctl::header(int column, std::string_view caption) const {
    as<detail::GridLike>(*this, "header").setHeader(column, caption);
    return *this;
}
std::string Ctl::header(int column) const { return as<detail::GridLike>(*this, "header").header(column); }
const Ctl& Ctl::widths(std::vector<int> pixels) const {
    as<detail::GridLike>(*this, "widths").setWidths(std::move(pixels));
    return *this;
}
const Ctl& Ctl::wholeColumns(std::vector<int> columns) const {
    as<detail::GridLike>(*this, "wholeColumns").setWholeColumns(std::move(columns));
    return *this;
}
const Ctl& Ctl::justify(std::vector<int> codes) const {
    as<detail::GridLike>(*this, "justify").setJustify(std::move(codes));
    return *this;
}
std::vector<int> Ctl::justify() const { return as<detail::GridLike>(*this, "justify").justify(); }
const Ctl& Ctl::multiSelect(bool on) const {
    as<detail::GridLike>(*this, "multiselect").setMultiSelect(on);
    return *this;
}
const Ctl& Ctl::allowEdit(bool on) const {
    as<detail::GridLike>(*this, "allowedit").setAllowEdit(on);
    return *this;
}
const Ctl& Ctl::columnEditor(int column, CellEditor editor) const {
    as<detail::GridLike>(*this, "columneditor").setColumnEditor(column, std::move(editor));
    return *this;
}
const Ctl& Ctl::rows(TextTable table) const {
    as<detail::GridLike>(*this, "rows").setRows(std::move(table));
    return *this;
}
const TextTable& Ctl::rows() const { return as<detail::GridLike>(*this, "rows").rows(); }
const Ctl& Ctl::reorderRows(const std::vector<std::size_t>& order) const {
    as<detail::GridLike>(*this, "rows").reorderRows(order);
    return *this;
}
const Ctl& Ctl::addRow(const std::vector<std::string>& cells) const {
    as<detail::GridLike>(*this, "additem").addRow(cells);
    return *this;
}
const Ctl& Ctl::deleteRow(int line) const {
    as<detail::GridLike>(*this, "deleteitem").deleteRow(line);
    return *this;
}
const Ctl& Ctl::cell(int line, int column, std::string_view value) const {
    as<detail::GridLike>(*this, "cell").setCell(line, column, value);
    return *this;
}
std::string Ctl::cell(int line, int column) const { return as<detail::GridLike>(*this, "cell").cell(line, column); }
std::vector<int> Ctl::selection() const { return as<detail::GridLike>(*this, "value").selection(); }
const Ctl& Ctl::selection(const std::vector<int>& lines) const {
    as<detail::GridLike>(*this, "value").setSelection(lines);
    return *this;
}

// Only buttons qualify. The window keeps at most one cancel button, stored by name. Passing true
// replaces any earlier one, and passing false clears the window's cancel button, whichever button
// holds it.
const Ctl& Ctl::cancel(bool on) const {
    detail::Control& c = get(*this);
    if (c.kind() != detail::Kind::Button) fault::raise("cancel is not a property of control " + name_ + " of window " + window_);
    c.window().cancelButton = on ? name_ : std::string();
    return *this;
}

// The shapes are moved into the canvas, which keeps them as its drawing.
const Ctl& Ctl::drawing(std::vector<Shape> shapes) const {
    as<detail::Drawn>(*this, "drawing").setDrawing(std::move(shapes));
    return *this;
}

// The picture is kept under its resource name, after which Ctl::picture can use that name on a
// button or an image.
void definePicture(std::string_view resource, int width, int height, const std::vector<Shape>& shapes) {
    detail::drawPicture(resource, width, height, shapes);
}

// Each handler setter replaces any handler stored before it. None of them runs the handler.
const Ctl& Ctl::onChange(Action a) const {
    get(*this).on.change = std::move(a);
    return *this;
}
const Ctl& Ctl::onClick(Action a) const {
    get(*this).on.click = std::move(a);
    return *this;
}
const Ctl& Ctl::onDblClick(Action a) const {
    get(*this).on.dblClick = std::move(a);
    return *this;
}
const Ctl& Ctl::onGotFocus(Action a) const {
    get(*this).on.gotFocus = std::move(a);
    return *this;
}
const Ctl& Ctl::onLostFocus(Action a) const {
    get(*this).on.lostFocus = std::move(a);
    return *this;
}
const Ctl& Ctl::onEnter(Action a) const {
    get(*this).on.enter = std::move(a);
    return *this;
}
const Ctl& Ctl::onHeadClick(std::function<void(int)> a) const {
    get(*this).on.headClick = std::move(a);
    return *this;
}
const Ctl& Ctl::onCellCheck(std::function<bool(int, int, const std::string&)> a) const {
    get(*this).on.cellCheck = std::move(a);
    return *this;
}
const Ctl& Ctl::onCellEdit(std::function<void(int, int)> a) const {
    get(*this).on.cellEdit = std::move(a);
    return *this;
}

// add receives copies of w and n, and the lambda reads this function's own n by reference. Because
// make runs inside add, before add returns, that n is still whole when the control is made.
Ctl addLabel(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeLabel(win, n, p, false); });
}
Ctl addLink(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeLabel(win, n, p, true); });
}
Ctl addTextBox(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeTextBox(win, n, p); });
}
Ctl addMaskedBox(std::string w, std::string n, std::string_view m) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeMaskedBox(win, n, p, std::string(m)); });
}
Ctl addNumberBox(std::string w, std::string n, std::string_view m) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeNumberBox(win, n, p, std::string(m)); });
}
Ctl addEditBox(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeEditBox(win, n, p); });
}
Ctl addComboBox(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeComboBox(win, n, p); });
}
Ctl addCheckBox(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeCheckBox(win, n, p); });
}
// The options are captured by reference and copied into makeRadioGroup's by-value parameter when
// the group is made.
Ctl addRadioGroup(std::string w, std::string n, std::vector<std::string> options) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeRadioGroup(win, n, p, options); });
}
Ctl addDatePicker(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeDatePicker(win, n, p); });
}
Ctl addButton(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeButton(win, n, p); });
}
Ctl addGrid(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeGrid(win, n, p); });
}
// The page captions are copied into makeTab the same way; each page's position in this list is the
// index that onPage takes.
Ctl addTab(std::string w, std::string n, std::vector<std::string> pages) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeTab(win, n, p, pages); });
}
Ctl addImage(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeImage(win, n, p); });
}
Ctl addCanvas(std::string w, std::string n) {
    return add(w, n, [&](detail::Window& win, QWidget* p) { return detail::makeCanvas(win, n, p); });
}

}  // namespace ui
