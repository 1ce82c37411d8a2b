#include "treasury/treasury_file.h"

#include "platform/desktop/files.h"
#include "platform/fault/fault.h"
#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/data_file.h"
#include "shell/vocabulary.h"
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

// The names the day's next file must not take: those in `folder`, which
// fails when it cannot be read (a name there could be proposed again), and
// those the stored batches still await, wherever they are to stand.
outcome::Result<std::vector<std::string>> takenNames(const std::string& folder) {
    outcome::Result<std::vector<std::string>> taken = desktop::takenNames(folder);
    if (!taken.ok()) return taken;
    // Records that cannot be read were said as their files were looked for.
    if (const auto awaited = awaitingNames(shell::app().DB); awaited.ok())
        taken.value().insert(taken.value().end(), awaited.value().begin(), awaited.value().end());
    return taken;
}

// The file of orders stored with it: asked for, stored with the orders,
// then written from what is stored. Whether it stands at its path (then
// input.savedFile names it), so that its order specification follows.
bool storedBatchFile(Mode mode, TreasuryKind kind, TreasuryFileInput& input, const OrderInserts& inserts,
                     const std::string& folder, const ProposedName& proposal, const ui::FileFilter& filter) {
    const auto path = shell::askDataFile(folder, proposal.name, filter);
    if (!path) {
        ui::msgInfo(vocab::CPORNEMAFILENAME, vocab::CPORGRESKA);
        return false;
    }
    sqlite3* const db = shell::app().DB;
    std::optional<AwaitingFile> batch =
        storeBatch(db, inserts, *path, orderFile(input, kind, mode, proposal.batchDigit));
    if (!batch) return false;
    const FileOutcome placed =
        placeStoredFile(db, *batch, vocab::CPORNALOZIZACUVANIPODNESENI, desktop::Existing::replaced);
    if (placed == FileOutcome::notWritten) return false;
    input.savedFile = batch->path;
    if (placed == FileOutcome::written) {
        ui::msgInfo(vocab::CPORUSPEHSAVEFILE, vocab::CPORUSPEH);
        input.LUSPEH = true;
    }
    return true;
}

}  // namespace

void NAPRAVIFAJL(Mode mode, TreasuryFileInput& input, const OrderInserts& inserts) {
    if (const auto why = refusal(input)) {
        ui::msgInfo(*why, vocab::CPORGRESKA);
        return;
    }
    // The files of batches stored earlier stand before a new name is proposed beside them.
    writeAwaitingFiles();
    const std::string folder = trezorFolder();
    const outcome::Result<std::vector<std::string>> taken = takenNames(folder);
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
    const ui::FileFilter filter{"", "*." + proposal->name.substr(proposal->name.find('.') + 1)};
    if (inserts) {
        if (!storedBatchFile(mode, kind, input, inserts, folder, *proposal, filter)) return;
    } else {
        const auto path = shell::makeDataFile(
            {.folder = folder,
             .proposedName = proposal->name,
             .filter = filter,
             .produce = [&](const desktop::ByteSink& out) {
                 // A piece the file did not take: the writer holds the reason.
                 return writeOrderFile(input, kind, mode, proposal->batchDigit, out) ? outcome::Failure()
                                                                                     : outcome::Failure::told();
             }});
        if (!path) return;
        input.savedFile = *path;
        input.LUSPEH = true;
    }
    input.CDEL = proposal->batchDigit;
    PRINTSPECIFIKACIJA(mode, input);
}

}  // namespace treasury
