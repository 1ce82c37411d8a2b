#pragma once
// PDF documents of texts and lines: the pages of a print document drawn as
// vector text in embedded TrueType fonts (Cyrillic included) and straight
// lines. Plain C++ over libharu; the caller decides where the bytes go.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/failure/failure.h"
#include "platform/print/document.h"

namespace pdf {

// What a text's row is: its top (as the print layer draws it) or its baseline.
enum class TextRow { Top, Baseline };

// The bytes of a PDF document with one page of `widthMm` x `heightMm` per page
// of the document, streams compressed. Fonts: "Arial" and "Helvetica" are set
// in Liberation Sans, "Times New Roman" and "Times" in Liberation Serif,
// "Courier New" and "Courier" in Liberation Mono, "Verdana" in DejaVu Sans,
// any other family in Liberation Sans. Fails with libharu's reason when it
// refuses the document or a font.
outcome::Result<std::string> textPages(const print::Document& document, double widthMm, double heightMm,
                                       TextRow rows);

// The same document built a page at a time: a page added is drawn into the
// document at once and need not be kept. The first failure of libharu is kept
// (the pages after it are not drawn) and is what save returns.
class TextPages {
public:
    TextPages(double widthMm, double heightMm, TextRow rows);
    ~TextPages();
    TextPages(const TextPages&) = delete;
    TextPages& operator=(const TextPages&) = delete;

    // Whether libharu could start the document at all (failure() says why not).
    bool started() const { return writer_ != nullptr; }
    const outcome::Failure& failure() const { return failure_; }
    void add(const print::Page& page);
    // Hands the document's bytes to `out` a piece at a time. Fails with
    // libharu's reason, or, when `out` stopped taking them, with nothing to
    // tell: whoever gave `out` holds the reason (desktop/produced_file.h).
    outcome::Failure save(const std::function<bool(std::string_view bytes)>& out);

    class Writer;

private:
    std::unique_ptr<Writer> writer_;
    outcome::Failure failure_;
    double width_, height_;
    TextRow rows_;
};

// The width in mm of a text as libharu sets it in one of its own fonts
// ("Helvetica", "Times-Roman", ...) in its default encoding; 0 when libharu
// knows no font of that name (or cannot start a document).
double builtInTextWidth(const std::string& text, double size, const std::string& fontName);

}  // namespace pdf
