#pragma once
// A file a producer makes in a subfolder of the data folder (the treasury
// order file in TREZOR, the revenue-office XML in ePDDxml): the folder made,
// a name proposed, the user asked, the file written whole and put in place,
// and the outcome said. The producer hands in what differs: the folder, the
// name, the filter, the bytes, and any work that stands or falls with the file.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/produced_file.h"
#include "platform/failure/failure.h"
#include "platform/ui/ui.h"

namespace shell {

// The data folder's subfolder `name`, made when missing, with its final slash.
// A folder that cannot be made shows when the file is written.
std::string dataSubfolder(const std::string& name);

// A producer's own work that must stand or fall with its file (storing what
// the file carries).
struct WorkWithFile {
    // Runs right before the complete file is set aside in `folder`: what the
    // work must hold of the folder first. The names there that the set-aside
    // file must not take, or the failure: then nothing is set aside and the
    // work does not run.
    std::function<outcome::Result<std::vector<std::string>>(const std::string& folder)> prepare;
    // Runs once the complete file, synced, is set aside under `kept`, a name no
    // cleanup removes (desktop::FileWriter::setAside), which the work records
    // with what it stores. The file goes in place only when it succeeds; its
    // failure is the flow's.
    std::function<outcome::Failure(const std::string& kept)> run;
    // Runs once the file is in place after the work.
    std::function<void(const std::string& kept)> placed;
    // What the work leaves stored, for the message when the file cannot be
    // placed after it.
    std::string done;
};

// Writes what `produce` makes to `path` and puts it in place, `work` (if any)
// done between the two after the target was checked once more. Fails with
// the message as the user is told it: the file not written; in place but its
// name not synced (which counts as not written); or, after the work, not in
// place and kept under the name it was set aside with, which the message names.
[[nodiscard]] outcome::Failure writeDataFile(const std::string& path, const desktop::Producer& produce,
                                             const WorkWithFile& work = {});

struct DataFileRequest {
    std::string folder;  // dataSubfolder's
    std::string proposedName;
    ui::FileFilter filter;
    desktop::Producer produce;
    WorkWithFile work;
};

// Asks for the file in the save dialog, proposing the name in the folder,
// writes it (writeDataFile) and says how it went. The path once the file is
// in place; nothing, after its message, when no name was given or the file
// was not written.
std::optional<std::string> makeDataFile(const DataFileRequest& request);

}  // namespace shell
