#include "platform/desktop/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

// A temporary file is named ".kasavel-", a mark of the computer, the number
// of the process writing it and six characters of mkstemp (temporaryPrefix):
// short, so that beside a target of the longest name the system takes it
// still fits, and hidden. A process number tells whether a writer is still at
// work only on its own computer, and a folder on a shared disk holds the
// temporaries of several: the mark keeps a writer to its own computer's.
constexpr std::string_view temporaryMark = ".kasavel-";

// What a file writer holds before the system takes it, and how much the
// system holds before its disk is started on it: a large file's writing to
// the disk goes on while the rest is made, and the sync at close waits for
// little more than the last piece.
constexpr std::size_t bufferSize = std::size_t(1) << 20, writebackStep = std::size_t(8) << 20;

std::filesystem::path folderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

// The process number of a temporary file's name of this computer's, or 0
// for any other name.
pid_t writerOf(std::string_view name) {
    const std::string prefix = temporaryPrefix();
    if (!name.starts_with(prefix)) return 0;
    const std::string_view rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 6) return 0;
    pid_t writer = 0;
    const auto [end, parsed] = std::from_chars(rest.data(), rest.data() + dash, writer);
    return parsed == std::errc() && end == rest.data() + dash && writer > 0 ? writer : 0;
}

// Removes the temporary files in `folder` that a process no longer running
// left (killed while writing). None of them is wanted: a writer whose bytes
// must not be lost keeps them elsewhere until its file is in place (the
// treasury files of stored orders, in the database). Those of running
// processes (a writer at work) stay.
void removeStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t writer = writerOf(it->path().filename().native());
        if (writer == 0 || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (it->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(it->path(), ignored);
    }
}

// Opens a new file beside `path` under a name of its own; -1 on failure.
int openBeside(const std::string& path, std::string& name, Readers readers = Readers::Usual) {
    const std::filesystem::path folder = folderOf(path);
    removeStaleTemporaries(folder);
    name = (folder / (temporaryPrefix() + std::to_string(::getpid()) + "-XXXXXX")).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return -1;
    // mkstemp makes the file private; a written file gets the usual permissions
    // unless it is to stay private.
    if (readers == Readers::OwnerOnly) return fd;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    return fd;
}

// The file's bytes on the disk, not only in the system's cache: renamed into
// place before, a power cut could leave an empty file under the target's name.
std::string syncToDisk(const std::string& path, int flags = O_RDONLY) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const bool synced = ::fsync(fd) == 0 || (errno == EINVAL && (flags & O_DIRECTORY));
    const int error = errno;
    ::close(fd);
    return synced ? "" : std::strerror(error);
}

// The folder's entries on the disk, so that a name given survives a power cut;
// a folder whose file system cannot sync folders counts as synced.
std::string syncFolder(const std::string& path) { return syncToDisk(folderOf(path).string(), O_RDONLY | O_DIRECTORY); }

// Renames `from` to `to` unless something stands there already; the system's
// reason when it fails (EEXIST when the name is taken).
int renameIfFree(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the exclusive rename: looked at first.
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string notAFile(const std::string& path) { return path + " не е обичен фајл (туку фолдер, уред или цевка)"; }

// A reason kept as text (empty for none) as the failure it is.
outcome::Failure failureOf(std::string reason) {
    return reason.empty() ? outcome::Failure() : outcome::Failure(std::move(reason));
}

// None when `path` may be written: nothing stands there or a regular file
// does. Otherwise (a folder, a device, a pipe) the refusal naming it:
// renaming into place would replace it with a file.
outcome::Failure refusedTarget(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    return outcome::Failure(notAFile(path) + ": ништо не е запишано.");
}

}  // namespace

