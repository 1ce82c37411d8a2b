/*
 * Builds the message for a failed write: the chosen prefix, the path, CRLF, then the reason.
 */
#include "gridreport/written_message.h"

namespace gridreport {

std::string writtenMessage(const char* notWritten, const char* unsynced, const std::string& path,
                           const desktop::Written& written) {
    return std::string(written.placed ? unsynced : notWritten) + path + "\r\n" + written.failure.message();
}

}  // namespace gridreport
