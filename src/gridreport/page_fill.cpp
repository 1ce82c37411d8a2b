#include "gridreport/page_fill.h"

#include "gridreport/page_output.h"
#include "platform/text/utf8.h"

namespace gridreport {

PageFill::PageFill(const ReportState& s, const Settings& v)
    : h_(lineHeight(v.fontSize())),
      end_(v.height - v.bottom),
      reserve_((s.hasSums() ? 3 : 1) * h_ + (utf8::trimBlanks(v.footer).empty() ? 0 : h_)) {}

bool PageFill::endsBefore(std::size_t line, std::size_t lines, double r) const {
    if (line > 0) return full(r);
    return holdsRows_ && lines > 0 && full(r + static_cast<double>(lines - 1) * h_);
}

}  // namespace gridreport
