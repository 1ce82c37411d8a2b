// NAPRAVIFAJL from a producer's batch: the folder, the name, the dialog, the
// file on disk, and every way it stops.
#include "treasury/treasury_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/ui/registry.h"
#include "shell/app_state.h"
#include "shell/vocabulary.h"
#include "support/pdf_info.h"
#include "support/data_folder_test.h"
#include "support/file_bytes.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"
#include "treasury/order_file.h"
#include "treasury_fixture.h"

namespace {

namespace fs = std::filesystem;
using treasury::Mode;

using testing_support::fileBytes;

// Lists every regular file under the folder, recursively, as sorted strings, so two snapshots
// compare equal regardless of directory order; the folder must exist, since this iterator throws
// otherwise.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Proposed names are counted in the TREZOR folder under the data folder; success() is the info
// message expected after a good save.
class TreasuryFile : public testing_support::DataFolderTest {
protected:
    fs::path trezor() const { return data.path() / "TREZOR"; }
    std::string success() const { return info(vocab::CPORUSPEH, vocab::CPORUSPEHSAVEFILE); }
};

// The seam answers the save dialog with the proposed path, so the batch lands in TREZOR under the
// first name of the day.
TEST_F(TreasuryFile, WritesTheProposedFileInTheTrezorFolder) {
    treasury::TreasuryFileInput input = treasury_fixture::batch("TRZ");
    seam.paths = {(trezor() / "N0503241.ABC").string()};
    treasury::NAPRAVIFAJL(Mode::N, input);

    ASSERT_EQ(seam.dialogs.size(), 1u);
    const ui::DialogRequest& d = seam.dialogs[0];
    EXPECT_EQ(d.kind, ui::DialogKind::Save);
    EXPECT_EQ(d.title, vocab::CTITSAVEFILE);
    // Appending an empty element gives the folder path with a trailing separator, the form the
    // dialog is expected to carry.
    EXPECT_EQ(d.folder, (trezor() / "").string());
    EXPECT_EQ(d.fileName, "N0503241.ABC");  // the submission date, not the processing date
    ASSERT_EQ(d.filters.size(), 1u);
    EXPECT_EQ(d.filters[0].name, "");
    EXPECT_EQ(d.filters[0].pattern, "*.ABC");
    // The recorded order is the dialog, then the success message, then a preview of one page.
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"dialog|" + vocab::CTITSAVEFILE, success(), "preview|1"}));

    // The digit written into the file is the same '1' that ends the proposed name and is kept in
    // CDEL.
    EXPECT_EQ(fileBytes(trezor() / "N0503241.ABC"),
              treasury::orderFile(input, treasury::TreasuryKind::TRZ, Mode::N, '1'));
    EXPECT_TRUE(input.LUSPEH);
    EXPECT_EQ(input.CDEL, '1');
    EXPECT_EQ(input.savedFile, (trezor() / "N0503241.ABC").string());
    EXPECT_EQ(std::distance(fs::directory_iterator(trezor()), fs::directory_iterator()), 1);  // no temporary left
}

// An N0503241.ABC already in TREZOR moves the proposal to digit 2, while a digit-2 name outside
// TREZOR is not counted; the user then saves under another name and folder.
TEST_F(TreasuryFile, TheDaysNextBatchTakesTheNextDigitAndAnotherNameKeepsIt) {
    fs::create_directory(trezor());
    std::ofstream(trezor() / "N0503241.ABC") << "first batch";
    std::ofstream(data.path() / "N0503242.ABC") << "outside the folder: does not count";
    treasury::TreasuryFileInput input = treasury_fixture::batch("FZM");
    const fs::path chosen = data.path() / "drugo.txt";
    seam.paths = {chosen.string()};
    treasury::NAPRAVIFAJL(Mode::P, input);

    EXPECT_EQ(seam.dialogs.at(0).fileName, "N0503242.ABC");
    const std::string file = fileBytes(chosen);
    EXPECT_EQ(file.substr(0, 16), "1ABCFZM202403062");  // the header keeps the proposed digit
    EXPECT_EQ(file, treasury::orderFile(input, treasury::TreasuryKind::FZM, Mode::P, '2'));
    EXPECT_EQ(input.savedFile, chosen.string());
    // The earlier batch in TREZOR is left untouched.
    EXPECT_EQ(fileBytes(trezor() / "N0503241.ABC"), "first batch");
}

