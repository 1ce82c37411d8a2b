#pragma once
// A file a producer makes in a subfolder of the data folder (the treasury
// order file in TREZOR, the revenue-office XML in ePDDxml): the folder made,
// a name proposed, the user asked, the file written whole and put in place,
// and the outcome said. The producer hands in what differs: the folder, the
// name, the filter and the bytes.
#include <optional>
#include <string>

#include "platform/desktop/produced_file.h"
#include "platform/failure/failure.h"
#include "platform/ui/ui.h"

namespace shell {

// The data folder's subfolder `name`, made when missing, with its final slash.
// A folder that cannot be made shows when the file is written.
std::string dataSubfolder(const std::string& name);

// Writes what `produce` makes to `path` and puts it in place. Fails with the
// message as the user is told it: the file not written, or in place but its
// name not synced (which counts as not written).
[[nodiscard]] outcome::Failure writeDataFile(const std::string& path, const desktop::Producer& produce);

// Asks for the file in the save dialog, proposing the name in the folder: the
// path chosen, or nothing when no name was given (nothing said).
std::optional<std::string> askDataFile(const std::string& folder, const std::string& proposedName,
                                       const ui::FileFilter& filter);

struct DataFileRequest {
    std::string folder;  // dataSubfolder's
    std::string proposedName;
    ui::FileFilter filter;
    desktop::Producer produce;
};

// Asks for the file (askDataFile), writes it (writeDataFile) and says how it
// went. The path once the file is in place; nothing, after its message, when
// no name was given or the file was not written.
std::optional<std::string> makeDataFile(const DataFileRequest& request);

}  // namespace shell
