#pragma once
// A folder the user may write into but not read, for a check run by a user
// without rights (unprivileged_user.h): files are made and renamed in it, but
// it cannot be opened to sync its names, so a file goes in place and its name
// is not confirmed. Made at `path`, in the folder for temporary files, with
// the way to it open to that user; given its rights back when it goes, so
// that it can be listed and removed.
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace testing_support {

class WriteOnlyFolder {
public:
    explicit WriteOnlyFolder(std::filesystem::path path) : path_(std::move(path)) {
        namespace fs = std::filesystem;
        fs::create_directory(path_);
        openTheWay();
        fs::permissions(path_, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                                   fs::perms::others_exec);
    }
    ~WriteOnlyFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    }
    WriteOnlyFolder(const WriteOnlyFolder&) = delete;
    WriteOnlyFolder& operator=(const WriteOnlyFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    // Every folder above it may be passed by others, up to the first beyond
    // the folder for temporary files that already may: the test's own folders
    // and the temporary folders of this process, one within another when the
    // check runs in a process started afresh, which makes its own.
    void openTheWay() const {
        namespace fs = std::filesystem;
        const fs::path temp = fs::temp_directory_path();
        if (const fs::path within = path_.lexically_relative(temp); within.empty() || *within.begin() == "..")
            throw std::invalid_argument(path_.string() + " is not in the folder for temporary files");
        bool beyondTemp = false;
        for (fs::path way = path_.parent_path(); way != way.parent_path(); way = way.parent_path()) {
            const bool passable = (fs::status(way).permissions() & fs::perms::others_exec) != fs::perms::none;
            if (beyondTemp && passable) return;
            fs::permissions(way, fs::perms::others_exec, fs::perm_options::add);
            beyondTemp = beyondTemp || way == temp;
        }
    }

    std::filesystem::path path_;
};

}  // namespace testing_support
