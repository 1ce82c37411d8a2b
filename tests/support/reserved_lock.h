#pragma once
// Expects that another process is told this one holds SQLite's reserved lock
// on the database, as a write transaction of this process's holds it: asked
// of the system in a child process, whose close of the file drops no lock of
// this one's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testing_support {

// Whether the system tells this process that another holds SQLite's reserved
// byte, one past its pending byte at 1 GiB.
inline bool reservedLockHeldByAnother(const std::string& database) {
    struct flock reserved{.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0x40000001, .l_len = 1};
    const int fd = ::open(database.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && ::fcntl(fd, F_GETLK, &reserved) == 0 && reserved.l_type == F_WRLCK;
}

inline void expectReservedLockStands(const std::string& database) {
    EXPECT_EXIT(std::_Exit(reservedLockHeldByAnother(database) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace testing_support
