/*
 * Replaces Qt's own English interface texts (the buttons of message boxes and dialogs, the file
 * dialog's labels and questions, the edit menu of text boxes) with the texts in a fixed table. A
 * translator installed on the application looks up each source text the toolkit asks for, and
 * returns the table's entry or nothing. Installing it also makes Macedonian the default locale.
 * installToolkitWords must run once the application object exists, because the translator is
 * parented to it.
 */
#include "platform/ui/toolkit_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <string_view>

namespace ui::detail {

namespace {

// The toolkit's texts, as it asks for them, and what the user reads instead.
const std::map<std::string_view, const char*>& words() {
    // Built once, on first use. Keys are looked up by exact source text, so a text with an
    // accelerator marker ("&OK") and the same text without one ("OK") need separate entries.
    static const std::map<std::string_view, const char*> table = {
        // Buttons of message boxes and dialogs.
        {"OK", "Во ред"},
        {"&OK", "&Во ред"},
        {"Yes", "Да"},
        {"&Yes", "&Да"},
        {"No", "Не"},
        {"&No", "&Не"},
        {"Cancel", "Откажи"},
        {"&Cancel", "&Откажи"},
        {"Close", "Затвори"},
        {"Open", "Отвори"},
        {"Save", "Сочувај"},
        {"Apply", "Примени"},
        {"Abort", "Прекини"},
        {"Retry", "Обиди се повторно"},
        {"Ignore", "Занемари"},
        {"Discard", "Отфрли"},
        {"Help", "Помош"},
        {"Show Details...", "Покажи детали..."},
        {"Hide Details...", "Скриј детали..."},
        // File and folder dialogs.
        {"Look in:", "Барај во:"},
        {"File &name:", "&Име на фајлот:"},
        {"Files of type:", "Вид на фајлови:"},
        {"Directory:", "Папка:"},
        {"Directories", "Папки"},
        {"Files", "Фајлови"},
        {"Folder", "Папка"},
        {"Drive", "Диск"},
        {"&Open", "&Отвори"},
        {"&Save", "&Сочувај"},
        {"&Choose", "&Избери"},
        {"Find Directory", "Најди папка"},
        {"Save As", "Сочувај како"},
        {"All files (*)", "Сите фајлови (*)"},
        {"File", "Фајл"},
        {"Unknown", "Непознато"},
        {"Recent Places", "Неодамнешни места"},
        {"Remove", "Отстрани"},
        // What the file and folder dialogs say about a name typed into them.
        {"%1 already exists.\nDo you want to replace it?", "%1 веќе постои.\nДали сакате да го замените?"},
        {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
         "%1\nПапката не е пронајдена.\nПроверете дали е дадено точното име на папката."},
        {"%1\nFile not found.\nPlease verify the correct file name was given.",
         "%1\nФајлот не е пронајден.\nПроверете дали е дадено точното име на фајлот."},
        {"Are you sure you want to delete '%1'?", "Дали навистина сакате да го избришете '%1'?"},
        {"'%1' is write protected.\nDo you want to delete it anyway?",
         "'%1' е заштитен од запишување.\nДали сепак сакате да го избришете?"},
        {"Could not delete directory.", "Папката не може да се избрише."},
        {"Back", "Назад"},
        {"Forward", "Напред"},
        {"Parent Directory", "Горна папка"},
        {"Create New Folder", "Нова папка"},
        {"New Folder", "Нова папка"},
        {"&New Folder", "&Нова папка"},
        {"&Rename", "&Преименувај"},
        {"&Delete", "&Избриши"},
        {"Show &hidden files", "Прикажи &скриени фајлови"},
        {"Show ", "Прикажи "},
        {"List View", "Список"},
        {"Detail View", "Детали"},
        {"All Files (*)", "Сите фајлови (*)"},
        {"Name", "Име"},
        {"Size", "Големина"},
        {"Type", "Вид"},
        {"Date Modified", "Изменет"},
        {"My Computer", "Компјутер"},
        {"Computer", "Компјутер"},
        // The dialogs' parts as screen readers name them.
        {"Go back", "Оди назад"},
        {"Go forward", "Оди напред"},
        {"Go to the parent directory", "Оди во горната папка"},
        {"Create a New Folder", "Создај нова папка"},
        {"Change to list view mode", "Прикажи како список"},
        {"Change to detail view mode", "Прикажи со детали"},
        {"Sidebar", "Страничен панел"},
        {"List of places and bookmarks", "Список на места и обележувачи"},
        // The edit menu of text and edit boxes.
        {"&Undo", "&Врати"},
        {"&Redo", "&Повтори"},
        {"Cu&t", "&Исечи"},
        {"&Copy", "&Копирај"},
        {"&Paste", "&Залепи"},
        {"Delete", "Избриши"},
        {"Select All", "Избери &сè"},
    };
    return table;
}

// Answers from the table only; no translation file is loaded.
class ToolkitWords : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A QTranslator with no file loaded reports itself empty. This one always reports that it
    // holds translations.
    bool isEmpty() const override { return false; }
    // Context and disambiguation are ignored, so one source text gets the same answer wherever the
    // toolkit uses it.
    QString translate(const char*, const char* source, const char*, int) const override {
        if (!source) return {};
        const auto it = words().find(source);
        // A text not in the table gets a null QString, which tells Qt that this translator has no
        // translation for it.
        return it == words().end() ? QString() : QString::fromUtf8(it->second);
    }
};

}  // namespace

void installToolkitWords() {
    // Sets Macedonian as the locale of every QLocale built from now on without an explicit locale.
    QLocale::setDefault(QLocale(QLocale::Macedonian));
    // Parented to the application instance, so the translator lives as long as the application.
    QCoreApplication::installTranslator(new ToolkitWords(QCoreApplication::instance()));
}

}  // namespace ui::detail
