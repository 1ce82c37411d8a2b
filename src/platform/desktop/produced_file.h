#pragma once
// Files a library produces (a PDF, a workbook, a printer's output), put in
// place whole: made beside the target under a temporary name, renamed to it
// once complete, so that a failure leaves no file and an existing one as it
// was. Either the library hands its bytes to a sink (writeProduced) or it
// writes a file by name itself (FileByName).
#include <functional>
#include <string>

#include "platform/desktop/files.h"
#include "platform/failure/failure.h"

namespace desktop {

// Makes a file's bytes and hands them to `out` in order; fails when it cannot
// make them. A sink that stopped taking them (false) holds its own reason,
// which writeProduced reports, whatever the producer returns then.
using Producer = std::function<outcome::Failure(const ByteSink& out)>;

// Runs `produce` into `file`: the producer's failure, unless the file stopped
// taking bytes first, whose own reason its close or commit then gives.
[[nodiscard]] outcome::Failure produceInto(FileWriter& file, const Producer& produce);

// Writes what `produce` makes into `path` (desktop::FileWriter): the producer
// runs only when the file could be started. Fails with the system's reason
// (or the refusal of a target that is no file) or with the producer's failure;
// placed says whether the file stands at its path all the same (only its
// folder's sync failed). A file at the path is replaced unless told to be kept.
[[nodiscard]] Written writeProduced(const std::string& path, const Producer& produce,
                                    Existing existing = Existing::replaced);

// A file a library writes by name: `temporary()` names a new, empty file beside
// the target, which place() renames into place once the library is done.
// Dropped without being placed, the temporary file goes.
class FileByName {
public:
    explicit FileByName(std::string path, Readers readers = Readers::Usual);
    ~FileByName();
    FileByName(const FileByName&) = delete;
    FileByName& operator=(const FileByName&) = delete;

    // Why no temporary file could be made (then temporary() is empty): the
    // refusal of a target that is no file, or the system's reason.
    const outcome::Failure& failure() const { return failure_; }
    const std::string& temporary() const { return temporary_; }
    // Syncs the complete file and renames it into place (desktop::renameInto).
    [[nodiscard]] outcome::Failure place();

private:
    std::string path_, temporary_;
    outcome::Failure failure_;
};

}  // namespace desktop
