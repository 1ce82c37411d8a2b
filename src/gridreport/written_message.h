#pragma once
// What the user is told of a file the report wrote that did not end as it
// should: the PDF file and the settings file alike.
#include <string>

#include "platform/desktop/files.h"

namespace gridreport {

// `unsynced` when the file is in place but its folder could not be synced,
// `notWritten` otherwise; then the path and, on a line of its own, the
// system's reason. Only for a `written` that failed.
std::string writtenMessage(const char* notWritten, const char* unsynced, const std::string& path,
                           const desktop::Written& written);

}  // namespace gridreport
