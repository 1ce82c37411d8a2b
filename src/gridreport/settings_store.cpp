/*
 * Connects the settings window to reports.cfg. Each entry point reads the file through
 * readSettingsFile, which tells the user of a read failure itself, so callers only return. Each
 * then works on the report's own section (r.s.section()) and saves through writeSettingsFile,
 * which shows a save failure under the PrintWizard title. PDFGRIDINIT and RESETPDFGRIDFORM put
 * their values into the window's controls and end in a handler that redraws.
 */
#include "gridreport/settings_store.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "gridreport/column_fit.h"
#include "gridreport/paper.h"
#include "gridreport/settings_file.h"
#include "gridreport/texts.h"
#include "platform/text/utf8.h"

namespace gridreport {

namespace {

// The settings file as it was read; when it cannot be read the user is told here.
outcome::Result<std::optional<ini::File>> readSettingsFile() {
    outcome::Result<std::optional<ini::File>> opened = openSettings();
    if (!opened.ok()) ui::msgInfo(opened.failure().message());
    return opened;
}

void writeSettingsFile(const Run& r, const ini::File& file) {
    if (const outcome::Failure failure = writeSettings(file); failure.failed())
        ui::msgStop(failure.message(), r.s.msg(Msg::PrintWizard));
}

}  // namespace

void saveSettingsFile(const Run& r) {
    if (r.s.LARRAYMODE) return;
    const auto opened = readSettingsFile();
    if (!opened.ok()) return;
    // A missing file starts out empty, so the first save creates it holding just this section.
    ini::File file = opened.value().value_or(ini::File());
    saveSettings(file, r.s, readSettings(r));
    writeSettingsFile(r, file);
}

// Restored values take effect as the user's changes do, each through its
// control's handler; a value the file does not hold usably is left as it is.
void PDFGRIDINIT(Run& r) {
    // Widths given by the caller win over saved ones, so in that case nothing at all is restored.
    if (!r.s.ACOLWIDTHS.empty() || r.s.LARRAYMODE) return;
    const auto opened = readSettingsFile();
    if (!opened.ok() || !opened.value()) return;
    const auto stored = storedSettings(*opened.value(), r.s.section(), r.s.COLUMNARR.size(), r.s.APRINTERNAMES.size());
    if (!stored) return;
    if (stored->columns) {
        for (std::size_t i = 0; i < stored->columns->size(); ++i) {
            Column c = (*stored->columns)[i];
            // Justification is not stored, so each column keeps the one the caller set.
            c.justify = r.s.AJUSTIFY[i];
            r.s.COLUMNARR[i] = c;
            // A width the column list would refuse (the rows may have changed
            // since it was saved) gives way to the column's measured width.
            r.s.COLUMNARR[i].width = std::max(c.width, narrowestWidth(r.s, i));
        }
        showColumns(r);
    }
    const char* const headerBoxes[] = {"header1", "header2", "Header3"};
    const std::string* asked[] = {&r.s.HEADER1, &r.s.HEADER2, &r.s.HEADER3};
    // A header the caller passed (more than blanks) wins over the saved one; a blank one takes the
    // saved text, or empty when the section has none.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool blank = utf8::trimBlanks(*asked[i]).empty();
        r.ctl(headerBoxes[i]).text(blank ? stored->headers[i].value_or("") : *asked[i]);
    }
    const auto text = [&](const char* box, const std::optional<std::string>& v) {
        if (v) r.ctl(box).text(*v);
    };
    const auto value = [&](const char* box, std::optional<int> v) {
        if (v) r.ctl(box).value(*v);
    };
    const auto flag = [&](const char* box, std::optional<bool> v) {
        if (v) r.ctl(box).value(*v ? 1 : 0);
    };
    const auto number = [&](const char* box, std::optional<double> v) {
        if (v) r.ctl(box).number(*v);
    };
    text("Footer1", stored->footer);
    value("selectfontsize", stored->fontEntry);
    value("wordwrap", stored->lengthyLine);
    value("pageno", stored->pagination);
    flag("collines", stored->columnLines);
    flag("rowlines", stored->rowLines);
    flag("vertical", stored->centre);
    flag("spread", stored->spread);
    value("paperorientation", stored->orientation);
    value("printers", stored->printer);
    value("pagesizes", stored->paper);
    // Page width and height are set before the margins, so the pair check below measures against
    // the restored page size.
    number("width", stored->width);
    number("height", stored->height);
    // Margins that would leave no page keep the starting ones, in pairs.
    const auto pair = [&](const char* first, std::optional<double> a, const char* second, std::optional<double> b,
                          const char* page) {
        // A margin the section lacks is checked at its current value, and a pair is taken or
        // refused together, so a saved top never lands beside a bottom it leaves no page with.
        if (!marginsWithin(a.value_or(r.ctl(first).number()), b.value_or(r.ctl(second).number()), r.ctl(page).number()))
            return;
        number(first, a);
        number(second, b);
    };
    pair("top", stored->top, "bottom", stored->bottom, "height");
    pair("right", stored->right, "left", stored->left, "width");
    if (stored->mergeList) {
        // The restored merge rows go through the merge-header handler, as an edit by the user
        // would.
        showMergeRows(r, *stored->mergeList);
        PDFMERGEHEADERSCHANGED(r, FirstRefusalOnly);
    }
    REFRESHPDFGRID(r);
}

void RESETPDFGRIDFORM(Run& r) {
    if (!ui::msgYesNo(r.s.msg(Msg::ResetQuestion))) return;
    std::error_code ignored;
    if (!std::filesystem::exists(settingsFile, ignored)) return;
    auto opened = readSettingsFile();
    if (r.s.LARRAYMODE) return;
    // The file is rewritten only when it was read and holds this report's section; the controls
    // below are reset either way.
    if (opened.ok() && opened.value() && opened.value()->hasSection(r.s.section())) {
        ini::File& file = *opened.value();
        removeSettings(file, r.s.section());
        writeSettingsFile(r, file);
    }
    // Clearing first means only the caller's MERGEHEAD, as checkedMergeRows passes it, is shown
    // afterwards.
    showMergeRows(r, {});
    r.ctl("spread").value(0);
    r.ctl("collines").value(1);
    r.ctl("rowlines").value(1);
    r.ctl("wordwrap").value(Truncate);
    r.ctl("pageno").value(PageNoTop);
    r.ctl("vertical").value(1);
    showMergeRows(r, checkedMergeRows(r.s.MERGEHEAD));
    // Widths are measured anew from the rows, then the paper-size handler redraws with the reset
    // values.
    measureColumns(r);
    PDFPAPERSIZECHANGED(r);
}

}  // namespace gridreport
