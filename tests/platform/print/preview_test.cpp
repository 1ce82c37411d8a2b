// The print preview's buttons and what they write.
#include "platform/print/preview.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/print/printers.h"
#include "platform/print/qt_printer.h"
#include "platform/ui/interaction.h"
#include "platform/ui/registry.h"
#include "support/failure_text.h"
#include "support/current_folder.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/pdf_info.h"
#include "support/pdf_text.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

print::Document threePages() {
    print::Document d;
    d.setup = {std::string(print::pdfPrinter), print::Orientation::Landscape, {9}};
    for (int i = 1; i <= 3; ++i) {
        print::Page& p = d.newPage();
        p.text(20, 10, "Страна " + std::to_string(i), {"Arial", 12, true});
        p.line(30, 10, 30, 277, 0.01);
    }
    return d;
}

void click(const std::string& control) { ui::detail::invoke(ui::detail::control("frmPrintPreview", control).on.click); }

TEST(PrintOutput, PdfHasOnePagePerPageOfThePaperSizeWithItsTexts) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("order.pdf");
    ASSERT_EQ(testing_support::said(print::savePdf(threePages(), path)), "");
    const auto info = testing_support::pdfInfo(path);
    EXPECT_TRUE(info.readable);
    EXPECT_EQ(info.pages, 3);
    EXPECT_EQ(info.pageSize, "841.89 x 595.276 pts (A4)");
    // The texts are text, not pictures of it: a reader finds them page by page,
    // each where the page put its top.
    EXPECT_EQ(testing_support::pdfTextComplaints(path), "");
    std::string text = testing_support::pdfText(path);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(text, "Страна1\fСтрана2\fСтрана3\f");
    const auto words = testing_support::pdfWords(path);
    ASSERT_EQ(words.size(), 6u);
    EXPECT_EQ(words[0].text, "Страна");
    EXPECT_NEAR(words[0].left, 10, 0.5);
    EXPECT_NEAR(words[0].top, 20, 0.8);
    // Pictures of three A4 pages would take megabytes; their texts take some
    // forty kilobytes, nearly all of it the embedded font.
    EXPECT_LT(std::filesystem::file_size(path), 100000u);
}

TEST(PrintOutput, PdfTextReadsBackAsShownCharactersBeyondTheSixteenBitRangeIncluded) {
    print::Document d = threePages();
    d.pages[1].text(40, 10, "Plata \U0001F600 \U0001D11E kraj", {"Arial", 10, false});
    testing_support::TempFolder folder;
    const std::string path = folder.file("order.pdf");
    ASSERT_EQ(testing_support::said(print::savePdf(d, path)), "");
    EXPECT_EQ(testing_support::pdfTextComplaints(path), "");
    const std::string text = testing_support::pdfText(path);
    EXPECT_NE(text.find("Страна 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Plata \U0001F600 \U0001D11E kraj"), std::string::npos) << text;
}

// A line break (CR LF, CR, LF) or a TAB inside a text is a blank on every
// page written: the PDF shows no mark for a character without a glyph, and
// the pictures keep the words apart, as a text with a blank there.
TEST(PrintOutput, ALineBreakInATextIsABlankInThePdfAndThePictures) {
    const auto page = [](std::string_view text) {
        print::Document d;
        d.setup = {std::string(print::pdfPrinter), print::Orientation::Landscape, {9}};
        d.newPage().text(20, 10, text, {"Arial", 12, false});
        return d;
    };
    testing_support::TempFolder folder;
    std::filesystem::create_directory(folder.file("blank"));
    ASSERT_EQ(testing_support::said(print::savePictures(page("Прв ред Втор"), folder.file("blank"))), "");
    const std::string blank = testing_support::fileBytes(folder.file("blank/page-001.png"));
    for (const char* text : {"Прв ред\r\nВтор", "Прв ред\nВтор", "Прв ред\rВтор", "Прв ред\tВтор"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::string pdf = folder.file("tekst.pdf");
        ASSERT_EQ(testing_support::said(print::savePdf(page(text), pdf)), "");
        EXPECT_EQ(testing_support::pdfTextComplaints(pdf), "");
        std::vector<std::string> words;
        for (const auto& w : testing_support::pdfWords(pdf)) words.push_back(w.text);
        EXPECT_EQ(words, (std::vector<std::string>{"Прв", "ред", "Втор"}));
        ASSERT_EQ(testing_support::said(print::savePictures(page(text), folder.path().string())), "");
        EXPECT_TRUE(testing_support::fileBytes(folder.file("page-001.png")) == blank) << "the picture of the blank";
    }
}

TEST(PrintOutput, PicturesOnePngPerPage) {
    testing_support::TempFolder folder;
    ASSERT_EQ(testing_support::said(print::savePictures(threePages(), folder.path().string())), "");
    for (const char* name : {"page-001.png", "page-002.png", "page-003.png"}) {
        const QImage picture(QString::fromStdString(folder.file(name)));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.width(), 1754);  // 297 mm at 150 dpi
        EXPECT_EQ(picture.height(), 1240);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              3);
}

