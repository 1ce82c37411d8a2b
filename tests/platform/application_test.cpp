// The toolkit's application object, started by the test run as the driver
// starts it, leaves the user's runtime folder setting as the process got it:
// programs the program starts inherit no shared folder in its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// A variable as the process received it at its start.
std::optional<std::string> startingValue(const std::string& name) {
    std::ifstream file("/proc/self/environ", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), {});
    const std::string key = name + "=";
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = all.find('\0', at);
        const std::string entry = all.substr(at, end - at);
        if (entry.compare(0, key.size(), key) == 0) return entry.substr(key.size());
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return std::nullopt;
}

TEST(Application, LeavesTheRuntimeFolderAsTheProcessGotIt) {
    const char* now = std::getenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(now ? std::optional<std::string>(now) : std::nullopt, startingValue("XDG_RUNTIME_DIR"));
}

}  // namespace
