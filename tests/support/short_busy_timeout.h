#pragma once
// For a test that holds a lock on the database itself: connections opened
// while this lives give up on the lock at once instead of after the program's
// 3 seconds, and the program's wait is back afterwards.
#include "shell/database_file.h"

namespace testing_support {

class ShortBusyTimeout {
public:
    // Short but not zero, so that the wait and its end still run.
    ShortBusyTimeout() : previous_(shell::busyTimeoutMs()) { shell::setBusyTimeoutMs(20); }
    ~ShortBusyTimeout() { shell::setBusyTimeoutMs(previous_); }
    ShortBusyTimeout(const ShortBusyTimeout&) = delete;
    ShortBusyTimeout& operator=(const ShortBusyTimeout&) = delete;

private:
    const int previous_;
};

}  // namespace testing_support