// Fifteen rows in mode N push the footer onto a second page, so the preview reports 2 and the
// saved PDF must hold two pages.
TEST_F(TreasuryFile, TheSpecificationFollowsInThePreviewAndSavesAsPdf) {
    treasury::TreasuryFileInput input = treasury_fixture::batch("TRZ");
    input.AGFAJL.assign(15, treasury_fixture::latinRow());  // 15 entries of mode N: the footer on page 2
    const fs::path pdf = data.path() / "specifikacija.pdf";
    seam.paths = {(trezor() / "N0503241.ABC").string(), pdf.string()};
    // Runs when the preview goes modal: the click opens the PDF dialog, which takes the second
    // seam path, and the window is then released.
    seam.inModal = [](const std::string& window) {
        ui::detail::invoke(ui::detail::control(window, "btnSavePdf").on.click);
        ui::Win(window).release();
    };
    treasury::NAPRAVIFAJL(Mode::N, input);
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"dialog|" + vocab::CTITSAVEFILE, success(), "preview|2",
                                                    "dialog|Сочувај PDF"}));
    const auto info = testing_support::pdfInfo(pdf.string());
    EXPECT_TRUE(info.readable);
    EXPECT_EQ(info.pages, 2);
}

// Each case gets its own temporary data folder, and the last shown message must be an error with
// the case's text, with LUSPEH false and the folder's files unchanged.
TEST_F(TreasuryFile, StopsWithAMessageAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(treasury::TreasuryFileInput&, const fs::path& trezor)> prepare;
        std::optional<std::string> answer;  // the save dialog's ("" cancels); none when it must not open
        std::string message;
    };
    const Case cases[] = {
        {"all nine names of the day taken",
         [](auto&, const fs::path& t) {
             // Digits 1 to 9 give nine names, and no tenth digit exists to propose.
             fs::create_directory(t);
             for (char d = '1'; d <= '9'; ++d) std::ofstream(t / (std::string("N050324") + d + ".ABC"));
         },
         std::nullopt, vocab::CPORMAXFAJLOVI},
        {"unknown treasury kind", [](auto& in, const fs::path&) { in.payer.MVIDNATREZOR = "XYZ"; }, std::nullopt,
         vocab::CPORNESEZNAETREZOROT},
        {"negative amount", [](auto& in, const fs::path&) { in.AGFAJL[0].amount = -5; }, std::nullopt,
         vocab::CPORNEGATIVENIZNOSNALOG + "000001 (60) Kniznica Grigor Prlicev"},
        {"dialog cancelled", [](auto&, const fs::path&) {}, "", vocab::CPORNEMAFILENAME},
        {"TREZOR is a file: its names cannot be seen, nothing is proposed",
         [](auto&, const fs::path& t) { std::ofstream(t) << "not a folder"; }, std::nullopt,
         vocab::CPORFOLDERNECITLIV + "<data>/TREZOR/: Not a directory"},
        {"the chosen folder is missing", [](auto&, const fs::path&) {}, "missing/N0503241.ABC",
         vocab::CPORNEMOZESOCUVAFAJL + "<chosen>: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        // Points the program at this case's temporary folder, so no case sees another case's
        // files.
        shell::app().CFOLDERNAINSTALACIJABAZA = folder.path().string();
        const fs::path t = folder.path() / "TREZOR";
        treasury::TreasuryFileInput input = treasury_fixture::batch("TRZ");
        c.prepare(input, t);
        // Taken after prepare, so files that the case itself set up count as already there.
        const auto before = filesIn(folder.path());
        // Records from earlier cases are cleared so that dialogs.size() and shown.back() describe
        // this run only.
        seam.shown.clear();
        seam.dialogs.clear();
        seam.paths.clear();
        // An empty answer becomes nullopt, which cancels; any other answer is resolved inside the
        // temporary folder. Without an answer no path is queued, and no dialog may open.
        if (c.answer)
            seam.paths = {c.answer->empty() ? std::nullopt : std::optional((folder.path() / *c.answer).string())};
        treasury::NAPRAVIFAJL(Mode::N, input);

        EXPECT_EQ(seam.dialogs.size(), c.answer ? 1u : 0u);
        // A failure to write names the chosen file.
        std::string message = c.message;
        // For example "<data>/TREZOR/: Not a directory" becomes the temporary folder's path
        // followed by "/TREZOR/: Not a directory"; 8 and 6 are the placeholders' lengths.
        if (const auto at = message.find("<chosen>"); at != std::string::npos)
            message.replace(at, 8, (folder.path() / *c.answer).string());
        if (const auto at = message.find("<data>"); at != std::string::npos)
            message.replace(at, 6, folder.path().string());
        EXPECT_EQ(seam.shown.back(), info(vocab::CPORGRESKA, message));
        EXPECT_FALSE(input.LUSPEH);
        // An equal listing shows that nothing was written, a temporary file included.
        EXPECT_EQ(filesIn(folder.path()), before);
        // Restores the working directory before the next case, so it does not carry over from one
        // case to the next.
        fs::current_path(savedCurrent);
    }
}

}  // namespace
