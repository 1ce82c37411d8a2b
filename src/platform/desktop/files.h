#pragma once
// Files written whole: under a temporary name in the same folder, renamed into
// place once complete, so that a failure never leaves a partial file behind.
// A failure here carries the system's reason as it words it, or a refusal that
// names the path itself; namingFile puts the path before a bare reason.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/failure.h"

namespace desktop {

// Takes a file's bytes in order, piece by piece; false stops the writing.
using ByteSink = std::function<bool(std::string_view bytes)>;

// What a written file does to a file that stands at its path: replaces it
// (the user chose the path in a dialog that asked first), or leaves it as it
// is and fails.
enum class Existing { replaced, kept };

// A file being written: bytes go to a temporary file beside `path` (a short,
// hidden name of its own, so no other file is touched and a target of the
// longest name the system takes can still be written) until commit renames
// it into place. Dropped without a commit, it removes its file; temporary
// files that a killed writer left in the folder go when a file is written
// there again.
class FileWriter {
public:
    explicit FileWriter(std::string path);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Whether the temporary file could be made: false for a folder that does
    // not exist or cannot be written, and for a target that is not a file.
    bool started() const { return file_ != nullptr; }
    // False once the file takes no more: a sink stops there, and the reason
    // is what close and commit give, so a caller may leave it unread.
    bool write(std::string_view bytes);
    // Flushes and closes the file, which stays under its temporary name until
    // commit, so that a caller can decide on its own work before the file
    // appears; fails with the system's reason when this or an earlier step failed.
    outcome::Failure close();
    // None when the closed file can still be put in place: the reason when
    // an earlier step failed, the target is now refused (something else took
    // its name) or its folder no longer takes a new name.
    outcome::Failure placeable() const;
    // Closes (unless done), renames into place and syncs the folder; fails
    // with the system's reason when any step (or an earlier write) failed.
    // A folder that could not be synced after the rename is a
    // failure too, although the file is in place (placed()): a name the disk
    // may not keep is nothing to record rows as sent on. With Existing::kept
    // a file that stands at the path (put there by anyone, at any moment
    // before the rename) is never replaced: the commit fails naming it.
    outcome::Failure commit(Existing existing = Existing::replaced);
    bool placed() const { return placed_; }
    const std::string& path() const { return path_; }

private:
    void fail();
    outcome::Failure failure() const;
    // Starts the disk on the bytes written since it was last started.
    void startWriteback();
    std::string path_, temporary_, error_;
    // The file's buffer: large, so that the system takes the bytes in large
    // pieces, which it also writes to the disk at less cost.
    std::unique_ptr<char[]> buffer_;
    std::FILE* file_ = nullptr;
    std::size_t written_ = 0, writebackStarted_ = 0;
    bool placed_ = false;
};

// What stands at each target after a set of files was to go in place together.
enum class AtTarget { newFile, earlierFile, nothing };

// What putting a set of files in place came to (placeSet).
struct PlacedSet {
    // None when every file is in place and its folder synced; otherwise the
    // failure naming the file.
    outcome::Failure failure;
    // Whether every file is in place (with a failure, only a folder's sync failed).
    bool placed = false;
    // After a rename that failed: whether every target stands as it stood before.
    bool restored = false;
    // After a rename that failed, what each target holds, in the files' order.
    std::vector<AtTarget> targets;
};

// Puts closed files in place as one set. A file standing at a target is first
// moved aside under a temporary name, so that when a rename fails every target
// is put back as it was (the earlier file returned, a new one without an
// earlier file removed); the earlier files go once all are in place. Files not
// put in place stay their writers' to remove.
PlacedSet placeSet(const std::vector<FileWriter*>& files);

// A failure to write `path` as messages say it: naming the file, unless the
// failure does so already (a refused target); success stays success.
outcome::Failure namingFile(const std::string& path, const outcome::Failure& failure);

// Who may read a file written: everyone the usual permissions let, or its
// owner only (a list that holds passwords or personal numbers).
enum class Readers { Usual, OwnerOnly };

// How the names of this computer's temporary files begin: ".kasavel-", a
// mark of the computer and "-"; then the writing process's number, "-" and
// six characters. Only such files, of processes that no longer run, are ever
// removed by a writer.
std::string temporaryPrefix();

// A new, empty file beside `path` under a name of its own, for writers that
// fill a file themselves before it is renamed into place (produced_file.h);
// the refusal of a target that is no file, or the system's reason.
outcome::Result<std::string> temporaryBeside(const std::string& path, Readers readers = Readers::Usual);
// Syncs a complete temporary file to the disk and renames it to `path` unless
// the target is refused, then syncs the folder; the reason when it fails (the
// temporary file then stays).
outcome::Failure renameInto(const std::string& temporary, const std::string& path);

// The names in `folder`: names a new file must not take. A folder that cannot
// be read fails naming it and the system's reason, since a name it holds
// could not be seen.
outcome::Result<std::vector<std::string>> takenNames(const std::string& folder);

// Whether the regular file at `path` holds exactly `bytes`; false when it
// differs, is no regular file, is not there or cannot be read.
bool holds(const std::string& path, std::string_view bytes);

// Whether something stands at `path`, or, when the system cannot tell (a name
// too long, a link that loops, a folder that cannot be read), the failure
// naming the path and the system's reason.
outcome::Result<bool> presence(const std::string& path);

// Opens the regular file at `path` for reading and returns its descriptor.
// A path that is no regular file (a folder, a device, a pipe: refused as the
// writers refuse them, and a pipe never waited on) fails with the refusal
// naming it; one that cannot be opened otherwise with `unopened`, the
// caller's words for it.
outcome::Result<int> openForReading(const std::string& path, const std::string& unopened);

// The folder for temporary files (TMPDIR, TMP, TEMP or TEMPDIR, else /tmp),
// whether or not it exists.
std::string temporaryFolder();

// This user's own folder in the folder for temporary files, made when missing
// and entered by no one else (mode 0700): for files others must not read. A
// name taken by anything else (a link, a file, another user's folder) is not
// used. Fails naming the folder and the reason when there is no such folder.
outcome::Result<std::string> privateTemporaryFolder();

// The path with `extension` (".pdf") added when its file name has none.
std::string withExtension(const std::string& path, std::string_view extension);

// Appends `bytes` to the regular file at `path`, made when missing. A link
// standing there is not followed (a link planted in its place would have the
// bytes go wherever it leads), nor is anything but a regular file written,
// and a pipe never waited on. Fails with the reason.
outcome::Failure appendToFile(const std::string& path, std::string_view bytes);

// What writing a file whole came to.
struct Written {
    // None when the file is in place and its folder synced.
    outcome::Failure failure;
    // Whether the file stands at its path: with a failure, only the folder's
    // sync failed after the rename.
    bool placed = false;
};

// Writes `bytes` to `path`, replacing an existing file unless told to keep
// it. Fails with the reason (then, unless placed, neither a new file nor a
// temporary one is left, and an existing file is unchanged).
Written writeFile(const std::string& path, std::string_view bytes, Existing existing = Existing::replaced);

}  // namespace desktop
