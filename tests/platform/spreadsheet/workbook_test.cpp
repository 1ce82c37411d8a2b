// A workbook saved again says how its first save went, never a failure
// without a reason.
#include "platform/spreadsheet/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

TEST(Workbook, ASecondSaveSaysWhatTheFirstSaid) {
    testing_support::TempFolder folder;
    // The second case is one byte over spreadsheet::cellLimit, so its save must fail.
    struct Case {
        const char* what;
        std::string text;
        bool saved;
    } cases[] = {
        {"saved", "a", true},
        {"a text too long for a cell", std::string(spreadsheet::cellLimit + 1, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spreadsheet::Workbook book(folder.file("book.xlsx"));
        book.text(1, 1, c.text, 0);
        // The same book is saved twice. The second outcome must match the first in failure and
        // message, and wasTold must be false on the second.
        const outcome::Failure first = book.save();
        const outcome::Failure second = book.save();
        EXPECT_EQ(first.failed(), !c.saved);
        EXPECT_EQ(second.failed(), !c.saved);
        EXPECT_FALSE(second.wasTold());
        EXPECT_EQ(second.message(), first.message());
        if (!c.saved) {
            // A failed save must always carry a reason.
            EXPECT_FALSE(first.message().empty());
        }
        // A failed save leaves no file. Removing the file lets the next case start from an empty
        // folder.
        EXPECT_EQ(std::filesystem::exists(folder.file("book.xlsx")), c.saved);
        std::filesystem::remove(folder.file("book.xlsx"));
    }
}

}  // namespace
