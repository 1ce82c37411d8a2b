#include "listkit/export.h"

#include <filesystem>

#include "listkit/csv.h"
#include "listkit/spreadsheet_export.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "shell/vocabulary.h"

namespace listkit {

ExportTable VCITAJODGRID(const ListState& s, bool withCaptions) {
    const ui::Ctl grid = s.gridCtl();
    const ui::TextTable& lines = grid.rows();
    std::vector<std::string> captions;
    if (withCaptions)
        for (std::size_t c = 1; c <= lines.columns(); ++c) captions.push_back(grid.header(static_cast<int>(c)));
    return {std::move(captions), lines};
}

void _GRID2CSV(const ListState& s, bool withCaptions) {
    // The question is about the name with its suffix, the file written.
    std::string file;
    const outcome::Result<std::optional<std::string>> chosen =
        ui::putCompletedFile({.title = vocab::CTOOLTIPEXPORTTOCSV,
                              .filters = {{"Comma Separated Value Files", "*.csv"}},
                              .complete = [&file](const std::string& name) -> std::optional<std::string> {
                                  if (name.empty()) return std::nullopt;
                                  return file = csvFileName(name);
                              },
                              .question = [](const std::string&) { return std::string(vocab::CPORDALIPREKUSTARA); },
                              .questionTitle = vocab::CTOOLTIPEXPORTTOCSV});
    if (!chosen.ok()) {
        // The system cannot tell whether something stands there (a file as a folder on the way).
        ui::msgStop("The file " + file + " can't be created!\r\n" + chosen.failure().message());
        return;
    }
    if (!chosen.value()) return;

    const ExportTable table = VCITAJODGRID(s, withCaptions);
    const bool empty = table.lines.rows() == 0;
    // A list without lines leaves the file empty, as a new export would start it.
    desktop::FileWriter out(file);
    if (!out.started()) {
        // The writer that never started gives the system's reason as its commit.
        ui::msgStop("The file " + file + " can't be created!\r\n" + out.commit().message());
        return;
    }
    // A write that failed is what the commit reports.
    if (!empty) writeCsv(table, [&](std::string_view piece) { return out.write(piece); });
    if (outcome::Failure failure = out.commit(); failure.failed()) {
        ui::msgStop(csvNotCommitted(file, {std::move(failure), out.placed()}));
        return;
    }
    ui::msgInfo(empty ? vocab::CPORNEMAPODATOCIZAEKSPORT : "Exported Successfully!");
}

namespace {
// Two exports within the same second must not overwrite each other: the
// first may still be open in the spreadsheet program. Fails naming the name
// and the reason when a name cannot be looked at (a folder behind a link that
// loops, one that cannot be read).
outcome::Result<std::string> unusedName(const std::filesystem::path& wanted) {
    std::filesystem::path candidate = wanted;
    for (int n = 2;; ++n) {
        const outcome::Result<bool> there = desktop::presence(candidate.string());
        if (!there.ok()) return there.failure();
        if (!there.value()) return candidate.string();
        candidate = wanted.parent_path() /
                    (wanted.stem().string() + "_" + std::to_string(n) + wanted.extension().string());
    }
}

// The list written into the user's own folder, out of other users' reach;
// each failure names the folder or the file and the reason.
outcome::Result<std::string> savedSpreadsheet(const std::string& title, const ExportTable& table) {
    const outcome::Result<std::string> folder = desktop::privateTemporaryFolder();
    if (!folder.ok()) return folder.failure();
    outcome::Result<std::string> file =
        unusedName(std::filesystem::path(folder.value()) / spreadsheetFileName(title, desktop::timestamp()));
    if (!file.ok()) return file;
    if (const outcome::Failure why = writeSpreadsheet(file.value(), title, table); why.failed())
        return outcome::Failure(file.value() + ": " + why.message());
    return file;
}
}  // namespace

void _GRID2XLS(const ListState& s, bool withCaptions) {
    const ExportTable table = VCITAJODGRID(s, withCaptions);
    if (table.lines.rows() == 0) {
        ui::msgInfo(vocab::CPORNEMAPODATOCIZAEKSPORT);
        return;
    }
    if (const auto overlong = overlongCell(table)) {
        const std::size_t c = overlong->column;
        const std::string caption = c <= table.captions.size() ? " (" + table.captions[c - 1] + ")" : "";
        ui::msgStop(vocab::CPORPREDOLGAKELIJA + std::to_string(overlong->line) + vocab::CPORKOLONA +
                    std::to_string(c) + caption);
        return;
    }
    const std::string title = s.win().title();
    const outcome::Result<std::string> file = savedSpreadsheet(title, table);
    if (!file.ok()) {
        ui::msgStop(vocab::CPORNEMOZESOCUVATABELA + file.failure().message());
        return;
    }
    if (!desktop::open(file.value()))
        ui::msgInfo(vocab::CPORTABELAZACUVANA + file.value() + vocab::CPORNITUEDNAPROGRAMA);
}

}  // namespace listkit
