#pragma once
// The grid report speaks English whatever the language of the rest of the
// program: its window texts and messages by position, and the few texts that
// stand where they are used.
#include <string>
#include <vector>

namespace gridreport {

// The 67 texts, MSGARR[0] being text 1.
std::vector<std::string> PDFINIT_MESSAGES();

// The positions of the texts the report reads, named by what they say.
enum class Msg : int {
    PrintWizard = 3,
    ReportWriter = 4,
    Columns = 5,
    ColumnName = 6,
    WidthMm = 7,
    TotalWidth = 10,
    OutOf = 11,
    Header1 = 12,
    Header2 = 13,
    Header3 = 14,
    Footer1 = 15,
    ReportProperties = 16,
    FontSize = 17,
    LengthyLine = 18,
    WordWrap = 19,
    Truncate = 20,
    Pagination = 21,
    PaginationOff = 22,
    PaginationTop = 23,
    PaginationBottom = 24,
    GridLines = 25,
    ColumnLines = 26,
    RowLines = 27,
    PageCenter = 28,
    Vertical = 29,
    PagePrinter = 30,
    Orientation = 31,
    Landscape = 32,
    Portrait = 33,
    Printer = 34,
    PageSize = 35,
    PageWidth = 36,
    PageHeight = 37,
    MarginsMm = 38,
    TopMargin = 39,
    RightMargin = 40,
    LeftMargin = 41,
    BottomMargin = 42,
    Print = 43,
    Cancel = 44,
    Welcome = 45,
    TooManyColumns = 46,
    SelectPrinter = 47,
    PrinterUnavailable = 48,
    PageNo = 49,
    Whitespace = 54,
    Spread = 55,
    Include = 57,
    Yes = 59,
    No = 60,
    MergeHeader = 61,
    MergeFrom = 62,
    MergeTo = 63,
    MergeText = 64,
    MergeHeadError = 65,
    ResetForm = 66,
    ResetQuestion = 67,
};

inline const char* const exportTitle = "Export to PDF file";
inline const char* const pdfFilter = "Portable Document Format (*.pdf)";
inline const char* const overwriteQuestion = "Are you sure to overwrite?";
inline const char* const pdfWait = "Please wait while exporting to PDF";
inline const char* const invalidEntry = "Invalid Entry";
inline const char* const iniOpenError = "Error opening a file INI. DOS ERROR: ";
inline const char* const pdfCannotStart = "PDF document cannot be initialized.";
// A written PDF file that cannot take its name is reported, not passed over.
inline const char* const pdfNotWritten = "The PDF file cannot be written: ";
inline const char* const pdfUnsynced = "The PDF file is in place, but it is not confirmed that the disk keeps its name: ";
// A settings file that cannot be saved is reported with its path and the
// system's reason; one in place whose folder could not be synced, as such.
inline const char* const settingsNotWritten = "The settings file cannot be written: ";
inline const char* const settingsUnsynced =
    "The settings file is in place, but it is not confirmed that the disk keeps its name: ";
// Margins that leave no room between them are refused.
inline const char* const marginsLeaveNoPage = "The margins leave no room for the report on the page!";
inline const char* const mm = "mm";

}  // namespace gridreport
