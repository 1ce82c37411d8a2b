/*
 * Saves and reads report settings in one ini section named by the report state. Each section has a
 * controlname key and twenty values stored under gridprintdata1 to gridprintdata20. Lists are
 * encoded by ATOC, numbers by XCHAR and logicals as T or F. storedSettings reads a section only
 * when its controlname matches the section name, ignoring ASCII case and blanks. Each value is
 * checked for type and range, and any value that fails is left unset, so the caller keeps its own
 * default. Failed writes become a message naming the absolute path.
 */
#include "gridreport/settings_file.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "gridreport/paper.h"
#include "gridreport/settings_encoding.h"
#include "gridreport/texts.h"
#include "gridreport/written_message.h"
#include "platform/text/numbers.h"

namespace gridreport {

using shell::Value;
using shell::ValueList;

namespace {

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // Leading spaces, tabs and line ends are removed, but only trailing spaces: "  x \r" gives "x
    // \r".
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool names(const ini::File& file, const std::string& section) {
    return lowerAscii(trimmed(file.read(section, "controlname").value_or(""))) == lowerAscii(section);
}

// key(3) is "gridprintdata3".
std::string key(int n) { return "gridprintdata" + std::to_string(n); }

}  // namespace

void saveSettings(ini::File& file, const ReportState& s, const Settings& v) {
    const std::string section = s.section();
    // Line ends become spaces so that each value stays on a single ini line.
    const auto line = [](std::string text) {
        for (char& c : text)
            if (c == '\r' || c == '\n') c = ' ';
        return text;
    };
    ValueList columns;
    for (const Column& c : s.COLUMNARR) columns.push_back(ValueList{line(c.caption), c.width, double(c.include)});
    ValueList merge;
    for (const MergeRow& m : v.mergeList) merge.push_back(ValueList{double(m.from), double(m.to), line(m.text)});
    // Value n − 1 is written under key n, so this order must match the key numbers storedSettings
    // reads: key 13 is the paper and key 20 the merge list.
    const std::string values[] = {
        ATOC(columns),
        ATOC({line(v.headers[0]), line(v.headers[1]), line(v.headers[2])}),
        line(v.footer),
        XCHAR(v.fontEntry),
        XCHAR(v.lengthyLine),
        XCHAR(v.pagination),
        v.columnLines ? "T" : "F",
        v.rowLines ? "T" : "F",
        v.centre ? "T" : "F",
        v.spread ? "T" : "F",
        XCHAR(v.orientation),
        XCHAR(v.printer),
        XCHAR(v.paper),
        XCHAR(v.width),
        XCHAR(v.height),
        XCHAR(v.top),
        XCHAR(v.right),
        XCHAR(v.left),
        XCHAR(v.bottom),
        ATOC(merge),
    };
    file.write(section, "controlname", section);
    for (int n = 1; n <= 20; ++n) file.write(section, key(n), values[n - 1]);
}

namespace {

// The number of a stored text: the whole text, blanks around it allowed, and finite.
std::optional<double> finite(const std::optional<std::string>& stored) {
    if (!stored) return std::nullopt;
    const std::string t = trimmed(*stored);
    // The whole trimmed text must be the number; any text around it gives no value.
    const std::optional<double> v = numbers::whole(t);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<double> within(std::optional<double> v, double low, double high) {
    if (!v || !(*v >= low && *v <= high)) return std::nullopt;  // NaN included
    // Rounds to two decimals: 3.14159 becomes 3.14.
    return std::round(*v * 100) / 100;  // the masks hold two decimals
}

// The integer part of a number, when it lies between low and high.
std::optional<int> entry(std::optional<double> v, int low, int high) {
    if (!v || !std::isfinite(*v)) return std::nullopt;
    // The fraction is dropped before the range check: 1.9 in the range 1 to 2 gives 1.
    const double whole = std::trunc(*v);
    if (whole < low || whole > high) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<bool> logical(const std::optional<std::string>& stored) {
    // Only the exact texts "T" and "F" count; any other text, or a missing key, gives no value.
    if (stored == "T") return true;
    if (stored == "F") return false;
    return std::nullopt;
}

std::optional<double> numberIn(const Value& v) {
    if (const auto* n = std::get_if<double>(&v)) return *n;
    return std::nullopt;
}

// One stored column {caption, width, include}; nothing when it is not one.
std::optional<Column> storedColumn(const Value& v) {
    const auto* list = std::get_if<ValueList>(&v);
    if (!list || list->size() != 3) return std::nullopt;
    const auto* caption = std::get_if<std::string>(&(*list)[0]);
    const auto width = within(numberIn((*list)[1]), 0, 9999.99);
    const auto include = entry(numberIn((*list)[2]), 1, 2);
    if (!caption || !width || !include) return std::nullopt;
    return Column{*include, *caption, *width, 0};
}

std::optional<MergeRow> storedMergeRow(const Value& v) {
    const auto* list = std::get_if<ValueList>(&v);
    if (!list || list->size() != 3) return std::nullopt;
    // From and to lie between 0 and 999, the range of the merge list's three-digit masks.
    const auto from = entry(numberIn((*list)[0]), 0, 999);
    const auto to = entry(numberIn((*list)[1]), 0, 999);
    const auto* text = std::get_if<std::string>(&(*list)[2]);
    if (!from || !to || !text) return std::nullopt;
    return MergeRow{*from, *to, *text};
}

constexpr double maxPage = 999.99, maxMargin = 99.99;

}  // namespace

std::optional<StoredSettings> storedSettings(const ini::File& file, const std::string& section, std::size_t columns,
                                             std::size_t printers) {
    if (!names(file, section)) return std::nullopt;
    const auto read = [&](int n) { return file.read(section, key(n)); };
    const auto number = [&](int n) { return finite(read(n)); };
    StoredSettings stored;
    if (const auto list = read(1)) {
        std::vector<Column> restored;
        // Reading stops at the first entry that is not a column.
        for (const Value& v : CTOA(*list))
            if (const auto c = storedColumn(v)) restored.push_back(*c);
            else break;
        // A list of another length, or one entry that is not a column, would mix columns up.
        if (restored.size() == columns && CTOA(*list).size() == columns) stored.columns = std::move(restored);
    }
    if (const auto list = read(2)) {
        const auto headers = CTOA(*list);
        // Headers are taken by position; an entry that is not text leaves that header unset.
        for (std::size_t i = 0; i < 3 && i < headers.size(); ++i)
            if (const auto* text = std::get_if<std::string>(&headers[i])) stored.headers[i] = *text;
    }
    stored.footer = read(3);
    stored.fontEntry = entry(number(4), 1, static_cast<int>(FONTSIZESSTR.size()));
    stored.lengthyLine = entry(number(5), WordWrap, Truncate);
    stored.pagination = entry(number(6), PageNoOff, PageNoBottom);
    stored.columnLines = logical(read(7));
    stored.rowLines = logical(read(8));
    stored.centre = logical(read(9));
    stored.spread = logical(read(10));
    stored.orientation = entry(number(11), Landscape, Portrait);
    // A stored printer entry counts only when it falls within the current number of printers.
    stored.printer = entry(number(12), 1, static_cast<int>(printers));
    stored.paper = entry(number(13), 1, userDefinedEntry);
    // A page side must be at least 0.01, while a margin may be 0.
    stored.width = within(number(14), 0.01, maxPage);
    stored.height = within(number(15), 0.01, maxPage);
    stored.top = within(number(16), 0, maxMargin);
    stored.right = within(number(17), 0, maxMargin);
    stored.left = within(number(18), 0, maxMargin);
    stored.bottom = within(number(19), 0, maxMargin);
    if (const auto list = read(20)) {
        std::vector<MergeRow> rows;
        // Merge rows that fail the check are skipped, and the rest are kept.
        for (const Value& v : CTOA(*list))
            if (const auto m = storedMergeRow(v)) rows.push_back(*m);
        stored.mergeList = std::move(rows);
    }
    return stored;
}

outcome::Result<std::optional<ini::File>> openSettings() { return ini::load(settingsFile, iniOpenError); }

outcome::Failure writeSettings(const ini::File& file) {
    return settingsSaveFailure(settingsFile, ini::save(file, settingsFile));
}

outcome::Failure settingsSaveFailure(const std::string& path, const desktop::Written& written) {
    // A write that did not fail gives an empty failure.
    if (!written.failure.failed()) return {};
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    // The path is shown as an absolute path, or as given when it cannot be made absolute.
    const std::string named = full.empty() ? path : full.string();
    return outcome::Failure(writtenMessage(settingsNotWritten, settingsUnsynced, named, written));
}

void removeSettings(ini::File& file, const std::string& section) {
    // A section is removed only when its controlname names it.
    if (names(file, section)) file.removeSection(section);
}

}  // namespace gridreport
