#include "platform/desktop/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/failure_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::fileBytes;
using testing_support::said;


TEST(WithExtension, AddedOnlyToANameWithoutOne) {
    struct Case {
        const char* path;
        const char* result;
    } cases[] = {
        {"/tmp/izvestaj", "/tmp/izvestaj.pdf"},
        {"/tmp/izvestaj.pdf", "/tmp/izvestaj.pdf"},
        {"/tmp/izvestaj.PDF", "/tmp/izvestaj.PDF"},
        {"/tmp/izvestaj.2026", "/tmp/izvestaj.2026"},   // an extension of the user's own
        {"/tmp/извештај", "/tmp/извештај.pdf"},
        {"/tmp/v1.0/izvestaj", "/tmp/v1.0/izvestaj.pdf"},  // a point in the folder is none
        {"/tmp/.pdf", "/tmp/.pdf.pdf"},                    // a hidden file's name has no extension
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::withExtension(c.path, ".pdf"), c.result) << c.path;
}

TEST(WriteFile, WritesTheBytesAndReplacesAnOldFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("a.txt");
    EXPECT_EQ(said(desktop::writeFile(path, std::string("one\r\ntwo\0", 9)).failure), "");
    EXPECT_EQ(fileBytes(path), std::string("one\r\ntwo\0", 9));
    EXPECT_EQ(said(desktop::writeFile(path, "new").failure), "");
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(WriteFile, FailureGivesTheReasonAndLeavesNothing) {
    testing_support::TempFolder folder;
    // A missing folder: nothing can be created.
    EXPECT_EQ(said(desktop::writeFile(folder.file("missing/a.txt"), "x").failure), "No such file or directory");
}

TEST(WriteFile, WhatIsNoFileIsRefusedByNameAndLeftAlone) {
    testing_support::TempFolder folder;
    const std::string dir = folder.file("folder"), pipe = folder.file("pipe"), device = folder.file("device");
    fs::create_directory(dir);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", device);  // a device, reached as the user may name it
    for (const std::string& target : {dir, pipe, device}) {
        EXPECT_EQ(said(desktop::writeFile(target, "x").failure), target + " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.");
        EXPECT_FALSE(desktop::temporaryBeside(target).ok()) << target;
    }
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST(WriteFile, TheTargetTakenWhileWritingIsNotReplaced) {
    testing_support::TempFolder folder;
    const std::string target = folder.file("a.txt");
    {
        desktop::FileWriter writer(target);
        ASSERT_TRUE(writer.started());
        writer.write("x");
        ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);  // a pipe, which a rename would replace
        EXPECT_NE(said(writer.commit()), "");
    }
    EXPECT_TRUE(fs::is_fifo(target));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(FileWriter, ClosedFileWaitsUnderItsTemporaryNameUntilCommit) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("a.txt");
    std::ofstream(path) << "old";
    const auto count = [&] { return std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()); };
    {
        desktop::FileWriter file(path);
        file.write("new");
        EXPECT_EQ(said(file.close()), "");
        EXPECT_EQ(fileBytes(path), "old");
        EXPECT_EQ(count(), 2);  // the old file and the complete temporary one
        EXPECT_EQ(said(file.commit()), "");
        EXPECT_EQ(fileBytes(path), "new");
        EXPECT_EQ(count(), 1);
    }
    {
        desktop::FileWriter file(path);
        file.write("dropped");
        EXPECT_EQ(said(file.close()), "");
    }  // dropped after close without a commit: the temporary file goes, the old one stays
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(count(), 1);
}

