#include "app/one_copy.h"

#include <filesystem>
#include <optional>

#include "platform/desktop/use_lock.h"
#include "platform/ui/ui.h"

namespace shell {

namespace {

// This run's claim, kept until the program ends, when the system lets its lock
// go. A refused claim is kept too: closing its descriptor of the database
// would drop the locks the start-up's connection holds on the file (SQLite's
// shared lock, which a connection to a database in write-ahead-log mode holds
// as long as it is open), so it closes only after the connection, at the end.
std::optional<desktop::UseLock> claim;

std::string heldByAnotherCopy(const std::string& database, const std::string& computer) {
    return "Базата " + database + " веќе ја користи друга копија на програмата" +
           (computer.empty() ? std::string() : ", на компјутерот " + computer) +
           ". Две копии на една база би ги поништувале промените една на друга и би ги испраќале налозите "
           "двапати, па оваа копија не се стартува. Затворете ја другата копија и стартувајте повторно.";
}

std::string notAskedFor(const std::string& database, const std::string& reason) {
    return "Не можам да проверам дали базата " + database +
           " ја користи друга копија на програмата, па програмата не се стартува.\r\n" + reason;
}

}  // namespace

bool claimDatabase(const std::string& file, DatabaseState state) {
    // A start again in the same process (as the tests start it) does not meet its own lock.
    claim.reset();
    std::error_code noFolder;
    const std::filesystem::path absolute = std::filesystem::absolute(file, noFolder);
    const std::string database = noFolder ? file : absolute.string();
    using Use = desktop::UseLock::Use;
    claim.emplace(database, state == DatabaseState::Writable ? Use::Writing : Use::Reading, desktop::computerName());
    switch (claim->state()) {
        case desktop::UseLock::State::Held:
            return true;
        case desktop::UseLock::State::Taken:
            ui::msgPlain(heldByAnotherCopy(database, claim->holder()));
            return false;
        case desktop::UseLock::State::Failed:
            ui::msgPlain(notAskedFor(database, claim->reason()));
            return false;
    }
    return false;
}

}  // namespace shell
