/*
 * Puts a library's output in place whole. writeProduced runs a producer into a FileWriter and
 * commits it, and writeFile wraps a fixed byte string as such a producer. FileByName instead makes
 * a temporary file for a library to fill by name, then renames it on place().
 */
#include "platform/desktop/produced_file.h"

#include <filesystem>
#include <system_error>

namespace desktop {

outcome::Failure produceInto(FileWriter& file, const Producer& produce) {
    bool taken = true;
    // taken keeps the last write's answer; once false, the producer's own failure is dropped and
    // the commit reports the write's reason.
    outcome::Failure produced = produce([&file, &taken](std::string_view bytes) { return taken = file.write(bytes); });
    return taken ? produced : outcome::Failure();
}

Written writeProduced(const std::string& path, const Producer& produce, Existing existing) {
    FileWriter file(path);
    // A writer that never started gives its reason as its commit.
    if (!file.started()) return {file.commit()};
    if (outcome::Failure produced = produceInto(file, produce); produced.failed()) return {produced};
    outcome::Failure committed = file.commit(existing);
    // placed goes back even with a failure, when only the folder's sync failed after the rename.
    return {std::move(committed), file.placed()};
}

Written writeFile(const std::string& path, std::string_view bytes, Existing existing) {
    // A write that failed is what the commit reports.
    return writeProduced(
        path,
        [bytes](const ByteSink& out) {
            (void)out(bytes);
            return outcome::Failure();
        },
        existing);
}

FileByName::FileByName(std::string path, Readers readers) : path_(std::move(path)) {
    outcome::Result<std::string> made = temporaryBeside(path_, readers);
    if (made.ok()) temporary_ = std::move(made.value());
    else failure_ = made.failure();
}

FileByName::~FileByName() {
    // The name is empty when no temporary file was made or it was already renamed into place.
    if (temporary_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

outcome::Failure FileByName::place() {
    if (failure_.failed()) return failure_;
    outcome::Failure placed = renameInto(temporary_, path_);
    // Only a successful rename clears the name; after a failure the destructor still removes the
    // temporary file.
    if (!placed.failed()) temporary_.clear();
    return placed;
}

}  // namespace desktop
