/*
 * Declares one factory per control kind and the interfaces for operations that only some kinds
 * have. Each factory takes the window, the control's name and the Qt parent widget, and returns
 * the registry's Control wrapping a new widget. A control class derives from Control and from
 * whichever of the interfaces below fit its kind, or from none. The Ctl handle reaches a kind's
 * operations by casting the Control to one of these interfaces, and raises a fault when the cast
 * fails.
 */
#pragma once
// The control kinds, each a Qt widget behind the registry's Control.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/registry.h"

class QWidget;

namespace ui::detail {

// `link` chooses the link form of the label: addLink passes true and addLabel passes false.
std::unique_ptr<Control> makeLabel(Window& w, std::string name, QWidget* parent, bool link);
std::unique_ptr<Control> makeTextBox(Window& w, std::string name, QWidget* parent);
// The mask is fixed here when the box is made; TextLike::setMask can replace it later.
std::unique_ptr<Control> makeMaskedBox(Window& w, std::string name, QWidget* parent, std::string mask);
std::unique_ptr<Control> makeNumberBox(Window& w, std::string name, QWidget* parent, std::string mask);
std::unique_ptr<Control> makeEditBox(Window& w, std::string name, QWidget* parent);
std::unique_ptr<Control> makeComboBox(Window& w, std::string name, QWidget* parent);
std::unique_ptr<Control> makeCheckBox(Window& w, std::string name, QWidget* parent);
// The options are given only when the group is made; none of the interfaces below can add or
// remove one.
std::unique_ptr<Control> makeRadioGroup(Window& w, std::string name, QWidget* parent, std::vector<std::string> options);
std::unique_ptr<Control> makeDatePicker(Window& w, std::string name, QWidget* parent);
std::unique_ptr<Control> makeButton(Window& w, std::string name, QWidget* parent);
// The page list is fixed when the control is made; TabLike::page then gives a page's widget by its
// position.
std::unique_ptr<Control> makeTab(Window& w, std::string name, QWidget* parent, std::vector<std::string> pages);
std::unique_ptr<Control> makeImage(Window& w, std::string name, QWidget* parent);
std::unique_ptr<Control> makeCanvas(Window& w, std::string name, QWidget* parent);
std::unique_ptr<Control> makeGrid(Window& w, std::string name, QWidget* parent);

// Keeps a drawn picture under its resource name (ui::definePicture).
void drawPicture(std::string_view resource, int width, int height, const std::vector<Shape>& shapes);

// Kind-specific operations, reached from the Ctl handle.
class TextLike {  // text, masked, number boxes
public:
    // Ctl's password, maxLength, minusSign, mask, readOnly and number members cast to this
    // interface, so a kind that is not a text box raises a property fault there.
    virtual ~TextLike() = default;
    virtual void setPassword(bool on) = 0;
    virtual void setMaxLength(int n) = 0;
    virtual void setMinusSign(bool on) = 0;
    virtual void setMask(std::string mask) = 0;
    virtual void setReadOnly(bool on) = 0;
    // Ctl::number and Ctl::numberValid read these directly. Ctl::number(double) calls setNumber
    // and then runs the change handler, when the control reports changes.
    virtual double number() const = 0;
    virtual bool numberValid() const = 0;
    virtual void setNumber(double v) = 0;
};

class ListLike {  // combo boxes
public:
    virtual ~ListLike() = default;
    // Replaces the whole list and sets the selected position in one call. Ctl::items passes both
    // values through unchanged.
    virtual void setItems(std::vector<std::string> items, int selected) = 0;
    virtual void addItem(std::string_view item) = 0;
    virtual void clearItems() = 0;
    virtual int count() const = 0;
    virtual std::string item(int position) const = 0;
    virtual void setListWidth(int pixels) = 0;
};

// Ctl::date(yyyymmdd) calls setDate and then runs the change handler, as Ctl::number does after
// setNumber.
class DateLike {
public:
    virtual ~DateLike() = default;
    virtual void setAllowEmpty(bool on) = 0;
    virtual std::string date() const = 0;  // yyyymmdd or empty
    virtual bool dateValid() const = 0;
    virtual bool dateComplete() const = 0;
    virtual void setDate(std::string_view yyyymmdd) = 0;
};

class TabLike {
public:
    virtual ~TabLike() = default;
    // Ctl::onPage treats a null result as a page that is not defined and raises a fault naming the
    // page and the tab.
    virtual QWidget* page(int page) const = 0;
};

class Pictured {  // buttons and images
public:
    virtual ~Pictured() = default;
    // The picture is named by a resource name, which may also name a picture drawn by drawPicture.
    // A button shows the icon at the icon's own first available size.
    virtual void setPicture(std::string_view resource) = 0;
};

class Drawn {  // canvases
public:
    virtual ~Drawn() = default;
    // Takes the shape list by value, so Ctl::drawing can move its vector in.
    virtual void setDrawing(std::vector<Shape> shapes) = 0;
};

class GridLike {
public:
    virtual ~GridLike() = default;
    // setHeaders replaces every caption at once. setHeader and header address a single column by
    // its index.
    virtual void setHeaders(std::vector<std::string> captions) = 0;
    virtual void setHeader(int column, std::string_view caption) = 0;
    virtual std::string header(int column) const = 0;
    virtual void setWidths(std::vector<int> pixels) = 0;
    virtual void setWholeColumns(std::vector<int> columns) = 0;
    virtual void setJustify(std::vector<int> codes) = 0;
    virtual std::vector<int> justify() const = 0;
    virtual void setMultiSelect(bool on) = 0;
    virtual void setAllowEdit(bool on) = 0;
    virtual void setColumnEditor(int column, CellEditor editor) = 0;
    // Ctl::deleteAllItems empties a grid by passing an empty TextTable here. Ctl::itemCount
    // reports rows().rows() as the grid's item count.
    virtual void setRows(TextTable rows) = 0;
    virtual const TextTable& rows() const = 0;
    virtual void reorderRows(const std::vector<std::size_t>& order) = 0;
    virtual void addRow(const std::vector<std::string>& cells) = 0;
    virtual void deleteRow(int line) = 0;
    virtual void setCell(int line, int column, std::string_view value) = 0;
    virtual std::string cell(int line, int column) const = 0;
    // Ctl::selection reads these lines and Ctl::selection(lines) sets them; both name "value" when
    // the control is not a grid.
    virtual std::vector<int> selection() const = 0;
    virtual void setSelection(const std::vector<int>& lines) = 0;
    // The driver: double click and cell edits act on the current line.
    virtual int currentLine() const = 0;
    // Unlike setCell, this member edits the cell on behalf of the driver.
    virtual void userEditCell(int line, int column, std::string_view value) = 0;
};

// The widget/name properties that let Qt's own focus changes find their control.
void tagWidget(QWidget* widget, const Window& w, const std::string& control);

}  // namespace ui::detail
