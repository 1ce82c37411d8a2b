/*
 * Draws print pages into a libharu document through Writer, which owns the Document and one
 * FontCodes for each embedded font file. page() strokes the lines and then writes every text
 * inside one text object, turning millimetres from the top-left into points from the bottom-left.
 * TextPages and textPages catch Error and return it as a Failure; TextPages keeps the first one
 * and skips all work after it.
 */
#include "platform/pdf/text_pages.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/pdf/document.h"
#include "platform/pdf/error.h"
#include "platform/pdf/font_codes.h"

namespace pdf {

namespace {

// The TrueType file that stands in for a font family.
std::string fontFile(const std::string& family, bool bold) {
    // These paths are fixed. An unknown family gets Liberation Sans, and Verdana's regular file
    // has no "-Regular" suffix.
    const std::string liberation = "/usr/share/fonts/truetype/liberation2/Liberation";
    const std::string style = bold ? "-Bold.ttf" : "-Regular.ttf";
    if (family == "Times New Roman" || family == "Times") return liberation + "Serif" + style;
    if (family == "Courier New" || family == "Courier") return liberation + "Mono" + style;
    if (family == "Verdana")
        return std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans") + (bold ? "-Bold.ttf" : ".ttf");
    return liberation + "Sans" + style;
}

}  // namespace

class TextPages::Writer {
public:
    Writer() {
        // This check stops a document HPDF_New could not make before any call uses its null
        // handle. The second check catches a failed UTF-8 set-up.
        doc_.check();  // a document libharu could not start
        HPDF_UseUTFEncodings(doc_.get());
        HPDF_SetCurrentEncoder(doc_.get(), "UTF-8");
        doc_.check();
    }

    void page(const print::Page& p, double widthMm, double heightMm, TextRow rows) {
        HPDF_Page page = HPDF_AddPage(doc_.get());
        check();
        // PDF measures up from the bottom, so each row is subtracted from the page height. On 297
        // mm paper, a row of 10 mm lies at 841.9 - 28.3 = 813.5 points.
        const double height = heightMm * pointsPerMm;
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(widthMm * pointsPerMm));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(height));
        for (const print::Line& l : p.lines) {
            HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(l.pen * pointsPerMm));
            HPDF_Page_MoveTo(page, pt(l.col1), static_cast<HPDF_REAL>(height - l.row1 * pointsPerMm));
            HPDF_Page_LineTo(page, pt(l.col2), static_cast<HPDF_REAL>(height - l.row2 * pointsPerMm));
            HPDF_Page_Stroke(page);
        }
        // One text object per page, the font set only when it changes: the
        // page's content stays small however many texts it has.
        HPDF_Page_BeginText(page);
        // Font indices belong to the page, so the current font starts unset on each page and the
        // first text always sets one.
        std::optional<std::uint16_t> current;
        FontCodes* f = nullptr;
        double size = 0;
        for (const print::Text& t : p.texts) {
            if (t.size == 0) continue;
            if (current != t.font) {
                current = t.font;
                f = font(p.fontOf(t));
                size = p.fontOf(t).size;
                HPDF_Page_SetFontAndSize(page, f->font(), static_cast<HPDF_REAL>(size));
            }
            const char* codes = f->codes(p.textOf(t));
            double col = t.col * pointsPerMm;
            if (t.align != print::Align::Left) {
                // The correction is in thousandths of the size. A centred text at 100 mm (283.5
                // pt) that is 50 pt wide starts at 258.5 pt.
                const double width = HPDF_Page_TextWidth(page, codes) + f->widthCorrection() * size / 1000;
                col -= t.align == print::Align::Centre ? width / 2 : width;
            }
            double baseline = height - t.row * pointsPerMm;
            // An ascent of 900 at 10 points puts the baseline 9 points below the row.
            if (rows == TextRow::Top) baseline -= HPDF_Font_GetAscent(f->font()) * size / 1000;
            HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(col), static_cast<HPDF_REAL>(baseline), codes);
        }
        HPDF_Page_EndText(page);
        check();
    }

    std::string bytes() {
        // Every font's codes are finished before the document is saved.
        finishFonts();
        return doc_.bytes();
    }
    bool save(const std::function<bool(std::string_view bytes)>& out) {
        finishFonts();
        return doc_.save(out);
    }

