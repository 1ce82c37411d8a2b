#pragma once
// A check run by a user without rights, in a child process that, as root,
// gives up root first: to the user and group nobody (65534), in no other
// group. The child's complaints are on its standard error, its exit status
// is their count.
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace testing_support {

constexpr int unprivilegedId = 65534;

template <class Check>
void asUnprivilegedUser(Check check) {
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(unprivilegedId) != 0 ||
                                     ::setuid(unprivilegedId) != 0))
                std::_Exit(100);
            std::_Exit(check());
        },
        ::testing::ExitedWithCode(0), "");
}

// A complaint of the child's when a check fails: 1, and what failed on its
// standard error; 0 when it holds.
inline int complain(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "%s\n", what);
    return ok ? 0 : 1;
}

}  // namespace testing_support
