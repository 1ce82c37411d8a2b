/*
 * Tests the desktop writer that puts a producer's bytes at a target path. writeProduced feeds a
 * Producer through a ByteSink and returns a Written whose failure text and placed flag are checked
 * against the file's bytes afterwards. After every case the folder must hold a single entry, so no
 * temporary file is left beside the target. FileByName is checked the same way: dropped unplaced,
 * its temporary goes; placed, it takes the target's name. A target that is a folder is refused by
 * both.
 */
#include "platform/desktop/produced_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "support/failure_text.h"
#include "support/file_size_limit.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::fileBytes;
using testing_support::said;


// Counts the folder's entries; the tests expect 1, the target alone, so any leftover temporary
// shows up as 2.
std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The file is the producer's bytes in place, or, after any failure, the old
// file untouched and no temporary one beside it. When the file stops taking
// bytes, its reason is the one said, whatever the producer then returns.
TEST(WriteProduced, TheFileGoesInPlaceWholeOrTheFirstFailureIsSaid) {
    // At 3,000,000 bytes, far past the 100 the limit allows, the first write of big cannot be
    // taken.
    const std::string big(3'000'000, 'x');
    const struct Case {
        const char* what;
        desktop::Producer produce;
        std::string failure;
    } cases[] = {
        {"made", [](const desktop::ByteSink& out) { return out("new") && out(" file") ? outcome::Failure()
                                                                                        : outcome::Failure::told(); },
         ""},
        {"refused by the producer",
         [](const desktop::ByteSink& out) { return out("half") ? outcome::Failure("libharu error 4100/0") : outcome::Failure(); },
         "libharu error 4100/0"},
        {"the disk full",
         [&big](const desktop::ByteSink& out) {
             // The loop stops at the first write refused; the reason returned afterwards is
             // expected to be overridden by EFBIG's text.
             for (int i = 0; i < 3 && out(big);) ++i;
             return outcome::Failure("its own reason");
         },
         std::strerror(EFBIG)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        const std::string path = folder.file("report.pdf");
        std::ofstream(path) << "old";
        desktop::Written written;
        {
            std::optional<testing_support::FileSizeLimit> full;
            // The optional lives only in the inner block, so the size limit covers the write and
            // not the checks below.
            if (std::string(c.what) == "the disk full") full.emplace(100);
            written = desktop::writeProduced(path, c.produce);
        }
        EXPECT_EQ(said(written.failure), c.failure);
        // Placed exactly when no failure text is expected.
        EXPECT_EQ(written.placed, c.failure.empty());
        EXPECT_EQ(fileBytes(path), c.failure.empty() ? "new file" : "old");
        EXPECT_EQ(entries(folder.path()), 1u);
    }
}

TEST(WriteProduced, ATargetThatIsNoFileIsRefusedBeforeAnythingIsMade) {
    testing_support::TempFolder folder;
    const std::string target = folder.file("folder.pdf");
    fs::create_directory(target);
    bool ran = false;
    const desktop::Written written = desktop::writeProduced(target, [&ran](const desktop::ByteSink&) {
        ran = true;
        return outcome::Failure();
    });
    EXPECT_FALSE(written.placed);
    EXPECT_EQ(said(written.failure), target + " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.");
    // ran staying false shows the refusal came before the producer was called.
    EXPECT_FALSE(ran);
    EXPECT_EQ(entries(folder.path()), 1u);
}

// A library that writes by name: its file takes the target's name when
// placed, and is gone when dropped unplaced.
TEST(FileByName, TheFileWrittenByNameIsPlacedOrGoes) {
    testing_support::TempFolder folder;
    const std::string target = folder.file("print.pdf");
    // The first pass drops its file unplaced, the second places it; afterwards only the target,
    // holding "printed", remains.
    for (const bool place : {false, true}) {
        desktop::FileByName file(target);
        ASSERT_EQ(said(file.failure()), "");
        EXPECT_EQ(fs::path(file.temporary()).parent_path(), folder.path());
        std::ofstream(file.temporary()) << "printed";
        if (place) {
            EXPECT_EQ(said(file.place()), "");
        }
    }
    EXPECT_EQ(fileBytes(target), "printed");
    EXPECT_EQ(entries(folder.path()), 1u);
    const desktop::FileByName refused(folder.path().string());
    EXPECT_EQ(said(refused.failure()),
              folder.path().string() + " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.");
    EXPECT_EQ(refused.temporary(), "");
}

}  // namespace
