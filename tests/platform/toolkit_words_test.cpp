// The toolkit's own words reach the user in the program's language.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

std::string text(QAbstractButton* b) { return b ? b->text().toStdString() : "(none)"; }

TEST(ToolkitWords, QuestionAndMessageButtons) {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(text(box.button(QMessageBox::Yes)), "&Да");
    EXPECT_EQ(text(box.button(QMessageBox::No)), "&Не");
    EXPECT_EQ(text(box.button(QMessageBox::Ok)), "Во ред");
    EXPECT_EQ(text(box.button(QMessageBox::Cancel)), "Откажи");
}

TEST(ToolkitWords, FileDialogLabels) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn).toStdString(), "Барај во:");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName).toStdString(), "&Име на фајлот:");
    EXPECT_EQ(dialog.labelText(QFileDialog::FileType).toStdString(), "Вид на фајлови:");
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept).toStdString(), "&Сочувај");
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject).toStdString(), "Откажи");
}

// Every text the folder dialog shows or names to a screen reader, its context menu and tooltips included,
// is in the program's language: none holds a Latin letter. The folder path
// in its "look in" box is the user's own.
TEST(ToolkitWords, FolderDialogShowsNoEnglish) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    std::vector<QString> texts;
    for (const QLabel* l : dialog.findChildren<QLabel*>()) texts.push_back(l->text());
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
        texts.push_back(b->text());
        texts.push_back(b->toolTip());
    }
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        texts.push_back(w->accessibleName());
        texts.push_back(w->accessibleDescription());
    }
    for (const QComboBox* c : dialog.findChildren<QComboBox*>())
        if (c->objectName() != "lookInCombo")
            for (int i = 0; i < c->count(); ++i) texts.push_back(c->itemText(i));
    for (const QAction* a : dialog.findChildren<QAction*>()) texts.push_back(a->text());
    for (const QHeaderView* h : dialog.findChildren<QHeaderView*>())
        for (int i = 0; i < h->count(); ++i) texts.push_back(h->model()->headerData(i, h->orientation()).toString());
    ASSERT_FALSE(texts.empty());
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(QRegularExpression("[A-Za-z]"))) << t.toStdString();
}

// What a dialog says when the name typed into it will not do: the message box
// that its confirm shows, read and answered No (the dialog stays) as soon as it
// is up; "(none)" when it shows none.
std::string saidOnConfirm(QFileDialog& dialog) {
    std::string said = "(none)";
    QTimer answer;  // dies with this call, so it never fires into a later test
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text().toStdString();
            box->done(QMessageBox::No);
        }
    });
    answer.start(0);
    static_cast<QDialog&>(dialog).accept();  // its confirm button
    return said;
}

TEST(ToolkitWords, DialogMessagesAboutTypedNames) {
    testing_support::TempFolder folder;
    std::ofstream(folder.file("ima.txt")) << "x";
    struct Case {
        QFileDialog::FileMode mode;
        QFileDialog::AcceptMode accept;
        const char* typed;
        std::string said;
    } cases[] = {
        {QFileDialog::Directory, QFileDialog::AcceptOpen, "nema",
         "nema\nПапката не е пронајдена.\nПроверете дали е дадено точното име на папката."},
        {QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "nema.txt",
         "nema.txt\nФајлот не е пронајден.\nПроверете дали е дадено точното име на фајлот."},
        {QFileDialog::AnyFile, QFileDialog::AcceptSave, "ima.txt",
         "ima.txt веќе постои.\nДали сакате да го замените?"},
    };
    for (const Case& c : cases) {
        QFileDialog dialog(nullptr, "", QString::fromStdString(folder.path().string()));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(c.mode);
        dialog.setAcceptMode(c.accept);
        dialog.selectFile(c.typed);
        EXPECT_EQ(saidOnConfirm(dialog), c.said) << c.typed;
    }
}

}  // namespace
