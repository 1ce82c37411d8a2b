// Texts the program shows may come from the database (a user's name, a
// description, SQLite's message quoting a value): labels, link labels, the
// status bar and message boxes show them as the characters they are, never as
// formatting or a link the desktop would open.
#include <QPushButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/interaction.h"
#include "platform/ui/registry.h"
#include "platform/ui/ui.h"
#include "support/recording_interaction.h"

namespace {

const std::string markup = "Ана<br><font size=6 color=red>ГОЛЕМО</font> <a href=\"file:///etc/passwd\">отвори</a>";

TEST(ShownTexts, LabelsAndTheStatusBarShowMarkupAsItsCharacters) {
    testing_support::RecordingInteraction seam;
    ui::defineWindow({.name = "frmShown", .kind = ui::WindowKind::Child});
    ui::Win("frmShown").statusBar({"Најавен корисник: "});
    ui::addLabel("frmShown", "lblShown").text(markup);
    ui::addLink("frmShown", "hplShown").text(markup);
    ui::Win("frmShown").statusItem(1, markup);
    std::vector<QLabel*> labels = {qobject_cast<QLabel*>(ui::detail::control("frmShown", "lblShown").widget()),
                                   qobject_cast<QLabel*>(ui::detail::control("frmShown", "hplShown").widget())};
    for (QLabel* item : ui::detail::window("frmShown").widget->statusBar()->findChildren<QLabel*>()) labels.push_back(item);
    ASSERT_EQ(labels.size(), 3u);
    for (const QLabel* label : labels) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text().toStdString(), markup);
    }
    ui::Win("frmShown").release();
}

struct ShownBox {
    Qt::TextFormat format = Qt::AutoText;
    std::string text;
};

// Runs `show`, which opens a message box of the program's own interaction,
// and answers the box with its default button once it is up.
ShownBox shownBox(const std::function<void()>& show) {
    ShownBox seen;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                seen = {box->textFormat(), box->text().toStdString()};
                if (QPushButton* answer = box->defaultButton()) answer->click();
                else box->close();
            }
    });
    show();
    return seen;
}

TEST(ShownTexts, MessageBoxesShowMarkupAsItsCharacters) {
    ui::Interaction& program = ui::qtInteraction();
    for (const ui::MsgKind kind : {ui::MsgKind::Plain, ui::MsgKind::Info, ui::MsgKind::Stop, ui::MsgKind::Warning}) {
        const ShownBox seen = shownBox([&] { program.message(kind, "Наслов", markup); });
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.text, markup);
    }
    bool answer = true;
    const ShownBox seen = shownBox([&] { answer = program.question("", markup); });
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.text, markup);
    EXPECT_FALSE(answer);  // No stays the question's default
}

}  // namespace
