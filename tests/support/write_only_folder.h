#pragma once
// A folder whose files can be made and renamed but whose names cannot be read:
// for a user without rights (unprivileged_user.h), the folder cannot be opened
// to be synced, while a file is written and renamed into it as usual, so that
// only the sync after the rename fails.
#include <filesystem>

namespace testing_support {

// Makes `into` such a folder, and lets a user without rights reach it
// through the folders above it (`reachedFrom` and the temporary folder).
inline void makeWriteOnlyFolder(const std::filesystem::path& into, const std::filesystem::path& reachedFrom) {
    namespace fs = std::filesystem;
    fs::create_directories(into);
    fs::permissions(fs::temp_directory_path(), fs::perms::others_exec, fs::perm_options::add);
    for (fs::path up = into.parent_path(); !up.empty() && up != up.root_path(); up = up.parent_path()) {
        fs::permissions(up, fs::perms::others_exec, fs::perm_options::add);
        if (up == reachedFrom) break;
    }
    fs::permissions(into, fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write |
                              fs::perms::others_exec);
}

}  // namespace testing_support
