// A file of the data folder's subfolders written whole and said as it came out.
#include "shell/data_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "shell/vocabulary.h"
#include "support/failure_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/unprivileged_user.h"
#include "support/write_only_folder.h"

namespace {

using testing_support::said;

// The folder cannot be synced once the file is renamed into place (a user
// without rights may write into it but not read it): the file stands, but it
// counts as not written, so that nothing is marked sent on a name the disk
// may not keep.
TEST(WriteDataFile, AFileWhoseFolderCannotBeSyncedCountsAsNotWritten) {
    testing_support::TempFolder folder;
    const std::filesystem::path into = std::filesystem::path(folder.file("TREZOR"));
    testing_support::makeWriteOnlyFolder(into, folder.path());
    const std::string path = (into / "N0503241.ABC").string();
    testing_support::asUnprivilegedUser([&] {
        const outcome::Failure failure = shell::writeDataFile(
            path, [](const desktop::ByteSink& out) { return out("1ABC\r\n") ? outcome::Failure() : outcome::Failure::told(); });
        const std::string expected = vocab::CPORFAJLNESINHRONIZIRAN + path + ": " + std::strerror(EACCES);
        return testing_support::complain(said(failure) == expected, said(failure).c_str());
    });
    std::filesystem::permissions(into, std::filesystem::perms::owner_all);
    EXPECT_EQ(testing_support::fileBytes(path), "1ABC\r\n");
}

}  // namespace
