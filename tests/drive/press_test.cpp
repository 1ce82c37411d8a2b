// A script's click and double click press a control as a mouse does: the
// press moves the focus first, and what the control left does then decides
// whether the click reaches the control.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "tools/drive/script.h"
#include "tools/drive/script_interaction.h"

namespace {

constexpr const char* window = "frmPress";

// A box that holds the focus, a button and a grid. The box's lost-focus
// handler does what a case asks (disable or hide a control, show a message).
class PressWindow {
public:
    PressWindow() {
        ui::defineWindow({.name = window, .kind = ui::WindowKind::Child, .title = "Press"});
        ui::addTextBox(window, "txtBox").at(10, 10, 100, 22).onLostFocus([this] {
            handled.push_back("lost txtBox");
            if (onLeave) onLeave();
        });
        ui::addButton(window, "btnGo")
            .at(10, 40, 80, 25)
            .text("Go")
            .onClick([this] { handled.push_back("click btnGo"); });
        ui::addGrid(window, "grdRows")
            .at(10, 70, 200, 100)
            .headers({"Name"})
            .onDblClick([this] { handled.push_back("dblclick grdRows"); });
    }
    ~PressWindow() { ui::releaseAllWindows(); }
    PressWindow(const PressWindow&) = delete;
    PressWindow& operator=(const PressWindow&) = delete;

    // Runs the script line in the window, the box holding the focus: the text
    // of the line's failure, or "" when the script ran to its end.
    std::string run(const std::string& line) {
        std::istringstream in(line + "\n");
        drive::Script script(in);
        std::ostringstream transcript;
        drive::ScriptInteraction driver(script, transcript);
        ui::setInteraction(&driver);
        std::string failure;
        try {
            ui::Win(window).activate();
            driver.mainLoop();
        } catch (const drive::Failed& f) {
            failure = f.what();
        } catch (const drive::Ended&) {
        }
        ui::setInteraction(nullptr);
        return failure;
    }

    std::function<void()> onLeave;
    std::vector<std::string> handled;
};

TEST(Press, ClickAndDoubleClickAsAMouseDoes) {
    const auto disable = [](const char* c) { return [c] { ui::Ctl(window, c).enabled(false); }; };
    const auto hide = [](const char* c) { return [c] { ui::Ctl(window, c).visible(false); }; };
    const auto takesNoFocus = [](const char* c) {
        return [c] { ui::detail::control(window, c).widget()->setFocusPolicy(Qt::NoFocus); };
    };
    struct Case {
        const char* what;
        std::function<void()> before;   // done to the window before the line
        std::function<void()> onLeave;  // done by the box's lost-focus handler
        const char* line;
        std::string failure;
        std::vector<std::string> handled;
    } cases[] = {
        {"a plain click", {}, {}, "click frmPress.btnGo", "", {"lost txtBox", "click btnGo"}},
        {"a disabled button", disable("btnGo"), {}, "click frmPress.btnGo", "control frmPress.btnGo is disabled", {}},
        {"a hidden button", hide("btnGo"), {}, "click frmPress.btnGo", "control frmPress.btnGo is hidden", {}},
        {"the box left disables the button", {}, disable("btnGo"), "click frmPress.btnGo",
         "control frmPress.btnGo became disabled when frmPress.txtBox lost the focus to it: the click pressed nothing",
         {"lost txtBox"}},
        {"the box left hides the button", {}, hide("btnGo"), "click frmPress.btnGo",
         "control frmPress.btnGo became hidden when frmPress.txtBox lost the focus to it: the click pressed nothing",
         {"lost txtBox"}},
        {"the box left disables the grid", {}, disable("grdRows"), "dblclick frmPress.grdRows",
         "control frmPress.grdRows became disabled when frmPress.txtBox lost the focus to it: the click pressed "
         "nothing",
         {"lost txtBox"}},
        {"a plain double click", {}, {}, "dblclick frmPress.grdRows", "",
{"lost txtBox", "dblclick grdRows"}},
        // The message box takes the mouse's release, as a modal window takes
        // every click on the windows under it: the button is not pressed.
        {"the box left shows a message", {}, [] { ui::msgInfo("Not so"); }, "click frmPress.btnGo", "",
         {"lost txtBox"}},
        // A button that takes no focus on a click (a toolbar's) leaves the focus
        // where it is, and the box's lost-focus handler does not run.
        {"a button that takes no focus", takesNoFocus("btnGo"), disable("btnGo"), "click frmPress.btnGo", "",
         {"click btnGo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressWindow w;
        if (c.before) c.before();
        w.onLeave = c.onLeave;
        EXPECT_EQ(w.run(c.line), c.failure);
        EXPECT_EQ(w.handled, c.handled);
    }
}

}  // namespace