TEST(PrintOutput, AFailedSaveNamesTheFileAndTheReasonAndLeavesNoFile) {
    testing_support::TempFolder folder;
    EXPECT_EQ(testing_support::said(print::savePdf(threePages(), folder.file("missing/order.pdf"))),
              folder.file("missing/order.pdf") + ": No such file or directory");
    EXPECT_EQ(testing_support::said(print::savePictures(threePages(), folder.file("missing"))),
              folder.file("missing/page-001.png") + ": No such file or directory");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    {
        testing_support::FileSizeLimit full(1000);
        EXPECT_EQ(testing_support::said(print::savePictures(threePages(), folder.path().string())),
                  folder.file("page-001.png") + ": File too large");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A new set of pictures over an earlier one: when one page cannot be written,
// the earlier set stays whole, not new and old pages mixed.
TEST(PrintOutput, PicturesThatCannotAllBeWrittenLeaveTheEarlierSetWhole) {
    testing_support::TempFolder folder;
    print::Document earlier = threePages();
    earlier.newPage().text(20, 10, "Страна 4", {"Arial", 12, true});
    ASSERT_EQ(testing_support::said(print::savePictures(earlier, folder.path().string())), "");
    std::vector<std::string> before;
    for (const char* name : {"page-001.png", "page-002.png", "page-003.png", "page-004.png"})
        before.push_back(testing_support::fileBytes(folder.file(name)));
    // Page 2 of the new set is full of text, a larger picture than the others.
    print::Document next;
    next.setup = earlier.setup;
    for (int i = 1; i <= 4; ++i) {
        print::Page& p = next.newPage();
        p.text(20, 10, "Нова " + std::to_string(i), {"Arial", 12, true});
        for (int line = 0; i == 2 && line < 40; ++line)
            p.text(20, 20 + line * 4, std::string(60, static_cast<char>('A' + line % 26)), {"Arial", 10, false});
    }
    {
        std::size_t largest = 0;
        for (const std::string& bytes : before) largest = std::max(largest, bytes.size());
        testing_support::FileSizeLimit full(largest + 4000);
        EXPECT_EQ(testing_support::said(print::savePictures(next, folder.path().string())),
                  folder.file("page-002.png") + ": File too large");
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(testing_support::fileBytes(folder.file("page-00" + std::to_string(i + 1) + ".png")) == before[i])
            << "page " << i + 1 << " is the earlier one";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              4);
}

// The pictures in the folder, by name, and their bytes.
std::map<std::string, std::string> picturesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> pictures;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        pictures[e.path().filename()] = testing_support::fileBytes(e.path());
    return pictures;
}

print::Document pagesSaying(const std::string& text, int count) {
    print::Document d;
    d.setup = threePages().setup;
    for (int i = 1; i <= count; ++i) d.newPage().text(20, 10, text + " " + std::to_string(i), {"Arial", 12, true});
    return d;
}

// A shorter set saved over a longer one: once the new set is in place, the
// earlier set's pages beyond it go, so no old page stands beside the new ones.
TEST(PrintOutput, AShorterSetOverALongerOneLeavesNoOldPage) {
    testing_support::TempFolder folder;
    ASSERT_EQ(testing_support::said(print::savePictures(pagesSaying("Стара", 4), folder.path().string())), "");
    std::ofstream(folder.file("notes.txt")) << "the user's own";
    ASSERT_EQ(testing_support::said(print::savePictures(pagesSaying("Нова", 2), folder.path().string())), "");
    testing_support::TempFolder fresh;
    ASSERT_EQ(testing_support::said(print::savePictures(pagesSaying("Нова", 2), fresh.path().string())), "");
    std::map<std::string, std::string> expected = picturesIn(fresh.path());
    expected["notes.txt"] = "the user's own";
    EXPECT_EQ(picturesIn(folder.path()), expected);
}

// A page that cannot be renamed into place while the set goes in (its name
// held by a mount here): the pages placed before it are put back, and the
// folder holds the earlier set as it was, with no file of the new one.
TEST(PrintOutput, ARenameThatFailsMidwayPutsTheEarlierSetBack) {
    testing_support::TempFolder folder;
    ASSERT_EQ(testing_support::said(print::savePictures(pagesSaying("Стара", 4), folder.path().string())), "");
    const std::map<std::string, std::string> before = picturesIn(folder.path());
    const std::string held = folder.file("page-003.png");
    if (::mount(held.c_str(), held.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "a name cannot be held by a mount here";
    const std::string said = testing_support::said(print::savePictures(pagesSaying("Нова", 3), folder.path().string()));
    ::umount2(held.c_str(), MNT_DETACH);
    EXPECT_EQ(said, held + ": Device or resource busy\r\n"
                           "Ниту една слика не е заменета: во фолдерот е претходниот сет слики, каков што беше.");
    EXPECT_EQ(picturesIn(folder.path()), before);
}

// The same into a folder that held no pictures: page 2's rename fails (its
// written file held by a mount as page 3 is made) after page 1 went in place.
// Page 1 is taken out again, and the message says no picture was saved, not
// that an earlier set is back.
TEST(PrintOutput, ARenameThatFailsMidwayInAFolderWithoutPicturesLeavesItAsItWas) {
    testing_support::TempFolder folder, elsewhere;
    std::ofstream(elsewhere.file("held")) << "x";
    std::ofstream(folder.file("notes.txt")) << "the user's own";
    const auto written = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().filename().string().starts_with(".kasavel-")) names.push_back(e.path().string());
        return names;
    };
    std::vector<std::string> firstPage;
    std::string held;
    print::Document document = pagesSaying("Нова", 0);
    document.makePagesWhenAsked(3, [&](std::size_t i) {
        if (i == 1) firstPage = written();
        for (const std::string& name : written())
            if (i == 2 && std::find(firstPage.begin(), firstPage.end(), name) == firstPage.end() &&
                ::mount(elsewhere.file("held").c_str(), name.c_str(), nullptr, MS_BIND, nullptr) == 0)
                held = name;
        return pagesSaying("Нова", 3).page(i);
    });
    const std::string said = testing_support::said(print::savePictures(document, folder.path().string()));
    if (held.empty()) GTEST_SKIP() << "a name cannot be held by a mount here";
    ::umount2(held.c_str(), MNT_DETACH);
    EXPECT_EQ(said, folder.file("page-002.png") + ": Device or resource busy\r\n"
                                                   "Ниту една слика не е сочувана: новите слики се отстранети и "
                                                   "фолдерот е каков што беше.");
    std::filesystem::remove(held);  // the writer could not remove it while it was held
    EXPECT_EQ(picturesIn(folder.path()), (std::map<std::string, std::string>{{"notes.txt", "the user's own"}}));
}

TEST(PrintOutput, APdfTheDiskCannotTakeLeavesTheEarlierFileAsItWas) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("order.pdf");
    ASSERT_EQ(testing_support::said(print::savePdf(threePages(), path)), "");
    const std::string earlier = testing_support::fileBytes(path);
    print::Document longer = threePages();
    for (int i = 0; i < 40; ++i) longer.newPage().text(20, 10, "Страна", {"Times New Roman", 12, false});
    {
        // Room for the earlier file, not for the new one with a second font.
        testing_support::FileSizeLimit full(earlier.size() + 1000);
        EXPECT_EQ(testing_support::said(print::savePdf(longer, path)), path + ": File too large");
    }
    EXPECT_EQ(testing_support::fileBytes(path), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);
    std::filesystem::create_directory(folder.file("folder.pdf"));
    EXPECT_EQ(testing_support::said(print::savePdf(threePages(), folder.file("folder.pdf"))),
              folder.file("folder.pdf") + " не е обичен фајл (туку фолдер, уред или цевка): ништо не е запишано.");
}

