// A file of the data folder's subfolders written whole and said as it came out.
#include "shell/data_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>

#include "shell/vocabulary.h"
#include "support/failure_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

using testing_support::said;

// The folder cannot be synced once the file is renamed into place (the
// producer leaves no descriptor free past the file's own, which the sync
// would take once the file is closed): the file stands, but it counts as not
// written, so that nothing is marked sent on a name the disk may not keep.
TEST(WriteDataFile, AFileWhoseFolderCannotBeSyncedCountsAsNotWritten) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' own checks open a pipe, which the descriptor limit below takes away.
    GTEST_SKIP() << "runs without the sanitizers";
#endif
    testing_support::TempFolder folder;
    const std::string path = folder.file("N0503241.ABC");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const outcome::Failure failure = shell::writeDataFile(path, [&](const desktop::ByteSink& out) {
        // The file's own descriptor is the last one taken.
        const int next = ::open("/dev/null", O_RDONLY);
        ::close(next);
        rlimit fewer = saved;
        fewer.rlim_cur = static_cast<rlim_t>(next - 1);
        const bool lowered = setrlimit(RLIMIT_NOFILE, &fewer) == 0;
        return lowered && out("1ABC\r\n") ? outcome::Failure() : outcome::Failure::told();
    });
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(said(failure), vocab::CPORFAJLNESINHRONIZIRAN + path + ": " + std::strerror(EMFILE));
    EXPECT_EQ(testing_support::fileBytes(path), "1ABC\r\n");
}

}  // namespace
