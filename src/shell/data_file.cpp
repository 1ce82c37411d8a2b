/*
 * Makes an outside data file in a subfolder of the data folder. makeDataFile asks for a path with
 * askDataFile, has writeDataFile run the producer into a FileWriter and commit it, and then tells
 * the user how it went. The failures it shows carry the message prefix that says what went wrong,
 * followed by the file's name and reason. dataSubfolder only supplies the folder that a request
 * carries; it does not run as part of makeDataFile.
 */
#include "shell/data_file.h"

#include <filesystem>
#include <system_error>

#include "shell/app_state.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace shell {

std::string dataSubfolder(const std::string& name) {
    const std::string folder = FOLDERSOSLASH(FOLDERSOSLASH(app().CFOLDERNAINSTALACIJABAZA) + name);
    std::error_code ignored;  // a folder that cannot be made shows when the file is written
    std::filesystem::create_directory(folder, ignored);
    return folder;
}

outcome::Failure writeDataFile(const std::string& path, const desktop::Producer& produce) {
    desktop::FileWriter file(path);
    // A producer's own failure is returned as it stands, and commit is then never called.
    if (outcome::Failure produced = desktop::produceInto(file, produce); produced.failed()) return produced;
    const outcome::Failure failure = file.commit();
    if (!failure.failed()) return {};
    if (file.placed())
        // In place, but the disk may not keep its name: nothing is taken as sent on it.
        return outcome::Failure(vocab::CPORFAJLNESINHRONIZIRAN + desktop::namingFile(path, failure).message());
    // Not placed at all: the commit itself failed, so the message says the file could not be
    // saved.
    return outcome::Failure(vocab::CPORNEMOZESOCUVAFAJL + desktop::namingFile(path, failure).message());
}

std::optional<std::string> askDataFile(const std::string& folder, const std::string& proposedName,
                                       const ui::FileFilter& filter) {
    const auto path = ui::putFile(vocab::CTITSAVEFILE, {filter}, ui::Replacing::DialogAsks, folder, proposedName);
    // An empty path from the dialog counts the same as a cancelled one.
    if (!path || path->empty()) return std::nullopt;
    return path;
}

std::optional<std::string> makeDataFile(const DataFileRequest& request) {
    const auto path = askDataFile(request.folder, request.proposedName, request.filter);
    if (!path) {
        // The caller gets nothing either way, so this message is the only sign that no name was
        // given.
        ui::msgInfo(vocab::CPORNEMAFILENAME, vocab::CPORGRESKA);
        return std::nullopt;
    }
    if (const outcome::Failure failure = writeDataFile(*path, request.produce); failure.failed()) {
        // A failure that is not meant to be shown ends quietly, yet the success message still does
        // not appear.
        if (failure.toShow()) ui::msgInfo(failure.message(), vocab::CPORGRESKA);
        return std::nullopt;
    }
    ui::msgInfo(vocab::CPORUSPEHSAVEFILE, vocab::CPORUSPEH);
    return path;
}

}  // namespace shell