private:
    static HPDF_REAL pt(double mm) { return static_cast<HPDF_REAL>(mm * pointsPerMm); }

    void check() const { doc_.check(); }

    void finishFonts() {
        for (auto& [file, codes] : fonts_) codes.finish();
        check();
    }

    // Each font file is embedded once, whatever the number of its texts.
    FontCodes* font(const print::Font& f) {
        // Fonts are keyed by file, so families that share a file share one embedded font.
        const std::string file = fontFile(f.family, f.bold);
        auto found = fonts_.find(file);
        if (found != fonts_.end()) return &found->second;
        const char* name = HPDF_LoadTTFontFromFile(doc_.get(), file.c_str(), HPDF_TRUE);
        HPDF_Font loaded = name ? HPDF_GetFont(doc_.get(), name, "UTF-8") : nullptr;
        check();
        if (!loaded) throw Error("libharu cannot load the font " + file);
        // std::map never moves its nodes, so the returned pointer stays valid while more fonts are
        // added.
        return &fonts_.emplace(file, FontCodes(loaded, file)).first->second;
    }

    Document doc_;
    std::map<std::string, FontCodes> fonts_;
};

// The edge of this folder: what libharu refused, thrown inside, is returned from here.
TextPages::TextPages(double widthMm, double heightMm, TextRow rows) : width_(widthMm), height_(heightMm), rows_(rows) {
    try {
        // When Writer throws, writer_ stays null and failure_ is set, so add and save return
        // before they touch it.
        writer_ = std::make_unique<Writer>();
    } catch (const Error& e) {
        failure_ = outcome::Failure(e.what());
    }
}
TextPages::~TextPages() = default;

void TextPages::add(const print::Page& page) {
    if (failure_.failed()) return;
    try {
        writer_->page(page, width_, height_, rows_);
    } catch (const Error& e) {
        failure_ = outcome::Failure(e.what());
    }
}

outcome::Failure TextPages::save(const std::function<bool(std::string_view bytes)>& out) {
    if (failure_.failed()) return failure_;
    try {
        // A refusal by out is returned as a told failure and is not kept, because out's owner
        // holds the reason.
        if (!writer_->save(out)) return outcome::Failure::told();
    } catch (const Error& e) {
        failure_ = outcome::Failure(e.what());
    }
    return failure_;
}

double builtInTextWidth(const std::string& text, double size, const std::string& fontName) {
    Document doc;
    if (!doc.get()) return 0;
    HPDF_Page page = HPDF_AddPage(doc.get());
    HPDF_Page_SetWidth(page, 576);
    HPDF_Page_SetHeight(page, 792);
    HPDF_Font font = HPDF_GetFont(doc.get(), fontName.c_str(), nullptr);
    // A missing page or an unknown font gives 0. Otherwise the width in points is divided back
    // into millimetres.
    if (!page || !font) return 0;
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(size));
    return HPDF_Page_TextWidth(page, text.c_str()) / pointsPerMm;
}

outcome::Result<std::string> textPages(const print::Document& document, double widthMm, double heightMm,
                                       TextRow rows) {
    try {
        TextPages::Writer writer;
        // Each page is drawn before the next is asked for, as a document that makes its pages on
        // request needs.
        for (std::size_t i = 0; i < document.pageCount(); ++i) writer.page(document.page(i), widthMm, heightMm, rows);
        return writer.bytes();
    } catch (const Error& e) {
        return outcome::Failure(e.what());
    }
}

}  // namespace pdf
