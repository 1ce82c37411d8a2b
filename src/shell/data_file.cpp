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

outcome::Failure writeDataFile(const std::string& path, const desktop::Producer& produce, const WorkWithFile& work) {
    desktop::FileWriter file(path);
    if (outcome::Failure produced = desktop::produceInto(file, produce); produced.failed()) return produced;
    outcome::Failure failure = file.close();
    bool workDone = false;
    std::string kept;
    if (!failure.failed() && work.run) {
        // Once the work is done the file must follow: its place is checked
        // again first, and it is set aside under a name no cleanup removes,
        // which the work records with what it stores.
        failure = file.placeable();
        outcome::Result<std::vector<std::string>> reserved = std::vector<std::string>();
        if (!failure.failed() && work.prepare) {
            reserved = work.prepare(std::filesystem::path(path).parent_path().string());
            if (!reserved.ok()) return reserved.failure();
        }
        if (!failure.failed()) failure = file.setAside(reserved.value());
        if (!failure.failed()) {
            kept = file.name();
            if (outcome::Failure refused = work.run(kept); refused.failed()) return refused;
            workDone = true;
        }
    }
    if (!failure.failed()) failure = file.commit();
    if (workDone && file.placed() && work.placed) work.placed(kept);
    if (!failure.failed()) return {};
    if (file.placed())
        // In place, but the disk may not keep its name: nothing is taken as sent on it.
        return outcome::Failure((workDone ? work.done + "\r\n" : std::string()) + vocab::CPORFAJLNESINHRONIZIRAN +
                                desktop::namingFile(path, failure).message());
    if (workDone)
        // The work stands: the complete file stays, under the name it was set aside with.
        return outcome::Failure(work.done + "\r\n" + vocab::CPORFAJLNESMESTEN + path + "\r\n" +
                                vocab::CPORFAJLZADRZAN + file.keep());
    return outcome::Failure(vocab::CPORNEMOZESOCUVAFAJL + desktop::namingFile(path, failure).message());
}

std::optional<std::string> makeDataFile(const DataFileRequest& request) {
    const auto path = ui::putFile(vocab::CTITSAVEFILE, {request.filter}, ui::Replacing::DialogAsks, request.folder,
                                  request.proposedName);
    if (!path || path->empty()) {
        ui::msgInfo(vocab::CPORNEMAFILENAME, vocab::CPORGRESKA);
        return std::nullopt;
    }
    if (const outcome::Failure failure = writeDataFile(*path, request.produce, request.work); failure.failed()) {
        if (failure.toShow()) ui::msgInfo(failure.message(), vocab::CPORGRESKA);
        return std::nullopt;
    }
    ui::msgInfo(vocab::CPORUSPEHSAVEFILE, vocab::CPORUSPEH);
    return path;
}

}  // namespace shell