// A PDF in place whose folder could not be synced is said as such, not as a
// file that was not saved.
TEST(PrintOutput, APdfSaveIsToldAsItCameOut) {
    const std::string path = "/data/order.pdf";
    const struct {
        const char* what;
        desktop::Written written;
        std::string said;
    } cases[] = {
        {"saved", {outcome::Failure(), true}, ""},
        {"not saved", {outcome::Failure("No space left on device"), false}, path + ": No space left on device"},
        {"in place, its folder not synced", {outcome::Failure("Input/output error"), true},
         "PDF фајлот е сместен под своето име, но не е потврдено дека името ќе остане на дискот: " + path +
             ": Input/output error"},
        {"told already", {outcome::Failure::told(), false}, "(told)"},
    };
    for (const auto& c : cases) EXPECT_EQ(testing_support::said(print::savedPdf(path, c.written)), c.said) << c.what;
}

TEST(PrintOutput, TheBuiltInPrinterWritesTheChosenPdfFile) {
    testing_support::TempFolder folder;
    testing_support::CurrentFolder here(folder.path());  // the save dialog moves it; put back at the end
    testing_support::RecordingInteraction seam;
    seam.paths = {folder.file("printed.pdf"), std::nullopt};
    std::ofstream(folder.file("printed.pdf.tmp")) << "the user's own";  // no name the printer may take
    ASSERT_EQ(testing_support::said(print::detail::sendToPrinter(threePages())), "");
    EXPECT_EQ(seam.dialogs.at(0).replacing, ui::Replacing::DialogAsks);  // it writes the name chosen
    const auto info = testing_support::pdfInfo(folder.file("printed.pdf"));
    EXPECT_TRUE(info.readable);
    EXPECT_EQ(info.pages, 3);
    EXPECT_EQ(info.pageSize, "842 x 595 pts (A4)");  // Qt rounds the page to whole points
    // Cancelled: nothing printed, nothing said.
    EXPECT_EQ(testing_support::said(print::detail::sendToPrinter(threePages())), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              2);
    std::ifstream own(folder.file("printed.pdf.tmp"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(own), {}), "the user's own");
}

