// The program's own save dialog asks before a file is replaced only when told
// to: a caller that completes the name chosen asks itself, about the file it
// writes, so that the user is asked once.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/interaction.h"
#include "support/temp_folder.h"

namespace {

struct Saved {
    std::vector<std::string> questions;  // what the dialog asked, each answered yes
    std::optional<std::string> path;
};

// Opens the save dialog of the program's interaction on `name` in `folder`
// and presses Save as a user does, answering yes to every question it asks.
Saved savedAs(ui::Replacing replacing, const std::string& folder, const std::string& name) {
    Saved saved;
    QTimer answer, save;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                saved.questions.push_back(box->text().toStdString());
                box->button(QMessageBox::Yes)->click();
            }
    });
    QObject::connect(&save, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                save.stop();
                // The Save button's slot, which waits here while the dialog asks.
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
                return;
            }
    });
    answer.start(10);
    save.start(10);
    saved.path = ui::qtInteraction().dialog(
        {.kind = ui::DialogKind::Save, .title = "Сочувај", .folder = folder, .fileName = name, .replacing = replacing});
    return saved;
}

TEST(SaveDialog, AsksBeforeReplacingOnlyWhenItIsTheOneToAsk) {
    testing_support::TempFolder folder;
    std::ofstream(folder.file("izvoz")) << "the user's own";
    const struct {
        const char* what;
        ui::Replacing replacing;
        std::string name;
        std::vector<std::string> questions;
    } cases[] = {
        {"the dialog asks, the file stands", ui::Replacing::DialogAsks, "izvoz",
         {"izvoz веќе постои.\nДали сакате да го замените?"}},
        {"the dialog asks, nothing stands", ui::Replacing::DialogAsks, "nov", {}},
        {"the caller asks, the file stands", ui::Replacing::CallerAsks, "izvoz", {}},
    };
    for (const auto& c : cases) {
        const Saved saved = savedAs(c.replacing, folder.path().string(), c.name);
        EXPECT_EQ(saved.questions, c.questions) << c.what;
        EXPECT_EQ(saved.path, folder.file(c.name)) << c.what;
    }
}

}  // namespace
