/*
 * Carries values between the settings window's controls and the run: it reads every setting and
 * the merge list into a Settings value, and fills or updates the merge and column lists from the
 * report state. Controls are found by name through Run::ctl on each call, so these names must
 * match the window's, including the capitalised "Header3" and "Footer1". List lines and selections
 * count from 1.
 */
#include "gridreport/report_run.h"

#include <cstdlib>

#include "gridreport/texts.h"

namespace gridreport {

std::vector<MergeRow> mergeRows(const Run& r) {
    std::vector<MergeRow> rows;
    const ui::TextTable& t = r.ctl("merge").rows();
    for (std::size_t i = 0; i < t.rows(); ++i)
        rows.push_back({std::atoi(t.at(i, 0).c_str()), std::atoi(t.at(i, 1).c_str()), t.at(i, 2)});
    return rows;
}

void showMergeRows(const Run& r, const std::vector<MergeRow>& rows) {
    ui::TextTable t(3);
    for (const MergeRow& m : rows) t.appendRow({std::to_string(m.from), std::to_string(m.to), m.text});
    r.ctl("merge").rows(std::move(t)).selection(rows.empty() ? std::vector<int>{} : std::vector<int>{1});
}

void showColumns(const Run& r) {
    ui::TextTable t(3);
    for (const Column& c : r.s.COLUMNARR)
        t.appendRow({c.caption, mm2(c.width), r.s.msg(c.included() ? Msg::Yes : Msg::No)});
    r.ctl("columns").rows(std::move(t)).selection(r.s.COLUMNARR.empty() ? std::vector<int>{} : std::vector<int>{1});
}

void refreshColumns(const Run& r) {
    const ui::Ctl list = r.ctl("columns");
    for (std::size_t i = 0; i < r.s.COLUMNARR.size(); ++i) {
        const Column& c = r.s.COLUMNARR[i];
        // Column i of COLUMNARR is list line i + 1; only cells 2 and 3 are rewritten, so the list
        // must already have one line per column.
        const int line = static_cast<int>(i) + 1;
        list.cell(line, 2, mm2(c.width)).cell(line, 3, r.s.msg(c.included() ? Msg::Yes : Msg::No));
    }
}

Settings readSettings(const Run& r) {
    Settings v;
    v.headers = {r.ctl("header1").text(), r.ctl("header2").text(), r.ctl("Header3").text()};
    v.footer = r.ctl("Footer1").text();
    v.fontEntry = r.ctl("selectfontsize").value();
    v.lengthyLine = r.ctl("wordwrap").value();
    v.pagination = r.ctl("pageno").value();
    // Check boxes count as set only for the value 1, while list boxes such as the font size keep
    // their raw entry number.
    v.columnLines = r.ctl("collines").value() == 1;
    v.rowLines = r.ctl("rowlines").value() == 1;
    v.centre = r.ctl("vertical").value() == 1;
    v.spread = r.ctl("spread").value() == 1;
    v.orientation = r.ctl("paperorientation").value();
    v.printer = r.ctl("printers").value();
    v.paper = r.ctl("pagesizes").value();
    v.width = r.ctl("width").number();
    v.height = r.ctl("height").number();
    v.top = r.ctl("top").number();
    v.right = r.ctl("right").number();
    v.left = r.ctl("left").number();
    v.bottom = r.ctl("bottom").number();
    v.mergeList = mergeRows(r);
    return v;
}

}  // namespace gridreport
