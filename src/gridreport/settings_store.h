#pragma once
// The settings window's saved settings in "reports.cfg" (settings_file.h):
// saved when a report is written from a grid, restored when the window is
// shown, removed by its "Reset Form" button. What the file's failures tell the
// user is shown here.
#include "gridreport/report_run.h"

namespace gridreport {

// The window's values saved in the section of its report; nothing in list mode.
void saveSettingsFile(const Run& r);
// Restores the section of the report, when the caller gave no column widths
// and the report is no list.
void PDFGRIDINIT(Run& r);
// Asks, then removes the section of the report and gives the window back its
// starting look (lines, wrapping, page numbers, merged headers, widths).
void RESETPDFGRIDFORM(Run& r);

}  // namespace gridreport
