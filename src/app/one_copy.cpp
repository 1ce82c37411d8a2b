#include "app/one_copy.h"

#include <filesystem>

#include "platform/desktop/use_lock.h"
#include "platform/ui/ui.h"

namespace shell {

namespace {

// Held from the start-up until the program ends, when the system lets it go.
desktop::UseLock held;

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
    held = desktop::UseLock();
    std::error_code noFolder;
    const std::filesystem::path absolute = std::filesystem::absolute(file, noFolder);
    const std::string database = noFolder ? file : absolute.string();
    using Use = desktop::UseLock::Use;
    desktop::UseLock claim(database + ".lock", state == DatabaseState::Writable ? Use::Writing : Use::Reading,
                           desktop::computerName());
    switch (claim.state()) {
        case desktop::UseLock::State::Held:
        case desktop::UseLock::State::Unheld:
            held = std::move(claim);
            return true;
        case desktop::UseLock::State::Taken:
            ui::msgPlain(heldByAnotherCopy(database, claim.holder()));
            return false;
        case desktop::UseLock::State::Failed:
            ui::msgPlain(notAskedFor(database, claim.reason()));
            return false;
    }
    return false;
}

}  // namespace shell
