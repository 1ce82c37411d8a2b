/*
 * Applies the settings window's column-list checks and toggles to the report state. Each call
 * resolves the selected index against COLUMNARR, and an empty or out-of-range index changes
 * nothing. Typed widths go through typedWidth, then PDFCOLUMNSIZEVERIFY checks them against
 * column_fit's narrowest width.
 */
#include "gridreport/column_checks.h"

#include <string>

#include "gridreport/column_fit.h"
#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

namespace gridreport {

namespace {

Column* selected(ReportState& s, SelectedColumn c) { return c && *c < s.COLUMNARR.size() ? &s.COLUMNARR[*c] : nullptr; }

}  // namespace

std::optional<double> typedWidth(std::string_view value) {
    const std::optional<double> width = numbers::whole(utf8::trimBlanks(value));
    // Written negated so that a NaN also gives nothing.
    if (!width || !(*width >= 0 && *width <= 9999.99)) return std::nullopt;
    return width;
}

bool PDFCOLUMNSIZEVERIFY(ReportState& s, SelectedColumn c, double width) {
    Column* column = selected(s, c);
    if (!column) return true;
    // A refused width leaves the stored one unchanged.
    if (width < narrowestWidth(s, *c)) return false;
    column->width = width;
    return true;
}

bool PDFCOLUMNSELECTED(ReportState& s, SelectedColumn c, int entry) {
    // Entry 1 gives 1; anything else gives 2, e.g. 0.
    if (Column* column = selected(s, c)) column->include = entry == 1 ? 1 : 2;
    return true;
}

bool PDFGRIDTOGGLE(ReportState& s, SelectedColumn c, int value) { return PDFCOLUMNSELECTED(s, c, value); }

bool PDFEDITCOLDETAILS(const ReportState& s, SelectedColumn c) {
    return c && *c < s.COLUMNARR.size() && s.COLUMNARR[*c].justify != 1;
}

}  // namespace gridreport
