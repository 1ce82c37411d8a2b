#include "treasury/stored_batch.h"

#include <filesystem>

#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/data_file.h"
#include "shell/database_file.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"
#include "treasury/treasury_file.h"

namespace treasury {

namespace {

using namespace vocab;

// The lines of one message.
std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "\r\n") + part;
    return text;
}

// The save dialog once more, proposing the file's own name in TREZOR.
std::optional<std::string> askAgain(const std::string& path) {
    const std::filesystem::path name = std::filesystem::path(path).filename();
    return shell::askDataFile(trezorFolder(), name.string(), {"", "*" + name.extension().string()});
}

// The batch's row, once its file stands at its path; a row that stays is said,
// since its file is then looked for again.
void forget(sqlite3* db, const AwaitingFile& batch) {
    if (const outcome::Failure dropped = dropAwaitingFile(db, batch.mark); dropped.failed())
        ui::msgInfo(CPORCEKANJENEIZBRISANO + dropped.message(), CPORGRESKA);
}

}  // namespace

std::optional<AwaitingFile> storeBatch(sqlite3* db, const OrderInserts& inserts, const std::string& path,
                                       std::string bytes) {
    AwaitingFile batch{newBatchMark(), path, std::move(bytes)};
    shell::Transaction transaction(db);
    // A statement that failed was rolled back and shown.
    if (!transaction.open() || !inserts(transaction) || !storeAwaitingFile(transaction, db, batch)) {
        ui::msgInfo(CPORPROBLEMIPRIUPDATE, CPORGRESKA);
        return std::nullopt;
    }
    const outcome::Failure commit = transaction.commitUnsaid();
    if (!commit.failed()) return batch;
    const outcome::Result<bool> stored = awaitingFileStored(db, batch.mark);
    if (stored.ok() && stored.value()) return batch;  // done all the same: only its reply was lost
    if (stored.ok()) {
        shell::showFailure(commit);
        ui::msgInfo(CPORPROBLEMIPRIUPDATE, CPORGRESKA);
    } else {
        ui::msgInfo(CPORZACUVANINEPOZNATO + lines({commit.message(), stored.failure().message()}), CPORGRESKA);
    }
    return std::nullopt;
}

FileOutcome toldWrite(sqlite3* db, const AwaitingFile& batch, const std::string& lead,
                      const desktop::Written& written) {
    if (!written.failure.failed()) {
        forget(db, batch);
        return FileOutcome::written;
    }
    const std::string why = desktop::namingFile(batch.path, written.failure).message();
    if (written.placed) {
        ui::msgInfo(lines({lead, CPORFAJLIMENEPOTVRDENO + why, CPORFAJLPROVERENPOVTORNO}), CPORGRESKA);
        return FileOutcome::unconfirmed;
    }
    ui::msgInfo(lines({lead, CPORNEMOZESOCUVAFAJL + why, CPORIZBERIMESTOFAJL}), CPORGRESKA);
    return FileOutcome::notWritten;
}

FileOutcome placeStoredFile(sqlite3* db, AwaitingFile& batch, const std::string& lead, desktop::Existing existing) {
    for (;;) {
        const FileOutcome told = toldWrite(db, batch, lead, desktop::writeFile(batch.path, batch.bytes, existing));
        if (told != FileOutcome::notWritten) return told;
        const std::optional<std::string> chosen = askAgain(batch.path);
        if (!chosen) {
            ui::msgInfo(lines({lead, CPORFAJLNEDADEN, CPORFAJLPONUDENPOVTORNO}), CPORGRESKA);
            return FileOutcome::notWritten;
        }
        // Recorded first: a file written where the row does not say could be written again at the old place.
        if (const outcome::Failure moved = moveAwaitingFile(db, batch.mark, *chosen); moved.failed()) {
            ui::msgInfo(lines({lead, CPORMESTONEZACUVANO + moved.message(), CPORFAJLPONUDENPOVTORNO}), CPORGRESKA);
            return FileOutcome::notWritten;
        }
        batch.path = *chosen;
        existing = desktop::Existing::replaced;  // the dialog asked before a file there is replaced
    }
}

void writeAwaitingFiles() {
    sqlite3* const db = shell::app().DB;
    if (!db || shell::readOnly(db)) return;
    const outcome::Result<std::vector<AwaitingFile>> files = awaitingFiles(db);
    if (!files.ok()) {
        // Said; the work that asked goes on without them.
        ui::msgInfo(CPORCEKANJENECITLIVO + files.failure().message(), CPORGRESKA);
        return;
    }
    for (AwaitingFile batch : files.value()) {
        if (desktop::holds(batch.path, batch.bytes)) {
            forget(db, batch);
            ui::msgInfo(lines({CPORNALOZIPRETHODNAPRATKA, CPORFAJLVEKESTOI + batch.path}), CPORUSPEH);
        } else if (placeStoredFile(db, batch, CPORNALOZIPRETHODNAPRATKA, desktop::Existing::kept) ==
                   FileOutcome::written) {
            ui::msgInfo(lines({CPORNALOZIPRETHODNAPRATKA, CPORFAJLZAPISANNA + batch.path}), CPORUSPEH);
        }
    }
}

}  // namespace treasury
