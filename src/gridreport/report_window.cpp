/*
 * Builds and runs the modal settings window for one report. defineWindow lays out four tab pages
 * (the column list, the report properties, page and printer, and merged header rows), a preview
 * canvas and the Print, Cancel and Reset buttons. Each control's change is wired to a handler that
 * holds the shared Run by shared_ptr. setUp fills the controls, sets r.built, then runs the paper,
 * measuring and tally steps in that order. Most handlers end in REFRESHPDFGRID, which updates the
 * status bar tally, enables Print by the tally's fits flag and redraws the first-page preview.
 */
#include "gridreport/report_window.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "gridreport/column_checks.h"
#include "gridreport/first_page_preview.h"
#include "gridreport/paper.h"
#include "gridreport/pdf_write.h"
#include "gridreport/report_run.h"
#include "gridreport/settings_store.h"
#include "gridreport/texts.h"
#include "platform/print/preview.h"
#include "platform/print/printers.h"
#include "platform/ui/ui.h"
#include "shell/refusal.h"

namespace gridreport {

namespace {

using RunPtr = std::shared_ptr<Run>;

// ---- the first-page preview ----------------------------------------------

// The canvas covers the drawing area, so the drawing moves by its corner.
void PDFGRIDPREVIEW(const Run& r) {
    // Nothing is drawn until setUp has marked the run built, nor while the Cancel button control
    // does not exist.
    if (!r.built || !r.ctl("browseprintcancel").exists()) return;
    const PagePreview p = firstPagePreview(r.s, readSettings(r), r.measure);
    // Page coordinates become canvas coordinates by subtracting the canvas corner: a point
    // previewLeft + 20 across lands 20 from the canvas's left edge.
    const auto shape = [](ui::Shape::Kind kind, double col1, double row1, double col2, double row2) {
        return ui::Shape{.kind = kind,
                         .col1 = col1 - previewLeft,
                         .row1 = row1 - previewTop,
                         .col2 = col2 - previewLeft,
                         .row2 = row2 - previewTop};
    };
    // The page rectangle comes first and is filled white, so the lines pushed after it are drawn
    // over it.
    std::vector<ui::Shape> shapes{shape(ui::Shape::Kind::Rectangle, p.left, p.top, p.right, p.bottom)};
    shapes.front().fill = ui::Rgb{255, 255, 255};
    for (const PreviewLine& l : p.lines) shapes.push_back(shape(ui::Shape::Kind::Line, l.col1, l.row1, l.col2, l.row2));
    // Each call replaces the canvas's whole drawing with the new list.
    r.ctl("preview").drawing(std::move(shapes));
}

}  // namespace

// ---- what a restore or reset of the saved settings runs too -------------

// The list shows the measured widths at once, also while the table is too wide
// for the page: they are what the user narrows or leaves out.
void measureColumns(Run& r) {
    // The widths are measured from the font size as the combo box's displayed text, not its entry
    // number.
    PDFCALCULATECOLUMNSIZES(r.s, r.ctl("selectfontsize").text(), r.measure);
    refreshColumns(r);
}

void REFRESHPDFGRID(Run& r) {
    // The tally counts the spread as on only when the checkbox value is exactly 1.
    const Tally t = PDFPRINTCOLTALLY(r.s, r.ctl("spread").value() == 1);
    r.win().statusItem(2, t.status2);
    r.win().statusItem(1, t.status1);
    r.ctl("browseprint1").enabled(t.fits);
    // Only a fitting tally refreshes the list here; measureColumns refreshes it whether or not the
    // columns fit.
    if (t.fits) refreshColumns(r);
    // The preview is redrawn whether or not the columns fit.
    PDFGRIDPREVIEW(r);
}

void PDFPAPERSIZECHANGED(Run& r) {
    // Change events fired while setUp fills the controls stop here; setUp calls this itself once
    // built is set.
    if (!r.built) return;
    // Printer entry 0 means no printer is chosen: a stop message is shown and no value changes.
    if (r.ctl("printers").value() == 0) {
        ui::msgStop(r.s.msg(Msg::SelectPrinter), r.s.msg(Msg::PrintWizard));
        return;
    }
    const Settings v = readSettings(r);
    const auto area = print::pageArea(pageSetup(r.s, v));
    // pageArea gives no value when the chosen printer cannot report a page setup for these
    // settings.
    if (!area) {
        ui::msgStop(r.s.msg(Msg::PrinterUnavailable), r.s.msg(Msg::PrintWizard));
        return;
    }
    const bool userDefined = v.paper == userDefinedEntry;
    // For a listed paper, the size is the printable area plus its offset counted once for each
    // side: printable width 200 at offset 5 gives 210.
    if (!userDefined) {
        r.ctl("width").number(area->printableWidth + 2 * area->printableCol);
        r.ctl("height").number(area->printableHeight + 2 * area->printableRow);
    }
    // MAXCOL2 is the width left for columns, e.g. 210 − 10 − 10 = 190 for 10 mm side margins.
    if (v.paper > 0) {
        r.s.MAXCOL2 = r.ctl("width").number() - r.ctl("left").number() - r.ctl("right").number();
        r.win().statusItem(2, widthStatus(r.s));
    }
    // Only the user-defined paper leaves the size boxes editable.
    r.ctl("width").readOnly(!userDefined);
    r.ctl("height").readOnly(!userDefined);
    REFRESHPDFGRID(r);
}

void PDFMERGEHEADERSCHANGED(Run& r, Refusals told) {
    std::vector<int> refused;
    // Accepted rows from the merge list become MERGEHEAD, and the line numbers of refused rows are
    // collected.
    r.s.MERGEHEAD = checkedMergeRows(mergeRows(r), &refused);
    if (told == FirstRefusalOnly && refused.size() > 1) refused.resize(1);
    // Each reported refusal gets its own stop message, with the line number appended to the text.
    for (int line : refused) ui::msgStop(r.s.msg(Msg::MergeHeadError) + std::to_string(line));
    PDFGRIDPREVIEW(r);
}

namespace {

// ---- page size, margins, spread ------------------------------------------

void PDFPAGESIZECHANGED(Run& r) {
    // Same built guard as the paper change, but the typed size is used as it stands and the
    // printer is not asked.
    if (!r.built) return;
    r.s.MAXCOL2 = r.ctl("width").number() - r.ctl("left").number() - r.ctl("right").number();
    r.win().statusItem(2, widthStatus(r.s));
    REFRESHPDFGRID(r);
}

// Whether the margins leave a page: the side margins within its width, the
// top and bottom margins within its height.
bool marginsLeavePage(const Run& r) {
    return marginsWithin(r.ctl("left").number(), r.ctl("right").number(), r.ctl("width").number()) &&
           marginsWithin(r.ctl("top").number(), r.ctl("bottom").number(), r.ctl("height").number());
}

// A margin or page size typed so that no page is left is refused when the
// user leaves its box, which gets back the value it had before and the focus.
void sizeBoxLeft(Run& r, const char* box) {
    const ui::Ctl c = r.ctl(box);
    // An unchanged value passes even when the margins already leave no page, so the user can
    // always leave the box without editing it.
    if (c.number() == r.heldSize || marginsLeavePage(r)) return;
    c.number(r.heldSize);
    shell::refuse(r.window, {marginsLeaveNoPage, box}, shell::RefusalBox::Stop, r.s.msg(Msg::PrintWizard));
}

void remeasure(Run& r) {
    // Font size and spread events fired during setUp stop here; setUp measures once itself.
    if (!r.built) return;
    measureColumns(r);
    REFRESHPDFGRID(r);
}

// PDFSPREADCHANGED: while the spread is on the widths are the spread's, not typed.
void PDFSPREADCHANGED(Run& r) {
    const bool spread = r.ctl("spread").value() == 1;
    // Spread on makes the width column read-only; off restores the masked editor used in
    // defineWindow.
    r.ctl("columns").columnEditor(2, {.kind = spread ? ui::CellEditor::Kind::None : ui::CellEditor::Kind::Masked,
                                      .mask = "9999.99"});
    remeasure(r);
}

// ---- merged header rows --------------------------------------------------

void PDFADDMERGEHEADROW(Run& r) {
    // New rows follow the last checked row in MERGEHEAD, not the unchecked grid text.
    const int columns = static_cast<int>(r.s.COLUMNARR.size());
    if (r.s.MERGEHEAD.empty()) {
        r.ctl("merge").addRow({"1", "1", ""});
    } else if (const int t = r.s.MERGEHEAD.back().to; t < columns) {
        r.ctl("merge").addRow({std::to_string(t + 1), std::to_string(t + 1), ""});
    } else {
        return;
    }
    PDFMERGEHEADERSCHANGED(r);
}

void PDFDELMERGEHEADROW(Run& r) {
    const ui::Ctl merge = r.ctl("merge");
    const std::vector<int> selected = merge.selection();
    if (selected.empty()) return;
    // Only the first selected line is deleted; lines are 1-based.
    const int line = selected.front();
    merge.deleteRow(line);
    const int left = static_cast<int>(merge.rows().rows());
    if (line > 1) merge.selection({line - 1});
    else if (left > 0) merge.selection({1});
    PDFMERGEHEADERSCHANGED(r);
}

bool mergeCellCheck(int column, const std::string& value) {
    // Column 3 is free merge text; columns 1 and 2 take 1 to 3 digits, so "12" passes while "",
    // "1000" and "1a" warn and are refused.
    if (column == 3) return true;
    const bool digits = !value.empty() && value.size() <= 3 && value.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) ui::msgWarning(invalidEntry);
    return digits;
}

// ---- the column list -----------------------------------------------------

SelectedColumn columnOf(const Run& r, int line) {
    // Converts a 1-based list line to a 0-based column index; lines outside the column count give
    // no column.
    if (line < 1 || line > static_cast<int>(r.s.COLUMNARR.size())) return std::nullopt;
    return static_cast<std::size_t>(line - 1);
}

// PDFCOLUMNSIZEVERIFY and PDFCOLUMNSELECTED for an edit of line `line`.
bool columnCellCheck(Run& r, int line, int column, const std::string& value) {
    // A width must parse, and the state must accept it for that column; otherwise a warning is
    // shown and the edit is refused.
    if (column == 2) {
        const auto width = typedWidth(value);
        if (!width || !PDFCOLUMNSIZEVERIFY(r.s, columnOf(r, line), *width)) {
            ui::msgWarning(invalidEntry);
            return false;
        }
        return true;
    }
    // The include choice passes 1 for Yes and 2 for any other text; edits to column 1 are refused.
    return column == 3 && PDFCOLUMNSELECTED(r.s, columnOf(r, line), value == r.s.msg(Msg::Yes) ? 1 : 2);
}

// An accepted cell shows its value as the list shows it: a width with two
// decimals, the include flag as Yes or No. A column left in or out shows at
// once in the total width and the Print button, which the user looks at while
// still in the list; a new width counts in them when the list loses the focus,
// together with the other widths typed meanwhile.
void columnCellEdited(Run& r, int line, int column) {
    const SelectedColumn c = columnOf(r, line);
    if (!c) return;
    const Column& entry = r.s.COLUMNARR[*c];
    // The width is shown through mm2 with two decimals, so 12.5 shows as 12.50.
    r.ctl("columns").cell(line, column,
                          column == 2 ? mm2(entry.width) : r.s.msg(entry.included() ? Msg::Yes : Msg::No));
    if (column == 3) REFRESHPDFGRID(r);
}

// ---- the Print action ----------------------------------------------------

void PRINTPDFSTART(Run& r) {
    std::optional<ui::WaitWindow> wait;
    // The wait window is opened for PDF output only and is closed before each message box.
    if (r.target == Target::Pdf) wait.emplace(pdfWait);
    if (r.ctl("printers").value() == 0) {
        wait.reset();
        ui::msgStop(r.s.msg(Msg::SelectPrinter), r.s.msg(Msg::PrintWizard));
        return;
    }
    if (!marginsLeavePage(r)) {
        wait.reset();
        ui::msgStop(marginsLeaveNoPage, r.s.msg(Msg::PrintWizard));
        return;
    }
    const Settings v = readSettings(r);
    // PDF output goes to writePdf with the wait window, so only printer output checks the
    // printer's page area here.
    if (r.target == Target::Pdf) return writePdf(r, v, wait);
    if (!print::pageArea(pageSetup(r.s, v))) {
        ui::msgStop(r.s.msg(Msg::PrinterUnavailable), r.s.msg(Msg::PrintWizard));
        return;
    }
    // The settings are saved before the pages are built.
    saveSettingsFile(r);
    // The totals are zeroed so each printing starts its sums afresh.
    std::fill(r.s.TOTALARR.begin(), r.s.TOTALARR.end(), 0);
    const print::Document doc = reportPages(r.s, v, r.target, r.measure);
    print::preview(doc);
    // The window is released once the print preview is done.
    r.win().release();
}

// ---- the window ----------------------------------------------------------

void label(const Run& r, const char* name, const std::string& text, int page, int col, int row, int width = 100) {
    // Places a 20-high label on the given page of tab1; its width is 100 unless another is passed.
    ui::addLabel(r.window, name).onPage("tab1", page).at(col, row, width, 20).text(text);
}

void defineWindow(const RunPtr& run) {
    Run& r = *run;
    const ReportState& s = r.s;
    // The window has no close box, so Cancel, marked as the cancel button, is the way out.
    ui::defineWindow({.name = r.window,
                      .kind = ui::WindowKind::Modal,
                      .title = s.msg(Msg::ReportWriter),
                      .width = 700,
                      .height = 440,
                      .closeBox = false,
                      .sizable = false,
                      .maximizeBox = false,
                      .minimizeBox = false});
    ui::addTab(r.window, "tab1",
               {s.msg(Msg::Columns), s.msg(Msg::ReportProperties), s.msg(Msg::PagePrinter), s.msg(Msg::MergeHeader)})
        .at(10, 10, 285, 335);

    // The caption column is fixed, width is a masked number and include is a Yes/No choice. Cell
    // checks run before edits are accepted, and leaving the list recounts the tally with every
    // width typed meanwhile.
    ui::addGrid(r.window, "columns")
        .onPage("tab1", 1)
        .at(10, 30, 270, 300)
        .headers({s.msg(Msg::ColumnName), s.msg(Msg::WidthMm), s.msg(Msg::Include)})
        .widths({130, 60, 60})
        .justify({0, 1, 0})
        .allowEdit(true)
        .columnEditor(1, {.kind = ui::CellEditor::Kind::None})
        .columnEditor(2, {.kind = ui::CellEditor::Kind::Masked, .mask = "9999.99"})
        .columnEditor(3, {.kind = ui::CellEditor::Kind::Choice, .items = {s.msg(Msg::Yes), s.msg(Msg::No)}})
        .onCellCheck([run](int line, int column, const std::string& value) {
            return columnCellCheck(*run, line, column, value);
        })
        .onCellEdit([run](int line, int column) { columnCellEdited(*run, line, column); })
        .onLostFocus([run] { REFRESHPDFGRID(*run); });

    // Shared by the header, footer, layout and line options, which change only the preview.
    const auto preview = [run] { PDFGRIDPREVIEW(*run); };
    label(r, "header1label", s.msg(Msg::Header1), 2, 10, 30);
    ui::addTextBox(r.window, "header1").onPage("tab1", 2).at(110, 30, 165, 22).onChange(preview);
    label(r, "header2label", s.msg(Msg::Header2), 2, 10, 70);
    ui::addTextBox(r.window, "header2").onPage("tab1", 2).at(110, 70, 165, 22).onChange(preview);
    label(r, "header3label", s.msg(Msg::Header3), 2, 10, 100);
    ui::addTextBox(r.window, "Header3").onPage("tab1", 2).at(110, 100, 165, 22).onChange(preview);
    label(r, "footer1label", s.msg(Msg::Footer1), 2, 10, 130);
    ui::addTextBox(r.window, "Footer1").onPage("tab1", 2).at(110, 130, 165, 22).onChange(preview);
    label(r, "selectfontsizelabel", s.msg(Msg::FontSize), 2, 10, 160);
    // A new font size changes the measured widths, so it remeasures rather than only redrawing.
    ui::addComboBox(r.window, "selectfontsize")
        .onPage("tab1", 2)
        .at(110, 160, 50, 22)
        .items(FONTSIZESSTR, s.FONTNUMBER)
        .onChange([run] { remeasure(*run); });
    label(r, "multilinelabel", s.msg(Msg::LengthyLine), 2, 10, 190);
    ui::addComboBox(r.window, "wordwrap")
        .onPage("tab1", 2)
        .at(110, 190, 90, 22)
        .items({s.msg(Msg::WordWrap), s.msg(Msg::Truncate)}, Truncate)
        .onChange(preview);
    label(r, "pagination", s.msg(Msg::Pagination), 2, 10, 220);
    ui::addComboBox(r.window, "pageno")
        .onPage("tab1", 2)
        .at(110, 220, 90, 22)
        .items({s.msg(Msg::PaginationOff), s.msg(Msg::PaginationTop), s.msg(Msg::PaginationBottom)}, PageNoTop)
        .onChange(preview);
    label(r, "separatorlab", s.msg(Msg::GridLines), 2, 10, 245);
    ui::addCheckBox(r.window, "collines")
        .onPage("tab1", 2)
        .at(110, 245, 65, 22)
        .text(s.msg(Msg::ColumnLines))
        .onChange(preview);
    ui::addCheckBox(r.window, "rowlines")
        .onPage("tab1", 2)
        .at(180, 245, 65, 22)
        .text(s.msg(Msg::RowLines))
        .onChange(preview);
    label(r, "centerlab", s.msg(Msg::PageCenter), 2, 10, 275);
    ui::addCheckBox(r.window, "vertical")
        .onPage("tab1", 2)
        .at(110, 275, 100, 22)
        .text(s.msg(Msg::Vertical))
        .onChange(preview);
    label(r, "spacelab", s.msg(Msg::Whitespace), 2, 10, 305);
    ui::addCheckBox(r.window, "spread")
        .onPage("tab1", 2)
        .at(110, 305, 100, 22)
        .text(s.msg(Msg::Spread))
        .onChange([run] { PDFSPREADCHANGED(*run); });

    // Paper changes ask the printer for its page area again; page size edits only recompute the
    // column width.
    const auto paperChanged = [run] { PDFPAPERSIZECHANGED(*run); };
    const auto pageChanged = [run] { PDFPAGESIZECHANGED(*run); };
    label(r, "orientationlabel", s.msg(Msg::Orientation), 3, 10, 30);
    ui::addComboBox(r.window, "paperorientation")
        .onPage("tab1", 3)
        .at(110, 30, 90, 22)
        .items({s.msg(Msg::Landscape), s.msg(Msg::Portrait)})
        .onChange(paperChanged);
    label(r, "printerslabel", s.msg(Msg::Printer), 3, 10, 60);
    // Choosing a printer runs no handler; its page area is read on a paper, orientation or side
    // margin change, and at Print.
    ui::addComboBox(r.window, "printers").onPage("tab1", 3).at(110, 60, 165, 22).items(s.APRINTERNAMES);
    label(r, "sizelabel", s.msg(Msg::PageSize), 3, 10, 90);
    ui::addComboBox(r.window, "pagesizes").onPage("tab1", 3).at(110, 90, 165, 22).items(paperNames()).onChange(paperChanged);
    // Page sizes and margins are never negative, and together leave a page.
    const auto sizeBox = [run](const char* box, const char* mask) {
        return ui::addNumberBox(run->window, box, mask)
            .onPage("tab1", 3)
            .minusSign(false)
            .onGotFocus([run, box] { run->heldSize = run->ctl(box).number(); })
            .onLostFocus([run, box] { sizeBoxLeft(*run, box); });
    };
    label(r, "widthlabel", s.msg(Msg::PageWidth), 3, 10, 120);
    sizeBox("width", "999.99").at(110, 120, 60, 22).onChange(pageChanged);
    label(r, "widthmm", mm, 3, 170, 120, 30);
    label(r, "heightlabel", s.msg(Msg::PageHeight), 3, 10, 150);
    sizeBox("height", "999.99").at(110, 150, 60, 22).onChange(pageChanged);
    label(r, "heightmm", mm, 3, 170, 150, 30);
    label(r, "margins", s.msg(Msg::MarginsMm), 3, 5, 180, 185);
    const struct {
        const char *label, *box;
        Msg text;
        int col, row;
        bool paper;  // the side margins change the printable width, the others only the preview
    } margins[] = {{"toplabel", "top", Msg::TopMargin, 45, 200, false},
                   {"rightlabel", "right", Msg::RightMargin, 135, 200, true},
                   {"leftlabel", "left", Msg::LeftMargin, 45, 230, true},
                   {"bottomlabel", "bottom", Msg::BottomMargin, 135, 230, false}};
    for (const auto& m : margins) {
        label(r, m.label, s.msg(m.text), 3, m.col - 40, m.row, 40);
        // Wrapping both lambdas in ui::Action gives the two branches one type.
        sizeBox(m.box, "99.99").at(m.col, m.row, 50, 22).onChange(m.paper ? ui::Action(paperChanged) : ui::Action(preview));
    }

    // From and to take up to three digits; leaving the list checks all its rows again.
    ui::addGrid(r.window, "merge")
        .onPage("tab1", 4)
        .at(10, 30, 240, 240)
        .headers({s.msg(Msg::MergeFrom), s.msg(Msg::MergeTo), s.msg(Msg::MergeText)})
        .widths({40, 40, 100})
        .allowEdit(true)
        .columnEditor(1, {.kind = ui::CellEditor::Kind::Masked, .mask = "999"})
        .columnEditor(2, {.kind = ui::CellEditor::Kind::Masked, .mask = "999"})
        .onCellCheck([](int, int column, const std::string& value) { return mergeCellCheck(column, value); })
        .onLostFocus([run] { PDFMERGEHEADERSCHANGED(*run); });
    ui::addButton(r.window, "add").onPage("tab1", 4).at(260, 30, 20, 20).text("+").font("Arial", 16, true).onClick([run] {
        PDFADDMERGEHEADROW(*run);
    });
    ui::addButton(r.window, "del").onPage("tab1", 4).at(260, 55, 20, 20).text("-").font("Arial", 16, true).onClick([run] {
        PDFDELMERGEHEADROW(*run);
    });

    // Under the buttons, which reach into the drawing area.
    ui::addCanvas(r.window, "preview")
        .at(static_cast<int>(previewLeft), static_cast<int>(previewTop), static_cast<int>(previewRight - previewLeft),
            static_cast<int>(previewBottom - previewTop));
    ui::addButton(r.window, "browseprint1").at(160, 350, 80, 25).text(s.msg(Msg::Print)).onClick([run] {
        PRINTPDFSTART(*run);
    });
    ui::addButton(r.window, "browseprintcancel").at(260, 350, 80, 25).text(s.msg(Msg::Cancel)).cancel().onClick([run] {
        run->win().release();
    });
    ui::addButton(r.window, "browseprintreset").at(360, 350, 80, 25).text(s.msg(Msg::ResetForm)).onClick([run] {
        RESETPDFGRIDFORM(*run);
    });
    // Two status items: item 1 for messages and item 2 for the width tally that REFRESHPDFGRID and
    // the size handlers write.
    r.win().statusBar({s.msg(Msg::Welcome), s.msg(Msg::TotalWidth) + std::string(mm) + " " + s.msg(Msg::OutOf) + mm});
}

// The starting values, then the page size, the widths, the tally.
void setUp(const RunPtr& run, const ReportRequest& request) {
    Run& r = *run;
    // The controls are filled while built is still false, so the change handlers they fire return
    // at their built guards.
    const Settings v = startingSettings(r.s, request);
    r.ctl("width").number(v.width);
    r.ctl("height").number(v.height);
    r.ctl("pagesizes").value(v.paper);
    r.ctl("top").number(v.top);
    r.ctl("bottom").number(v.bottom);
    r.ctl("left").number(v.left);
    r.ctl("right").number(v.right);
    r.ctl("collines").value(v.columnLines);
    r.ctl("rowlines").value(v.rowLines);
    r.ctl("header1").text(v.headers[0]);
    r.ctl("header2").text(v.headers[1]);
    r.ctl("Header3").text(v.headers[2]);
    r.ctl("vertical").value(1);
    r.ctl("paperorientation").value(v.orientation);
    r.ctl("printers").value(v.printer);
    r.built = true;
    // The paper step sets a listed paper's size and MAXCOL2 before the columns are measured
    // against them.
    PDFPAPERSIZECHANGED(r);
    showMergeRows(r, v.mergeList);
    showColumns(r);
    measureColumns(r);
    REFRESHPDFGRID(r);
}

}  // namespace