// A file larger than the writer holds before the system takes it, and than
// the system holds before its disk is started on it, in pieces of no round size.
TEST(FileWriter, ALargeFileArrivesWholeAndOneTheSystemStopsTakingFails) {
    testing_support::TempFolder folder;
    std::string bytes(20'000'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i * 7919 % 26);
    const auto writeAll = [&](desktop::FileWriter& file) {
        constexpr std::size_t piece = 65'537;
        bool accepted = true;
        for (std::size_t at = 0; at < bytes.size() && accepted; at += piece)
            accepted = file.write(std::string_view(bytes).substr(at, piece));
        return accepted;
    };
    {
        desktop::FileWriter file(folder.file("whole.xml"));
        EXPECT_TRUE(writeAll(file));
        EXPECT_EQ(said(file.commit()), "");
        EXPECT_EQ(fileBytes(folder.file("whole.xml")), bytes);
    }
    // The system stops taking the file at 3 MB (the limit of a file's size
    // for this process, its signal ignored so that the write fails instead).
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 3'000'000;
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool accepted = true;
    std::string reason;
    {
        desktop::FileWriter file(folder.file("cut.xml"));
        accepted = writeAll(file);
        reason = said(file.commit());
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(reason, std::strerror(EFBIG));
    EXPECT_FALSE(fs::exists(folder.file("cut.xml")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(FileWriter, APlaceTakenAfterTheStartShowsBeforeTheCommit) {
    testing_support::TempFolder folder;
    const std::string target = folder.file("N1012261.ABC");
    {
        desktop::FileWriter file(target);
        file.write("complete");
        ASSERT_EQ(said(file.close()), "");
        EXPECT_EQ(said(file.placeable()), "");
        fs::create_directory(target);  // something else takes the name
        EXPECT_EQ(said(file.placeable()),
                  target + " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.");
        EXPECT_NE(said(file.commit()), "");
    }
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A file told to be kept stays whatever its bytes, also one that comes while
// the new file is written (another copy, another mount of the same folder):
// the commit fails naming it, and nothing of the new file is left.
TEST(FileWriter, AFileToBeKeptIsNeverReplaced) {
    for (const bool beforeTheStart : {true, false}) {
        SCOPED_TRACE(beforeTheStart);
        testing_support::TempFolder folder;
        const std::string target = folder.file("N1012261.ABC");
        if (beforeTheStart) std::ofstream(target) << "another batch";
        desktop::FileWriter file(target);
        file.write("this batch");
        if (!beforeTheStart) std::ofstream(target) << "another batch";
        EXPECT_EQ(said(file.commit(desktop::Existing::kept)),
                  target + " веќе постои и не е заменет: ништо не е запишано.");
        EXPECT_FALSE(file.placed());
        EXPECT_EQ(fileBytes(target), "another batch");
    }
    testing_support::TempFolder folder;
    const desktop::Written free = desktop::writeFile(folder.file("a.txt"), "new", desktop::Existing::kept);
    EXPECT_EQ(said(free.failure), "");
    EXPECT_TRUE(free.placed);
    EXPECT_EQ(fileBytes(folder.file("a.txt")), "new");
}

// Only a regular file of exactly the bytes holds them.
TEST(Holds, OnlyTheSameBytesInARegularFile) {
    testing_support::TempFolder folder;
    std::string big(3'000'000, 'x');  // more than one piece of the comparison
    big.back() = 'y';
    std::ofstream(folder.file("big"), std::ios::binary) << big;
    std::ofstream(folder.file("short")) << "1ABC";
    std::ofstream(folder.file("empty"));
    fs::create_directory(folder.file("folder"));
    fs::create_symlink("big", folder.file("link"));
    const struct {
        const char* name;
        std::string bytes;
        bool holds;
    } cases[] = {
        {"big", big, true},
        {"link", big, true},  // the file it leads to, as a path the user chose would
        {"big", big.substr(0, big.size() - 1) + "x", false},
        {"big", big.substr(1), false},
        {"short", "1ABC", true},
        {"short", "1ABC\r\n", false},
        {"short", "1AB", false},
        {"empty", "", true},
        {"folder", "", false},
        {"missing", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(desktop::holds(folder.file(c.name), c.bytes), c.holds) << c.name;
}

// A process number that runs no process: its writer was killed.
pid_t goneProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FileWriter, StaleTemporaryFilesOfThisComputerGoWhenAFileIsWrittenInTheirFolder) {
    testing_support::TempFolder folder;
    const std::string target = folder.file("a.txt");
    const std::string dead = std::to_string(goneProcess()), alive = std::to_string(::getppid());
    const std::string ours = desktop::temporaryPrefix();
    // Another computer's, on a folder both share: its process numbers say nothing here.
    const std::string another = ours == ".kasavel-00000000-" ? ".kasavel-00000001-" : ".kasavel-00000000-";
    ASSERT_TRUE(ours.starts_with(".kasavel-"));
    const struct {
        std::string name;
        bool stays;
    } beside[] = {
        {ours + dead + "-Ab12Cd", false},
        {ours + dead + "-zzzzzz", false},
        {ours + alive + "-Ab12Cd", true},  // its writer is still at work
        {another + dead + "-Ab12Cd", true},
        {".kasavel-" + dead + "-Ab12Cd", true},  // without a mark of this computer: not its own
        {ours + dead + "-Ab12C", true},           // not a name of ours
        {ours + "x" + dead + "-Ab12Cd", true},
        {ours + "-Ab12Cd", true},
        {"a.txt" + ours + dead + "-Ab12Cd", true},
        {"a.txt.backup", true},
    };
    for (const auto& file : beside) std::ofstream(folder.file(file.name)) << "partial";
    fs::create_directory(folder.file(ours + dead + "-folder"));  // not a file: left alone
    for (const auto& write : std::vector<std::function<void()>>{
             [&] { EXPECT_EQ(said(desktop::writeFile(target, "whole").failure), ""); },
             [&] { EXPECT_EQ(said(desktop::renameInto(desktop::temporaryBeside(folder.file("b.txt")).value(), target)), ""); }}) {
        write();
        for (const auto& file : beside) EXPECT_EQ(fs::exists(folder.file(file.name)), file.stays) << file.name;
        std::ofstream(folder.file(beside[0].name)) << "partial";  // killed again
    }
    EXPECT_TRUE(fs::is_directory(folder.file(ours + dead + "-folder")));
}

// A folder whose names cannot be read gives none: a name in it could be proposed again.
TEST(TakenNames, AFolderThatCannotBeReadIsNeverTakenForAnEmptyOne) {
    testing_support::TempFolder folder;
    fs::create_directory(folder.file("listed"));
    std::ofstream(folder.file("listed/N1012261.ABC")) << "placed";
    std::ofstream(folder.file("listed/N1012262.ABC.задржан")) << "a name like any other";
    fs::create_directory(folder.file("empty"));
    fs::create_symlink("loop", folder.file("loop"));
    std::ofstream(folder.file("file")) << "no folder";
    const struct {
        const char* folder;
        std::vector<std::string> names;
        std::string reason;
    } cases[] = {
        {"listed", {"N1012261.ABC", "N1012262.ABC.задржан"}, ""},
        {"empty", {}, ""},
        {"gone", {}, "No such file or directory"},
        {"loop", {}, "Too many levels of symbolic links"},
        {"file", {}, "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        outcome::Result<std::vector<std::string>> taken = desktop::takenNames(folder.file(c.folder));
        EXPECT_EQ(said(taken.failure()), c.reason.empty() ? "" : folder.file(c.folder) + ": " + c.reason);
        std::sort(taken.value().begin(), taken.value().end());
        EXPECT_EQ(taken.value(), c.names);
    }
}

// Every name the file system takes can be written: the temporary name is short.
TEST(FileWriter, TheLongestNameIsWritten) {
    testing_support::TempFolder folder;
    std::string longest(253, 'a');
    longest += "ж";  // 255 bytes, its last character two of them
    ASSERT_EQ(longest.size(), 255u);
    EXPECT_EQ(said(desktop::writeFile(folder.file(longest), "whole").failure), "");
    EXPECT_EQ(fileBytes(folder.file(longest)), "whole");
    EXPECT_EQ(said(desktop::writeFile(folder.file(longest + "b"), "x").failure), "File name too long");
}

TEST(Presence, TellsWhatStandsOrWhyItCannotBeTold) {
    testing_support::TempFolder folder;
    const std::string file = folder.file("a.txt"), loop = folder.file("loop"), tooLong = folder.file(std::string(256, 'a'));
    std::ofstream(file) << "x";
    fs::create_symlink("loop", loop);
    const struct {
        std::string path;
        bool exists;
        std::string failure;
    } cases[] = {
        {file, true, ""},
        {folder.file("missing"), false, ""},
        {folder.file("missing/a.txt"), false, ""},
        {loop, false, loop + ": Too many levels of symbolic links"},
        {loop + "/a.txt", false, loop + "/a.txt: Too many levels of symbolic links"},
        {tooLong, false, tooLong + ": File name too long"},
        {file + "/a.txt", false, file + "/a.txt: Not a directory"},
    };
    for (const auto& c : cases) {
        const outcome::Result<bool> p = desktop::presence(c.path);
        EXPECT_EQ(p.value(), c.exists) << c.path;
        EXPECT_EQ(said(p.failure()), c.failure) << c.path;
    }
}

TEST(TemporaryFolder, NamedEvenWhenItDoesNotExist) {
    const char* saved = std::getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    ::setenv("TMPDIR", "/nowhere/at/all", 1);
    EXPECT_EQ(desktop::temporaryFolder(), "/nowhere/at/all");
    ::setenv("TMPDIR", before.c_str(), 1);
}

}  // namespace

namespace {

// Appending follows no link and writes nothing but a regular file: what a
// link planted in the log's place leads to stays as it was.
TEST(AppendToFile, AppendsToARegularFileOnlyFollowingNoLink) {
    testing_support::TempFolder folder;
    const std::string log = folder.file("ErrorLog.Htm");
    EXPECT_EQ(said(desktop::appendToFile(log, "first\n")), "");
    EXPECT_EQ(said(desktop::appendToFile(log, "second\n")), "");
    EXPECT_EQ(fileBytes(log), "first\nsecond\n");

    const std::string elsewhere = folder.file("elsewhere.txt"), linked = folder.file("linked.htm");
    std::ofstream(elsewhere) << "kept";
    fs::create_symlink(elsewhere, linked);
    fs::create_symlink(folder.file("missing.txt"), folder.file("dangling.htm"));
    fs::create_directory(folder.file("folder.htm"));
    ASSERT_EQ(::mkfifo(folder.file("pipe.htm").c_str(), 0600), 0);
    const std::pair<std::string, std::string> refused[] = {
        {linked, std::strerror(ELOOP)},
        {folder.file("dangling.htm"), std::strerror(ELOOP)},
        {folder.file("folder.htm"), std::strerror(EISDIR)},
        {folder.file("pipe.htm"), std::strerror(ENXIO)},  // no reader: not waited on
    };
    for (const auto& [path, reason] : refused) EXPECT_EQ(said(desktop::appendToFile(path, "planted\n")), reason) << path;
    EXPECT_EQ(fileBytes(elsewhere), "kept");
    EXPECT_FALSE(fs::exists(folder.file("missing.txt")));
    EXPECT_TRUE(fs::is_empty(folder.file("folder.htm")));
}

}  // namespace