// The question is the preview's own, about the file written, whether the name
// was typed with its extension or without: the dialog is told not to ask.
TEST(PrintPreview, SavePdfAddsTheExtensionAndAsksBeforeReplacingThatFile) {
    testing_support::TempFolder folder;
    testing_support::CurrentFolder here(folder.path());  // the save dialog moves it; put back at the end
    testing_support::RecordingInteraction seam;
    std::ofstream(folder.file("old.pdf")) << "kept";
    seam.paths = {folder.file("new"), folder.file("old"), folder.file("old.pdf")};
    seam.answers = {false, false};
    seam.inModal = [&](const std::string&) {
        for (int i = 0; i < 3; ++i) click("btnSavePdf");
        click("btnClose");
    };
    print::preview(threePages());
    const std::string question = "question||Фајлот " + folder.file("old.pdf") + " веќе постои.\r\nДа се замени?";
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"preview|3", "dialog|Сочувај PDF", "dialog|Сочувај PDF", question,
                                                    "dialog|Сочувај PDF", question}));
    for (const ui::DialogRequest& dialog : seam.dialogs) EXPECT_EQ(dialog.replacing, ui::Replacing::CallerAsks);
    EXPECT_EQ(testing_support::pdfInfo(folder.file("new.pdf")).pages, 3);
    EXPECT_FALSE(std::filesystem::exists(folder.file("new")));
    std::ifstream old(folder.file("old.pdf"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "kept");
}

// A name the file system refuses, or a folder it cannot look into, is said
// with the reason; the preview stays for another try and nothing is written.
TEST(PrintPreview, SavePdfToANameThatCannotBeSavedSaysWhy) {
    testing_support::TempFolder folder;
    testing_support::CurrentFolder here(folder.path());  // the save dialog moves it; put back at the end
    testing_support::RecordingInteraction seam;
    std::string letters;
    for (int i = 0; i < 130; ++i) letters += "ж";  // 260 bytes
    std::filesystem::create_directory_symlink("loop", folder.file("loop"));
    const std::string tooLong = folder.file(letters), looping = folder.file("loop/izvestaj");
    seam.paths = {tooLong, tooLong + ".pdf", looping, folder.file("saved")};
    bool stillOpen = false;
    seam.inModal = [&](const std::string& window) {
        for (int i = 0; i < 4; ++i) click("btnSavePdf");
        stillOpen = ui::windowExists(window);
        click("btnClose");
    };
    print::preview(threePages());
    EXPECT_TRUE(stillOpen);
    const std::string dialog = "dialog|Сочувај PDF";
    EXPECT_EQ(seam.shown, (std::vector<std::string>{
                              "preview|3", dialog, "stop|Грешка!!!|" + tooLong + ".pdf: File name too long", dialog,
                              "stop|Грешка!!!|" + tooLong + ".pdf: File name too long", dialog,
                              "stop|Грешка!!!|" + looping + ".pdf: Too many levels of symbolic links", dialog}));
    EXPECT_EQ(testing_support::pdfInfo(folder.file("saved.pdf")).pages, 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              2);
}