bool runReport(const ReportRequest& request, Target target) {
    const ui::Ctl grid(request.window, request.grid);
    GridSource source;
    // With no rows in the request, the report reads the on-screen grid's rows, its 1-based column
    // headers and its justification.
    if (request.rows.empty()) {
        source.rows = &grid.rows();
        for (std::size_t c = 1; c <= source.rows->columns(); ++c) source.captions.push_back(grid.header(static_cast<int>(c)));
        source.justify = grid.justify();
    }
    const std::vector<std::string> texts = PDFINIT_MESSAGES();
    // An empty report or a system without printers is refused with a message before any window is
    // built.
    if (rowCount(request, source) == 0) {
        ui::msgInfo(texts[0]);
        return false;
    }
    std::vector<std::string> printers = print::printerNames();
    if (printers.empty()) {
        ui::msgStop(texts[1], texts[2]);
        return false;
    }
    auto run = std::make_shared<Run>();
    run->s = startReport(request, source, std::move(printers), print::defaultPrinter());
    run->target = target;
    run->window = target == Target::Pdf ? "pdfgrid" : "printgrid";
    defineWindow(run);
    setUp(run, request);
    // Direct output happens when the state says not to show the window and setUp's tally left
    // Print enabled.
    const bool direct = !run->s.SHOWWINDOW && run->ctl("browseprint1").enabled();
    if (direct && target == Target::Pdf) {
        // The PDF file is written while the window stays out of sight; it
        // comes up only when the writing stops.
        PRINTPDFSTART(*run);
        // If writing the PDF file closed the window, its result is returned without showing it.
        if (!ui::windowExists(run->window)) return run->written;
    } else {
        // Otherwise the output or the window's initial step waits until the window starts.
        run->win().onStart([run, direct] {
            if (direct)
                PRINTPDFSTART(*run);
            else
                PDFGRIDINIT(*run);
        });
    }
    run->win().center().activate();
    // written is read after the window has been activated.
    return run->written;
}

}  // namespace gridreport
