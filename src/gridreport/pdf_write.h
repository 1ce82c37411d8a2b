#pragma once
// The Print action's PDF target: the report written to its file while the
// wait window is up.
#include <optional>

#include "gridreport/report_run.h"

namespace gridreport {

// Writes the report to CPDFFILENAME page by page, the file taking its name
// once every byte was written, saves the settings, then releases the window.
// The wait window goes before any message; a stop leaves the window up for
// another try.
void writePdf(Run& r, const Settings& v, std::optional<ui::WaitWindow>& wait);

}  // namespace gridreport
