#include "platform/spreadsheet/workbook.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/desktop/files.h"
#include "platform/text/utf8.h"

// libxlsxwriter makes each part of a workbook (the sheet's rows, styles,
// relations ...) in a temporary file through lxw_tmpfile, writes it with
// stdio and packs what it reads back, never looking at a failed write: a
// full temporary folder would leave a workbook with rows missing. This
// program's own lxw_tmpfile, which the library's calls reach in its place,
// makes those files and keeps the first failure of their writes and reads
// for the workbook being written.
namespace spreadsheet::detail {

// The system's error number of the first failure among a workbook's part
// files, and the part files still open.
struct PartFailure {
    int error = 0;
    std::vector<std::FILE*> open;
    void keep(int e) {
        if (error == 0) error = e ? e : EIO;
    }
    // The library leaves a part open when packing it fails; once the workbook
    // is closed nothing of the library holds it any more.
    void closeLeftovers() {
        while (!open.empty()) std::fclose(open.back());
    }
};

namespace {

// The workbook on whose behalf the library is called just now.
thread_local std::shared_ptr<PartFailure> partsOf;

struct PartFile {
    int fd;
    std::shared_ptr<PartFailure> failure;
    std::FILE* file = nullptr;
};

::ssize_t readPart(void* cookie, char* buffer, std::size_t size) {
    auto* part = static_cast<PartFile*>(cookie);
    for (;;) {
        const ::ssize_t n = ::read(part->fd, buffer, size);
        if (n >= 0 || errno != EINTR) {
            if (n < 0) part->failure->keep(errno);
            return n;
        }
    }
}

// Every byte, or a failure kept (stdio then gives up on the rest).
::ssize_t writePart(void* cookie, const char* bytes, std::size_t size) {
    auto* part = static_cast<PartFile*>(cookie);
    for (std::size_t done = 0; done < size;) {
        const ::ssize_t n = ::write(part->fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            part->failure->keep(n < 0 ? errno : EIO);
            return 0;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<::ssize_t>(size);
}

int seekPart(void* cookie, ::off64_t* offset, int whence) {
    auto* part = static_cast<PartFile*>(cookie);
    const ::off64_t at = ::lseek64(part->fd, *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

int closePart(void* cookie) {
    auto* part = static_cast<PartFile*>(cookie);
    std::erase(part->failure->open, part->file);
    if (::close(part->fd) != 0) part->failure->keep(errno);
    delete part;
    return 0;
}

// For the length of a library call made on behalf of one workbook.
class OnBehalfOf {
public:
    explicit OnBehalfOf(std::shared_ptr<PartFailure> failure) : before_(std::exchange(partsOf, std::move(failure))) {}
    ~OnBehalfOf() { partsOf = std::move(before_); }
    OnBehalfOf(const OnBehalfOf&) = delete;
    OnBehalfOf& operator=(const OnBehalfOf&) = delete;

private:
    std::shared_ptr<PartFailure> before_;
};

}  // namespace
}  // namespace spreadsheet::detail

// A new file in `folder` (the temporary folder when none is given), gone from
// the folder at once and from the disk when closed; null when it cannot be
// made, which the library reports itself.
extern "C" FILE* lxw_tmpfile(char* folder) {
    using namespace spreadsheet::detail;
    std::string name = (folder && *folder ? std::string(folder) : desktop::temporaryFolder()) + "/.kasavel-part-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return nullptr;
    ::unlink(name.c_str());
    auto failure = partsOf ? partsOf : std::make_shared<PartFailure>();
    auto* part = new PartFile{fd, std::move(failure)};
    FILE* file = ::fopencookie(part, "w+", {readPart, writePart, seekPart, closePart});
    if (!file) {
        closePart(part);
        return nullptr;
    }
    part->file = file;
    part->failure->open.push_back(file);
    return file;
}

namespace spreadsheet {

namespace {
bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether the text starts as the sheet format's escape of a character, "_xHHHH_".
bool looksEscaped(std::string_view t) {
    return t.size() >= 7 && t[0] == '_' && (t[1] == 'x' || t[1] == 'X') && t[6] == '_' &&
           std::all_of(t.begin() + 2, t.begin() + 6, isHexDigit);
}
}  // namespace

std::string cellText(std::string_view text) {
    // libxlsxwriter escapes control characters this way but leaves such a
    // text as it is, which a spreadsheet program would read as the escape.
    // It copies bytes beyond ASCII as they are and stops at a NUL: the sheet
    // must be well-formed and the cell whole.
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) >= 0x80) {
            const utf8::Kept kept = utf8::wellFormedChar(text, at);
            out += kept.bytes;
            at += kept.length;
            continue;
        }
        if (looksEscaped(text.substr(at))) out += "_x005F";
        if (text[at] != '\0') out += text[at];
        ++at;
    }
    return out;
}

bool fitsCell(std::string_view text) {
    // Escaping at most doubles the bytes, and no character counts more than its bytes.
    if (text.size() <= cellLimit / 2) return true;
    std::size_t units = 0;
    for (std::string_view c : utf8::chars(cellText(text))) units += c.size() == 4 ? 2u : 1u;
    return units <= cellLimit;
}

Workbook::Workbook(std::string path, desktop::Readers readers)
    : file_(std::move(path), readers), parts_(std::make_shared<detail::PartFailure>()) {
    if (file_.failure().failed()) {
        failure_ = file_.failure();
        return;
    }
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    errno = 0;
    // The sheet's rows go into a part file from here on.
    const detail::OnBehalfOf parts(parts_);
    book_ = workbook_new_opt(file_.temporary().c_str(), &options);
    if (book_) sheet_ = workbook_add_worksheet(book_, nullptr);
    if (!sheet_) failure_ = outcome::Failure(errno ? std::strerror(errno) : lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
}

Workbook::~Workbook() {
    // Closing writes the file; a workbook never saved leaves none behind (file_ removes it).
    const detail::OnBehalfOf parts(parts_);
    if (book_) workbook_close(book_);
    parts_->closeLeftovers();
}

void Workbook::check(int error) {
    if (error != LXW_NO_ERROR && !failure_.failed()) failure_ = outcome::Failure(lxw_strerror(static_cast<lxw_error>(error)));
}

int Workbook::style(const Style& s) {
    if (failure_.failed()) return 0;
    lxw_format* f = workbook_add_format(book_);
    format_set_font_name(f, s.font.c_str());
    format_set_font_size(f, s.points);
    if (s.bold) format_set_bold(f);
    if (!s.numberFormat.empty()) format_set_num_format(f, s.numberFormat.c_str());
    if (s.fill) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, *s.fill);
    }
    if (s.bottomBorder) format_set_bottom(f, LXW_BORDER_THIN);
    styles_.push_back(f);
    return static_cast<int>(styles_.size() - 1);
}

void Workbook::columns(int first, int last, double width, int style) {
    if (failure_.failed()) return;
    check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(first - 1), static_cast<lxw_col_t>(last - 1), width,
                               styles_.at(static_cast<std::size_t>(style))));
}

