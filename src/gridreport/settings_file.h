#pragma once
// The saved report settings in "reports.cfg": one section per window and grid
// (WINDOWNAME_GRIDNAME) with the keys controlname and gridprintdata1 to
// gridprintdata20, values in the report's own text encoding of values and
// lists (settings_encoding.h); the file read and written. Plain C++ over the
// INI file.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gridreport/settings.h"
#include "platform/ini/ini_file.h"

namespace gridreport {

// The file in the current folder, where the save dialogs leave the folder
// the user last saved into.
inline constexpr const char* settingsFile = "reports.cfg";

// The settings file: nothing when it does not exist; the system's error
// number when it cannot be read (a file that exists has to be readable).
outcome::Result<std::optional<ini::File>> openSettings();
// Saves the settings file; what the user is told when it cannot be saved.
outcome::Failure writeSettings(const ini::File& file);

// What a section restores: each value only when its key is there and it is
// usable by its control (a finite number in the control's range and mask, a
// known entry of its list); a value left out keeps the control's start value.
struct StoredSettings {
    std::optional<std::vector<Column>> columns;  // caption, width, include; one per grid column
    std::array<std::optional<std::string>, 3> headers;
    std::optional<std::string> footer;
    std::optional<int> fontEntry, lengthyLine, pagination;
    std::optional<bool> columnLines, rowLines, centre, spread;
    std::optional<int> orientation, printer, paper;
    std::optional<double> width, height;
    std::optional<double> top, right, left, bottom;
    std::optional<std::vector<MergeRow>> mergeList;
};

// Writes the section of the report with the window's values. Texts are kept
// to one line: a line break would start a line of its own in the file.
void saveSettings(ini::File& file, const ReportState& s, const Settings& v);
// The section of the report when its controlname names it; nothing otherwise.
// `columns` and `printers` are the report's numbers of columns and printers.
std::optional<StoredSettings> storedSettings(const ini::File& file, const std::string& section, std::size_t columns,
                                             std::size_t printers);
// What the user is told of a save of the settings file at `path`: nothing
// when it was saved; else the file's full path and the system's reason, and
// for a file in place whose folder could not be synced, that it is in place.
outcome::Failure settingsSaveFailure(const std::string& path, const desktop::Written& written);
// RESETPDFGRIDFORM's file step: removes the section when its controlname names it.
void removeSettings(ini::File& file, const std::string& section);

}  // namespace gridreport
