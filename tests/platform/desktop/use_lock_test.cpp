// The lock that keeps a file to one copy: who keeps whom out, which computer
// a copy kept out is told of, and where no lock can be had.
#include "platform/desktop/use_lock.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using desktop::UseLock;
using testing_support::fileBytes;
using Use = UseLock::Use;
using State = UseLock::State;

// A copy that writes holds it alone, and says its computer; copies that read
// share it and say none, so the name an earlier holder left is not taken for theirs.
TEST(UseLock, WhoKeepsWhomOut) {
    const struct Case {
        Use holder, claimant;
        State state;
        std::string named;
    } cases[] = {
        {Use::Writing, Use::Writing, State::Taken, "сметководство-1"},
        {Use::Writing, Use::Reading, State::Taken, "сметководство-1"},
        {Use::Reading, Use::Writing, State::Taken, ""},
        {Use::Reading, Use::Reading, State::Held, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.holder) << " " << int(c.claimant));
        testing_support::TempFolder folder;
        const std::string path = folder.file("Kasavel.db.lock");
        // An earlier copy, on a computer with a longer name, has ended.
        EXPECT_EQ(UseLock(path, Use::Writing, "ранешен-компјутер-со-долго-име").state(), State::Held);
        const UseLock holder(path, c.holder, "сметководство-1");
        ASSERT_EQ(holder.state(), State::Held);
        const UseLock claim(path, c.claimant, "сметководство-2");
        EXPECT_EQ(claim.state(), c.state);
        EXPECT_EQ(claim.holder(), c.named);
        EXPECT_EQ(claim.reason(), "");
        EXPECT_EQ(fileBytes(path), c.holder == Use::Writing ? "сметководство-1\n" : "ранешен-компјутер-со-долго-име\n");
    }
}

// Released (dropped, or replaced by an empty lock) it is free at once, and a
// lock moved on stays held.
TEST(UseLock, FreeOnceReleased) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("Kasavel.db.lock");
    UseLock first(path, Use::Writing, "a");
    UseLock moved(std::move(first));
    EXPECT_EQ(UseLock(path, Use::Reading, "b").state(), State::Taken);
    moved = UseLock();
    UseLock second(path, Use::Writing, "b");
    EXPECT_EQ(second.state(), State::Held);
    second = UseLock(folder.file("other.lock"), Use::Writing, "b");
    EXPECT_EQ(UseLock(path, Use::Writing, "c").state(), State::Held);
}

// A lock file that says no computer as text: the copy kept out is told of none.
TEST(UseLock, AHolderThatRecordedNoNameIsNamedByNone) {
    for (const std::string& recorded : {std::string(), std::string("\n"), std::string("  \nzweite"),
                                        std::string("\xff\xfe\n")}) {
        SCOPED_TRACE(recorded);
        testing_support::TempFolder folder;
        const std::string path = folder.file("Kasavel.db.lock");
        const UseLock holder(path, Use::Writing, "a");
        std::ofstream(path, std::ios::binary) << recorded;
        const UseLock claim(path, Use::Writing, "b");
        EXPECT_EQ(claim.state(), State::Taken);
        EXPECT_EQ(claim.holder(), "");
    }
}

TEST(UseLock, NoLockWhereNoFileCanBe) {
    testing_support::TempFolder folder;
    fs::create_directory(folder.file("folder.lock"));
    const struct Case {
        std::string path, reason;
    } cases[] = {
        {folder.file("folder.lock"), "Is a directory"},
        {folder.file("missing/Kasavel.db.lock"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        for (const Use use : {Use::Writing, Use::Reading}) {
            SCOPED_TRACE(c.path + " " + std::to_string(int(use)));
            const UseLock claim(c.path, use, "a");
            EXPECT_EQ(claim.state(), State::Failed);
            EXPECT_EQ(claim.reason(), c.path + ": " + c.reason);
        }
    }
    EXPECT_FALSE(fs::exists(folder.file("missing")));
}

// On a disk that takes no writing a copy that only reads holds the lock file
// through a descriptor that reads, or holds nothing where no copy ever made
// one; a copy that would write is refused with the system's reason.
TEST(UseLock, OnADiskThatTakesNoWriting) {
    testing_support::TempFolder folder;
    const std::string disk = folder.file("disk");
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "a disk cannot be mounted here";
    std::ofstream(disk + "/made.lock") << "сметководство-1\n";
    const bool readOnly = ::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    const struct Case {
        std::string name;
        Use use;
        State state;
        std::string reason;
    } cases[] = {
        {"made.lock", Use::Reading, State::Held, ""},
        {"never.lock", Use::Reading, State::Unheld, ""},
        {"made.lock", Use::Writing, State::Failed, "Read-only file system"},
        {"never.lock", Use::Writing, State::Failed, "Read-only file system"},
    };
    for (const Case& c : cases) {
        if (!readOnly) break;
        SCOPED_TRACE(c.name + " " + std::to_string(int(c.use)));
        const std::string path = disk + "/" + c.name;
        const UseLock claim(path, c.use, "сметководство-2");
        EXPECT_EQ(claim.state(), c.state);
        EXPECT_EQ(claim.reason(), c.reason.empty() ? "" : path + ": " + c.reason);
        // Copies that read share it.
        if (c.state == State::Held) {
            EXPECT_EQ(UseLock(path, c.use, "сметководство-3").state(), State::Held);
        }
    }
    EXPECT_EQ(fileBytes(disk + "/made.lock"), "сметководство-1\n");
    ::umount2(disk.c_str(), MNT_DETACH);
    if (!readOnly) GTEST_SKIP() << "a disk cannot be made read-only here";
}

}  // namespace
