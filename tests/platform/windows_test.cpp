// The program's non-modal windows stay within reach: the desktop keeps them in
// front of the main window, and the entry of an open window brings it back.
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "support/recording_interaction.h"

namespace {

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        ui::defineWindow({.name = "frmMainT", .kind = ui::WindowKind::Main, .title = "Main"});
        ui::Win("frmMainT").maximize().activate();
    }
    void TearDown() override { ui::releaseAllWindows(); }
    static QMainWindow* frame(const char* name) { return ui::detail::window(name).widget; }
    static void open(const char* name, ui::WindowKind kind = ui::WindowKind::Child) {
        ui::defineWindow({.name = name, .kind = kind, .title = name, .width = 300, .height = 200});
        ui::Win(name).activate();
    }
    testing_support::RecordingInteraction seam;
};

// The desktop keeps a window above the one it stands for: the list windows
// stand for the main window, so a click on the main window leaves them in front.
TEST_F(Windows, ListWindowsStandForTheMainWindow) {
    open("frmListT");
    const QWindow* list = frame("frmListT")->windowHandle();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->transientParent(), frame("frmMainT")->windowHandle());
    EXPECT_FALSE(frame("frmMainT")->windowHandle()->transientParent());
}

TEST_F(Windows, TheEntryOfAnOpenWindowBringsItToTheFront) {
    open("frmListT");
    open("frmOtherT");
    QMainWindow* main = frame("frmMainT");
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_TRUE(ui::bringToFront("frmListT"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame("frmListT")));
    EXPECT_EQ(seam.shown, std::vector<std::string>{"front|frmListT"});
    EXPECT_FALSE(ui::bringToFront("frmClosedT"));
}

// Every modal window stands on the window it was opened from, so the desktop
// keeps the chain in its opening order above the lists; a message box stands
// on the modal window opened last.
TEST_F(Windows, ModalWindowsStandOnTheWindowTheyWereOpenedFrom) {
    open("frmListT");
    frame("frmListT")->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame("frmListT")));
    open("frmEditT", ui::WindowKind::Modal);
    open("frmAccountT", ui::WindowKind::Modal);
    EXPECT_EQ(frame("frmEditT")->windowHandle()->transientParent(), frame("frmListT")->windowHandle());
    EXPECT_EQ(frame("frmAccountT")->windowHandle()->transientParent(), frame("frmEditT")->windowHandle());
    EXPECT_EQ(ui::detail::dialogOwner(), frame("frmAccountT"));
    ui::Win("frmAccountT").release();
    EXPECT_EQ(ui::detail::dialogOwner(), frame("frmEditT"));
}

// A modal window minimized by itself comes back at once; minimized with the
// main window it stays so until the main window comes back.
TEST_F(Windows, AModalWindowIsNeverLeftMinimizedBehindTheProgram) {
    open("frmListT");
    open("frmEditT", ui::WindowKind::Modal);
    frame("frmEditT")->showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([] { return !frame("frmEditT")->isMinimized(); }));
    frame("frmMainT")->showMinimized();
    frame("frmEditT")->showMinimized();
    QTest::qWait(20);
    EXPECT_TRUE(frame("frmEditT")->isMinimized());
}

// What a window shows, read twice: apart after a change of any control, alike
// again once the change is undone, as a confirm that changed nothing finds it.
TEST_F(Windows, WhatAWindowShowsTellsAChangeOfAnyControl) {
    open("frmEditT");
    const std::string w = "frmEditT";
    ui::addNumberBox(w, "txtAmount", "99999999").number(12345);
    ui::addComboBox(w, "cbKind").items({"01-Прв", "02-Втор"}, 1);
    ui::addDatePicker(w, "txtDate").allowEmptyDate(true).date("");
    ui::addEditBox(w, "txtNote").text("ред 1\nред 2");
    ui::addCheckBox(w, "chkPaid").value(0);
    const struct {
        const char* what;
        std::function<void()> change, undo;
    } cases[] = {
        {"amount", [w] { ui::Ctl(w, "txtAmount").number(12346); }, [w] { ui::Ctl(w, "txtAmount").number(12345); }},
        {"combo", [w] { ui::Ctl(w, "cbKind").value(2); }, [w] { ui::Ctl(w, "cbKind").value(1); }},
        {"date", [w] { ui::Ctl(w, "txtDate").date("20261210"); }, [w] { ui::Ctl(w, "txtDate").date(""); }},
        {"note", [w] { ui::Ctl(w, "txtNote").text("ред 1\nред 3"); },
         [w] { ui::Ctl(w, "txtNote").text("ред 1\nред 2"); }},
        {"check box", [w] { ui::Ctl(w, "chkPaid").value(1); }, [w] { ui::Ctl(w, "chkPaid").value(0); }},
    };
    const std::vector<std::string> opening = ui::Win(w).shown();
    ASSERT_EQ(opening.size(), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_NE(ui::Win(w).shown(), opening);
        c.undo();
        EXPECT_EQ(ui::Win(w).shown(), opening);
    }
}

}  // namespace