std::string temporaryPrefix() {
    // Eight hexadecimal digits of the computer's name (FNV-1a): the same
    // computer, the same mark, in every run.
    static const std::string prefix = [] {
        char computer[256] = {};
        if (::gethostname(computer, sizeof computer - 1) != 0) computer[0] = '\0';
        std::uint32_t hash = 2166136261u;
        for (const char* c = computer; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
        char mark[9];
        std::snprintf(mark, sizeof mark, "%08x", hash);
        return std::string(temporaryMark) + mark + "-";
    }();
    return prefix;
}

outcome::Failure namingFile(const std::string& path, const outcome::Failure& failure) {
    if (!failure.toShow() || failure.message().starts_with(path)) return failure;
    return outcome::Failure(path + ": " + failure.message());
}

outcome::Result<int> openForReading(const std::string& path, const std::string& unopened) {
    // Without waiting: opening a pipe for reading would wait for its writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return outcome::Failure(notAFile(path) + ".");
        return outcome::Failure(unopened);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return outcome::Failure(notAFile(path) + ".");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

outcome::Result<std::string> temporaryBeside(const std::string& path, Readers readers) {
    if (outcome::Failure refused = refusedTarget(path); refused.failed()) return refused;
    std::string name;
    const int fd = openBeside(path, name, readers);
    if (fd < 0) return outcome::Failure(std::strerror(errno));
    ::close(fd);
    return name;
}

outcome::Failure renameInto(const std::string& temporary, const std::string& path) {
    // Something else may have taken the name while the file was written.
    if (outcome::Failure refused = refusedTarget(path); refused.failed()) return refused;
    if (std::string unsynced = syncToDisk(temporary); !unsynced.empty()) return outcome::Failure(unsynced);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return outcome::Failure(std::strerror(errno));
    // The file is in place either way; a folder that cannot be synced changes nothing of that.
    (void)syncFolder(path);
    return {};
}

FileWriter::FileWriter(std::string path) : path_(std::move(path)), error_(refusedTarget(path_).message()) {
    if (!error_.empty()) return;
    std::string name;
    const int fd = openBeside(path_, name);
    if (fd < 0) {
        error_ = std::strerror(errno);
        return;
    }
    temporary_ = name;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        error_ = std::strerror(errno);
        ::close(fd);
        return;
    }
    buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize);
    std::setvbuf(file_, buffer_.get(), _IOFBF, bufferSize);
}

FileWriter::~FileWriter() {
    if (file_) std::fclose(file_);
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void FileWriter::fail() {
    if (error_.empty()) error_ = std::strerror(errno ? errno : EIO);
}

bool FileWriter::write(std::string_view bytes) {
    if (!file_ || !error_.empty()) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail();
    written_ += bytes.size();
    if (written_ - writebackStarted_ >= writebackStep) startWriteback();
    return error_.empty();
}

void FileWriter::startWriteback() {
    if (!error_.empty()) return;
    if (std::fflush(file_) != 0) return fail();
    // Only a start, whose outcome the sync at close reports: a system that
    // cannot start it early writes the bytes then.
    ::sync_file_range(::fileno(file_), static_cast<off_t>(writebackStarted_),
                      static_cast<off_t>(written_ - writebackStarted_), SYNC_FILE_RANGE_WRITE);
    writebackStarted_ = written_;
}

outcome::Failure FileWriter::failure() const { return failureOf(error_); }

outcome::Failure FileWriter::close() {
    if (file_) {
        if (error_.empty() && std::fflush(file_) != 0) fail();
        // On the disk before a caller builds on it (a commit of what it records).
        if (error_.empty() && ::fsync(::fileno(file_)) != 0) fail();
        if (std::fclose(file_) != 0) fail();
        file_ = nullptr;
        buffer_.reset();
    }
    return failure();
}

outcome::Failure FileWriter::placeable() const {
    if (!error_.empty() || temporary_.empty()) return failure();
    if (outcome::Failure refused = refusedTarget(path_); refused.failed()) return refused;
    if (::access(folderOf(path_).c_str(), W_OK | X_OK) != 0) return outcome::Failure(std::strerror(errno));
    return {};
}

outcome::Failure FileWriter::commit(Existing existing) {
    if (close().failed() || temporary_.empty()) return failure();
    if (outcome::Failure refused = refusedTarget(path_); refused.failed()) {
        error_ = refused.message();
        return refused;
    }
    const bool keep = existing == Existing::kept;
    int refused = 0;
    if (keep) refused = renameIfFree(temporary_, path_);
    else if (::rename(temporary_.c_str(), path_.c_str()) != 0) refused = errno;
    if (refused != 0) {
        error_ = keep && refused == EEXIST ? path_ + " веќе постои и не е заменет: ништо не е запишано."
                                           : std::strerror(refused);
        return failure();
    }
    temporary_.clear();
    placed_ = true;
    // In place, but a name the disk may not keep: the caller records nothing on it.
    error_ = syncFolder(path_);
    return failure();
}

PlacedSet placeSet(const std::vector<FileWriter*>& files) {
    PlacedSet set;
    // The earlier file of each target, moved aside: its temporary name, or none.
    std::vector<std::string> earlier;
    outcome::Failure unsynced;
    for (FileWriter* file : files) {
        const std::string& target = file->path();
        std::string& aside = earlier.emplace_back();
        struct stat status {};
        // Whatever stands there (a link too) is put back should the set not go in.
        if (::lstat(target.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
            const outcome::Result<std::string> name = temporaryBeside(target);
            outcome::Failure moved = name.failure();
            if (name.ok() && ::rename(target.c_str(), name.value().c_str()) != 0) {
                moved = outcome::Failure(std::strerror(errno));
                ::unlink(name.value().c_str());
            }
            if (moved.failed()) {
                set.failure = namingFile(target, moved);
                earlier.pop_back();
                break;
            }
            aside = name.value();
        }
        if (outcome::Failure failure = file->commit(); failure.failed()) {
            if (!file->placed()) {
                set.failure = namingFile(target, failure);
                break;
            }
            if (!unsynced.failed()) unsynced = namingFile(target, failure);
        }
    }
    if (!set.failure.failed()) {
        for (const std::string& aside : earlier)
            if (!aside.empty()) ::unlink(aside.c_str());
        set.failure = unsynced;
        set.placed = true;
        return set;
    }
    // Every target back as it stood: its earlier file over the new one, a new
    // one without an earlier file removed.
    set.restored = true;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& target = files[i]->path();
        const bool hadEarlier = i < earlier.size() && !earlier[i].empty();
        bool back = true;
        if (hadEarlier) back = ::rename(earlier[i].c_str(), target.c_str()) == 0;
        else if (files[i]->placed()) back = ::unlink(target.c_str()) == 0;
        set.restored = set.restored && back;
        set.targets.push_back(!back ? (files[i]->placed() ? AtTarget::newFile : AtTarget::nothing)
                              : hadEarlier || (i >= earlier.size() && ::access(target.c_str(), F_OK) == 0)
                                  ? AtTarget::earlierFile
                                  : AtTarget::nothing);
    }
    if (set.restored) (void)syncFolder(files.front()->path());
    return set;
}

outcome::Result<std::vector<std::string>> takenNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    if (ec) return outcome::Failure(folder + ": " + ec.message());
    return names;
}

