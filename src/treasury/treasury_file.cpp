#include "treasury/treasury_file.h"

#include "platform/desktop/files.h"
#include "platform/fault/fault.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/data_file.h"
#include "shell/vocabulary.h"
#include "treasury/kept_files.h"
#include "treasury/order_file.h"
#include "treasury/specification.h"

namespace treasury {

std::string trezorFolder() { return shell::dataSubfolder("TREZOR"); }

std::vector<registers::PayerField> filePayerFields(std::initializer_list<registers::PayerField> rowFields) {
    using P = registers::CurrentPayer;
    std::vector<registers::PayerField> fields = {&P::MKRATENKAINSTITUCIJA, &P::MVIDNATREZOR, &P::MISPLAKJACINAZIV,
                                                 &P::MISPLAKJACISEDISTE, &P::MPROGRAMAZADOLZUVA};
    fields.insert(fields.end(), rowFields);
    return fields;
}

namespace {

// The producer's work as the shared flow runs it: the folder is recorded
// before the file is set aside there, and the record of the set-aside file
// goes once the file is in place.
shell::WorkWithFile keptFileWork(sqlite3* db, const std::string& trezor, const WorkBeforePlacing& work) {
    if (!work.run) return {};
    return {.prepare = [db, trezor](const std::string& folder) { return recordFolder(db, folder, trezor); },
            .run =
                [&work](const std::string& kept) {
                    // Refused: the producer has said why.
                    return work.run(kept) ? outcome::Failure() : outcome::Failure::told();
                },
            .placed = [db, trezor](const std::string& kept) { forgetKept(db, kept, trezor); },
            .done = work.done};
}

}  // namespace

void NAPRAVIFAJL(Mode mode, TreasuryFileInput& input, const WorkBeforePlacing& work) {
    if (const auto why = refusal(input)) {
        ui::msgInfo(*why, vocab::CPORGRESKA);
        return;
    }
    const std::string folder = trezorFolder();
    sqlite3* const db = shell::app().DB;
    if (!showSettledKeptFiles(db, folder)) return;
    // A name the folder holds that could not be seen might be proposed again.
    const outcome::Result<std::vector<std::string>> taken = desktop::takenNames(folder);
    if (!taken.ok()) {
        ui::msgInfo(vocab::CPORFOLDERNECITLIV + taken.failure().message(), vocab::CPORGRESKA);
        return;
    }
    const auto proposal = proposedName(input.DDATANAPODNESUVANJE, input.payer.MKRATENKAINSTITUCIJA, taken.value());
    if (!proposal) {
        ui::msgInfo(vocab::CPORMAXFAJLOVI, vocab::CPORGRESKA);
        return;
    }
    const TreasuryKind kind =
        fault::assumed(treasuryKind(input.payer), "a payer of neither treasury kind, which the refusal above stops");
    const auto path = shell::makeDataFile(
        {.folder = folder,
         .proposedName = proposal->name,
         .filter = {"", "*." + proposal->name.substr(proposal->name.find('.') + 1)},
         .produce =
             [&](const desktop::ByteSink& out) {
                 // A piece the file did not take: the writer holds the reason.
                 return writeOrderFile(input, kind, mode, proposal->batchDigit, out) ? outcome::Failure()
                                                                                     : outcome::Failure::told();
             },
         .work = keptFileWork(db, folder, work)});
    if (!path) return;
    input.CDEL = proposal->batchDigit;
    input.savedFile = *path;
    input.LUSPEH = true;
    PRINTSPECIFIKACIJA(mode, input);
}

}  // namespace treasury
