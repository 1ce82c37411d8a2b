// The toolbar's Pdf button: the grid as a report in a PDF file, opened when written.
#include "gridreport/grid_pdf.h"
#include "gridreport/pdf_file.h"
#include "gridreport/report_window.h"
#include "gridreport/texts.h"
#include "platform/ui/ui.h"
#include "shell/udfs.h"

namespace gridreport {

void _GRID2PDF(const std::string& grid, const std::string& window) {
    // The question is about the name with its extension, the file written.
    const outcome::Result<std::optional<std::string>> path =
        ui::putCompletedFile({.title = exportTitle,
                              .filters = {{pdfFilter, "*.pdf"}},
                              .complete = [](const std::string& chosen) { return pdfFileName(chosen); },
                              .question = [](const std::string&) { return std::string(overwriteQuestion); },
                              .questionTitle = exportTitle});
    if (!path.ok()) {
        ui::msgStop(pdfNotWritten + path.failure().message(), exportTitle);
        return;
    }
    if (!path.value()) return;
    ReportRequest request;
    request.grid = grid;
    request.window = window;
    request.pdfFile = *path.value();
    // Only the file this run wrote is opened: an older one at the path would pass for the report.
    if (runReport(request, Target::Pdf)) shell::openOnDesktop(request.pdfFile);
}

void _GRIDPDF(const std::string& grid, const std::string& window) {
    ReportRequest request;
    request.grid = grid;
    request.window = window;
    runReport(request, Target::Pdf);
}

}  // namespace gridreport