bool holds(const std::string& path, std::string_view bytes) {
    const outcome::Result<int> opened = openForReading(path, "");
    if (!opened.ok()) return false;
    const int fd = opened.value();
    struct stat status {};
    bool same = ::fstat(fd, &status) == 0 && static_cast<std::size_t>(status.st_size) == bytes.size();
    std::string piece(std::min<std::size_t>(bytes.size(), bufferSize), '\0');
    for (std::size_t at = 0; same && at < bytes.size();) {
        const ::ssize_t got = ::read(fd, piece.data(), std::min(piece.size(), bytes.size() - at));
        if (got < 0 && errno == EINTR) continue;
        const std::size_t length = got > 0 ? static_cast<std::size_t>(got) : 0;
        same = length > 0 && bytes.compare(at, length, piece.data(), length) == 0;
        at += length;
    }
    ::close(fd);
    return same;
}

outcome::Result<bool> presence(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return true;
    if (errno == ENOENT) return false;
    return outcome::Failure(path + ": " + std::strerror(errno));
}

std::string temporaryFolder() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* folder = std::getenv(name); folder && *folder) return folder;
    return "/tmp";
}

outcome::Result<std::string> privateTemporaryFolder() {
    const std::string folder = temporaryFolder() + "/kasavel-" + std::to_string(::getuid());
    const auto fail = [&](int error) { return outcome::Failure(folder + ": " + std::strerror(error)); };
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return fail(errno);
    // One that stood there already: a link could lead anywhere, and a folder
    // of another user's is theirs to read.
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) return fail(errno);
    if (!S_ISDIR(status.st_mode)) return fail(ENOTDIR);
    if (status.st_uid != ::getuid()) return fail(EACCES);
    if ((status.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return fail(errno);
    return folder;
}

outcome::Failure appendToFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return outcome::Failure(std::strerror(errno));
    struct stat status {};
    std::string failure = ::fstat(fd, &status) != 0 ? std::strerror(errno)
                          : S_ISREG(status.st_mode)  ? ""
                                                     : notAFile(path);
    for (std::size_t done = 0; failure.empty() && done < bytes.size();) {
        const ::ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) failure = std::strerror(written < 0 ? errno : EIO);
        else done += static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
    return failureOf(std::move(failure));
}


std::string withExtension(const std::string& path, std::string_view extension) {
    const std::filesystem::path name = std::filesystem::path(path).filename();
    return name.empty() || name.has_extension() ? path : path + std::string(extension);
}

}  // namespace desktop
