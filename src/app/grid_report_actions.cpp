/*
 * Prepares the grid report's PDF side once, then hands its PDF and print functions to the list
 * toolkit.
 */
#include "app/grid_report_actions.h"

#include "gridreport/grid_methods.h"
#include "gridreport/grid_pdf.h"
#include "gridreport/grid_print.h"
#include "listkit/toolbar.h"

namespace shell {

void registerGridReport() {
    gridreport::_INITPDFGRID();
    listkit::setGridReportActions({.pdf = gridreport::_GRID2PDF, .print = gridreport::_GRIDPRINT});
}

}  // namespace shell
