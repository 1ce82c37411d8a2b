/*
 * Builds the starting settings of the window from the report state and the request, and turns the
 * font entry into a point size.
 */
#include "gridreport/settings.h"

#include "gridreport/paper.h"
#include "platform/text/numbers.h"

namespace gridreport {

double Settings::fontSize() const {
    // fontEntry is 1-based into FONTSIZESSTR; an entry outside it gives 0.
    if (fontEntry < 1 || fontEntry > static_cast<int>(FONTSIZESSTR.size())) return 0;
    return numbers::leading(FONTSIZESSTR[static_cast<std::size_t>(fontEntry - 1)]);
}

Settings startingSettings(const ReportState& s, const ReportRequest& request) {
    Settings v;
    // Only a user-defined paper starts from the stored custom size; other papers get their size
    // from the printer in PDFPAPERSIZECHANGED.
    if (s.CURPAGESIZE == userDefinedEntry) {
        v.width = s.NCUSTOMPAPERWIDTH;
        v.height = s.NCUSTOMPAPERHEIGHT;
    }
    v.spread = false;
    v.fontEntry = s.FONTNUMBER;
    v.paper = s.CURPAGESIZE;
    v.top = s.NTOPMARGIN;
    v.bottom = s.NBOTTOMMARGIN;
    v.left = s.NLEFTMARGIN;
    v.right = s.NRIGHTMARGIN;
    v.columnLines = s.LVERTLINES;
    v.rowLines = s.LHORLINES;
    v.headers = {s.HEADER1, s.HEADER2, s.HEADER3};
    v.lengthyLine = Truncate;
    v.pagination = PageNoTop;
    v.centre = true;
    // Orientation "P" gives portrait; any other text gives landscape.
    v.orientation = request.orientation == "P" ? Portrait : Landscape;
    v.printer = s.PRINTERNO;
    v.mergeList = checkedMergeRows(s.MERGEHEAD);
    return v;
}

}  // namespace gridreport