TEST(PrintPreview, ButtonsPrintSaveAndClose) {
    testing_support::TempFolder folder;
    testing_support::CurrentFolder here(folder.path());  // the save dialog moves it; put back at the end
    testing_support::RecordingInteraction seam;
    seam.paths = {folder.file("preview.pdf"), std::nullopt, folder.path().string()};
    bool stillOpen = false;
    seam.inModal = [&](const std::string& window) {
        ASSERT_EQ(window, "frmPrintPreview");
        EXPECT_EQ(ui::Ctl(window, "lblPage").text(), "Страна 1 од 3");
        EXPECT_FALSE(ui::Ctl(window, "btnPrevious").enabled());
        click("btnNext");
        click("btnNext");
        EXPECT_EQ(ui::Ctl(window, "lblPage").text(), "Страна 3 од 3");
        EXPECT_FALSE(ui::Ctl(window, "btnNext").enabled());
        click("btnPrint");
        click("btnSavePdf");
        click("btnSavePdf");  // cancelled: nothing written, nothing said
        click("btnSavePictures");
        click("btnClose");
        stillOpen = ui::windowExists(window);
    };
    print::preview(threePages());
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"preview|3", "printed|3", "dialog|Сочувај PDF",
                                                    "dialog|Сочувај PDF", "dialog|Фолдер за сликите"}));
    EXPECT_EQ(testing_support::pdfInfo(folder.file("preview.pdf")).pages, 3);
    EXPECT_TRUE(std::filesystem::exists(folder.file("page-003.png")));
}

// The question names the pictures replaced and those of a longer earlier set
// that go; refused, nothing changes.
TEST(PrintPreview, PicturesOfAnEarlierSaveReplacedOrRemovedOnlyOnConsent) {
    testing_support::TempFolder folder;
    testing_support::RecordingInteraction seam;
    for (const char* name : {"page-002.png", "page-004.png", "page-005.png", "page-05.png"})
        std::ofstream(folder.file(name)) << "older";
    seam.paths = {folder.path().string(), folder.path().string()};
    seam.answers = {false, true};
    seam.inModal = [&](const std::string& window) {
        click("btnSavePictures");
        EXPECT_FALSE(std::filesystem::exists(folder.file("page-001.png"))) << "refused: nothing written";
        EXPECT_TRUE(std::filesystem::exists(folder.file("page-004.png"))) << "refused: nothing removed";
        click("btnSavePictures");
        ui::Win(window).release();
    };
    print::preview(threePages());
    const std::string question = "question||Во фолдерот веќе постојат слики со истите имиња: page-002.png.\r\n"
                                 "Сликите page-004.png ... page-005.png од претходниот, подолг сет ќе бидат "
                                 "избришани, за да не останат покрај новите.\r\nДа се заменат?";
    EXPECT_EQ(seam.shown, (std::vector<std::string>{"preview|3", "dialog|Фолдер за сликите", question,
                                                    "dialog|Фолдер за сликите", question}));
    EXPECT_FALSE(QImage(QString::fromStdString(folder.file("page-002.png"))).isNull()) << "replaced";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"page-001.png", "page-002.png", "page-003.png", "page-05.png"}));
}

// The window's showing resizes it, and its layout calls for the page again:
// the first page is drawn once; a new page or a new size draws again.
TEST(PrintPreview, APageIsDrawnAgainOnlyForAnotherPageOrSize) {
    testing_support::RecordingInteraction seam;
    bool looked = false;
    seam.inModal = [&](const std::string& window) {
        const auto picture = [&] {
            return qobject_cast<QLabel*>(ui::detail::control(window, "imgPage").widget())->pixmap().cacheKey();
        };
        const qint64 first = picture();
        ui::detail::invoke(ui::detail::window(window).onSize);
        EXPECT_EQ(picture(), first);
        click("btnNext");
        const qint64 second = picture();
        EXPECT_NE(second, first);
        ui::detail::window(window).widget->resize(700, 500);
        QCoreApplication::processEvents();
        EXPECT_NE(picture(), second);
        ui::Win(window).release();
        looked = true;
    };
    print::preview(threePages());
    EXPECT_TRUE(looked);
}

TEST(PrintPreview, AnInteractionThatDoesNotWaitLeavesNoWindow) {
    testing_support::RecordingInteraction seam;
    print::preview(threePages());
    EXPECT_FALSE(ui::windowExists("frmPrintPreview"));
    EXPECT_EQ(seam.shown, std::vector<std::string>{"preview|3"});
}

TEST(PrintPreview, APrinterThatIsNotThereIsReported) {
    testing_support::RecordingInteraction seam;
    print::Document d = threePages();
    d.setup.printer = "Нема таков печатач";
    print::preview(d);
    EXPECT_FALSE(ui::windowExists("frmPrintPreview"));
    ASSERT_EQ(seam.shown.size(), 1u);
    EXPECT_EQ(seam.shown[0].rfind("stop|Грешка!!!|", 0), 0u);
}

}  // namespace
