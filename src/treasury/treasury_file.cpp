#include "treasury/treasury_file.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/desktop/files.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"
#include "treasury/kept_files.h"
#include "treasury/order_file.h"
#include "treasury/specification.h"

namespace treasury {

std::string trezorFolder() {
    const std::string folder =
        shell::FOLDERSOSLASH(shell::FOLDERSOSLASH(shell::app().CFOLDERNAINSTALACIJABAZA) + "TREZOR");
    std::error_code ignored;  // a folder that cannot be made shows when the file is written
    std::filesystem::create_directory(folder, ignored);
    return folder;
}

void NAPRAVIFAJL(Mode mode, TreasuryFileInput& input, const WorkBeforePlacing& work) {
    if (const auto why = refusal(input)) {
        ui::msgInfo(*why, vocab::CPORGRESKA);
        return;
    }
    const std::string folder = trezorFolder();
    sqlite3* const db = shell::app().DB;
    // A producer whose transaction is open has settled them before it began.
    if (db && sqlite3_get_autocommit(db)) settleKeptFiles(db, folder);

    const auto proposal =
        proposedName(input.DDATANAPODNESUVANJE, input.payer.MKRATENKAINSTITUCIJA, desktop::takenNames(folder));
    if (!proposal) {
        ui::msgInfo(vocab::CPORMAXFAJLOVI, vocab::CPORGRESKA);
        return;
    }
    const std::string pattern = "*." + proposal->name.substr(proposal->name.find('.') + 1);
    const auto path = ui::putFile(vocab::CTITSAVEFILE, {{"", pattern}}, folder, proposal->name);
    if (!path || path->empty()) {
        ui::msgInfo(vocab::CPORNEMAFILENAME, vocab::CPORGRESKA);
        return;
    }
    desktop::FileWriter file(*path);
    writeOrderFile(input, *treasuryKind(input.payer), mode, proposal->batchDigit,
                   [&file](std::string_view piece) { return file.write(piece); });
    std::string failure = file.close();
    bool workDone = false;
    std::string kept;
    if (failure.empty() && work.run) {
        // Once the work is done the file must follow: its place is checked
        // again first, and it is set aside under a name no cleanup removes,
        // which the work records with what it stores.
        failure = file.placeable();
        if (failure.empty()) failure = file.setAside();
        if (failure.empty()) {
            kept = file.name();
            if (!work.run(kept)) return;  // refused: the producer has said why
            workDone = true;
        }
    }
    if (failure.empty()) failure = file.commit();
    if (workDone && file.placed()) forgetKept(db, kept);
    if (!failure.empty() && file.placed()) {
        // In place, but the disk may not keep its name: nothing is taken as sent on it.
        ui::msgInfo((workDone ? work.done + "\r\n" : std::string()) + vocab::CPORFAJLNESINHRONIZIRAN +
                        desktop::namingFile(*path, failure),
                    vocab::CPORGRESKA);
        return;
    }
    if (!failure.empty() && workDone) {
        // The work stands: the complete file stays, under the name it was set aside with.
        ui::msgInfo(work.done + "\r\n" + vocab::CPORFAJLNESMESTEN + *path + "\r\n" + vocab::CPORFAJLZADRZAN +
                        file.keep(),
                    vocab::CPORGRESKA);
        return;
    }
    if (!failure.empty()) {
        ui::msgInfo(vocab::CPORNEMOZESOCUVAFAJL + desktop::namingFile(*path, failure), vocab::CPORGRESKA);
        return;
    }
    input.CDEL = proposal->batchDigit;
    input.savedFile = *path;
    input.LUSPEH = true;
    ui::msgInfo(vocab::CPORUSPEHSAVEFILE, vocab::CPORUSPEH);
    PRINTSPECIFIKACIJA(mode, input);
}

}  // namespace treasury