void Workbook::rowStyle(int row, int style) {
    if (failure_.failed()) return;
    check(worksheet_set_row(sheet_, static_cast<lxw_row_t>(row - 1), LXW_DEF_ROW_HEIGHT,
                            styles_.at(static_cast<std::size_t>(style))));
}

void Workbook::freeze(int rows, int columns) {
    if (!failure_.failed())
        worksheet_freeze_panes(sheet_, static_cast<lxw_row_t>(rows), static_cast<lxw_col_t>(columns));
}

void Workbook::text(int row, int column, std::string_view value, int style) {
    if (failure_.failed()) return;
    if (!fitsCell(value)) return check(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED);
    const std::string escaped = cellText(value);
    check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                 escaped.c_str(), styles_.at(static_cast<std::size_t>(style))));
}

outcome::Failure Workbook::save() {
    // A workbook that never opened, or is saved again, says how it went the first time.
    if (!book_) return failure_;
    errno = 0;
    lxw_error closed = LXW_NO_ERROR;
    {
        const detail::OnBehalfOf parts(parts_);
        closed = workbook_close(book_);
    }
    // libxlsxwriter says what it was doing; the system's reason, where it left one, says why.
    const int error = errno;
    parts_->closeLeftovers();
    book_ = nullptr;
    // A part not written whole was packed as far as it went: the workbook lacks it.
    if (parts_->error != 0) failure_ = outcome::Failure(std::strerror(parts_->error));
    else if (closed != LXW_NO_ERROR) failure_ = outcome::Failure(error ? std::strerror(error) : lxw_strerror(closed));
    else if (!failure_.failed()) failure_ = file_.place();
    return failure_;
}

}  // namespace spreadsheet
