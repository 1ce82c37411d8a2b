// NAPRAVIXML: the folder, the save dialog, the file on disk and every way it
// stops without one.
#include "payments/xml_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "item_rows.h"
#include "shell/app_state.h"
#include "shell/vocabulary.h"
#include "support/data_folder_test.h"
#include "support/file_bytes.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

using testing_support::fileBytes;

// Every test here exports the same header and a one-row item table. The data, seam and
// savedCurrent members come from the DataFolderTest base.
class XmlFile : public testing_support::DataFolderTest {
protected:
    // The payer name keeps its leading spaces. The proposed name checked in the first test carries
    // the payment date as 20240205.
    const payments::XmlExport header{.taxNumber = "4030990123456",
                                     .payerName = "  Гимназија Кочо Рацин",
                                     .payerAccount = "300000000012345",
                                     .periodFrom = "01.01.2024",
                                     .periodTo = "31.01.2024",
                                     .paymentDate = "05.02.2024"};
    const ui::TextTable items = testing_support::itemTable({testing_support::itemRow()});
};

// The seam answers the save dialog with the very name it proposes. The export must then return
// that path and write the file there.
TEST_F(XmlFile, ProposesItsNameInTheEpddFolderAndWritesTheFile) {
    const fs::path folder = data.path() / "ePDDxml";
    seam.paths = {(folder / "fGim20240205.xml").string()};
    EXPECT_EQ(payments::NAPRAVIXML(header, items), (folder / "fGim20240205.xml").string());
    ASSERT_EQ(seam.dialogs.size(), 1u);
    const ui::DialogRequest& d = seam.dialogs[0];
    EXPECT_EQ(d.kind, ui::DialogKind::Save);
    EXPECT_EQ(d.title, vocab::CTITSAVEFILE);
    // Appending an empty element to a std::filesystem path adds a trailing separator, so the
    // dialog is expected to get the folder ending in one.
    EXPECT_EQ(d.folder, (folder / "").string());
    EXPECT_EQ(d.fileName, "fGim20240205.xml");
    ASSERT_EQ(d.filters.size(), 1u);
    EXPECT_EQ(d.filters[0].name, "Xml files");
    EXPECT_EQ(d.filters[0].pattern, "*.xml");
    // The dialog asks about overwriting an existing file, so the file written has exactly the name
    // chosen.
    EXPECT_EQ(d.replacing, ui::Replacing::DialogAsks);  // the file written has the name chosen
    EXPECT_EQ(seam.shown.back(), info(vocab::CPORUSPEH, vocab::CPORUSPEHSAVEFILE));
    EXPECT_EQ(fileBytes(folder / "fGim20240205.xml"), payments::revenueOfficeXml(header, items));
    // The folder holds exactly one entry afterwards, so no second or temporary file is left beside
    // the export.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A name with no extension gets no ".xml" added; a regular file named "izvoz" is written as typed.
TEST_F(XmlFile, ANameTypedWithoutItsExtensionIsUsedAsTyped) {
    seam.paths = {(data.path() / "izvoz").string()};
    EXPECT_EQ(payments::NAPRAVIXML(header, items), (data.path() / "izvoz").string());
    EXPECT_TRUE(fs::is_regular_file(data.path() / "izvoz"));
}

TEST_F(XmlFile, StopsWithAMessageAndWritesNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;  // the dialog's, relative to the data folder; none cancels
        bool folderIsAFile;
        std::string message;
    };
    // Each case is a way to stop: a cancelled dialog, a regular file standing where the ePDDxml
    // folder should be, and a chosen folder that does not exist.
    const Case cases[] = {
        {"dialog cancelled", std::nullopt, false, vocab::CPORNEMAFILENAME},
        {"ePDDxml is a file", "ePDDxml/f.xml", true, vocab::CPORNEMOZESOCUVAFAJL + "<chosen>: Not a directory"},
        {"a folder that is not there", "nema/f.xml", false,
         vocab::CPORNEMOZESOCUVAFAJL + "<chosen>: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder, so the files counted below come only from this case.
        testing_support::TempFolder folder;
        // Points the program's data-folder setting at this case's folder, so a planted ePDDxml
        // file stands where the export looks.
        shell::app().CFOLDERNAINSTALACIJABAZA = folder.path().string();
        if (c.folderIsAFile) std::ofstream(folder.path() / "ePDDxml") << "not a folder";
        // Cleared so that back() can only be this case's message.
        seam.shown.clear();
        seam.paths = {c.answer ? std::optional((folder.path() / *c.answer).string()) : std::nullopt};
        EXPECT_EQ(payments::NAPRAVIXML(header, items), std::nullopt);
        // A failure to write names the chosen file.
        std::string message = c.message;
        // The 8-character "<chosen>" placeholder is swapped for the full chosen path. The cancel
        // case has no placeholder, so its empty answer is never dereferenced.
        if (const auto at = message.find("<chosen>"); at != std::string::npos)
            message.replace(at, 8, (folder.path() / *c.answer).string());
        EXPECT_EQ(seam.shown.back(), info(vocab::CPORGRESKA, message));
        std::size_t files = 0;
        // A bool adds 0 or 1, so this counts the regular files at any depth.
        for (const auto& e : fs::recursive_directory_iterator(folder.path())) files += e.is_regular_file();
        // Only the planted ePDDxml file may remain; the export itself writes nothing.
        EXPECT_EQ(files, c.folderIsAFile ? 1u : 0u);
        // Every case starts from the same working directory.
        fs::current_path(savedCurrent);
    }
}

}  // namespace
