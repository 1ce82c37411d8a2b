#pragma once
// One run of the grid report as its window's files share it: the report state
// and the settings window that shows it (report_window.cpp), its saved settings
// (settings_store.h) and its PDF file (pdf_write.h).
#include <memory>
#include <string>
#include <vector>

#include "gridreport/column_fit.h"
#include "gridreport/page_output.h"
#include "gridreport/report_state.h"
#include "gridreport/settings.h"
#include "platform/ui/ui.h"

namespace gridreport {

struct Run {
    ReportState s;
    Target target = Target::Printer;
    std::string window;
    bool built = false;    // change handlers wait until the window is complete
    bool written = false;  // the PDF file of this run stands at its path
    double heldSize = 0;   // a page-size or margin box's value when the focus came to it
    std::shared_ptr<TextWidths> widths = std::make_shared<TextWidths>();
    Measure measure = [widths = widths](std::string_view text, double size) { return (*widths)(text, size); };

    ui::Ctl ctl(const char* name) const { return ui::Ctl(window, name); }
    ui::Win win() const { return ui::Win(window); }
};

// The window's values as the page output, the preview and the saved settings read them.
Settings readSettings(const Run& r);
// The rows of the merge list as shown.
std::vector<MergeRow> mergeRows(const Run& r);
// The merge list and the column list filled anew, their first line selected.
void showMergeRows(const Run& r, const std::vector<MergeRow>& rows);
void showColumns(const Run& r);
// The column list rewritten from the report state cell by cell: its lines and
// their selection stay, and an edit of one of its cells may call this.
void refreshColumns(const Run& r);

// The window's handlers (report_window.cpp) that a restore or reset of the
// saved settings runs, as a change of their controls does.
void measureColumns(Run& r);
void REFRESHPDFGRID(Run& r);
void PDFPAPERSIZECHANGED(Run& r);
// A restored list is told about once, however many of its rows are refused.
enum Refusals { EveryRefusal, FirstRefusalOnly };
void PDFMERGEHEADERSCHANGED(Run& r, Refusals told = EveryRefusal);

}  // namespace gridreport
