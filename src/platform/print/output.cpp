// The document's pages as a PDF file, as pictures, and on the printer.
#include <QBuffer>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/desktop/files.h"
#include "platform/desktop/produced_file.h"
#include "platform/pdf/text_pages.h"
#include "platform/print/preview.h"
#include "platform/print/qt_printer.h"
#include "platform/ui/ui.h"

namespace print {

namespace {

constexpr double pictureDpi = 150;

const char* const pdfUnsynced =
    "PDF фајлот е сместен под своето име, но не е потврдено дека името ќе остане на дискот: ";
const char* const picturesUnsynced =
    "Сликите се сместени под своите имиња, но не е потврдено дека имињата ќе останат на дискот: ";

std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) return {};
    return bytes.toStdString();
}

std::string pictureName(std::size_t page) {
    char name[32];
    std::snprintf(name, sizeof name, "page-%03zu.png", page);
    return name;
}

}  // namespace

outcome::Failure savePdf(const Document& document, const std::string& path) {
    const auto paper = pageArea(document.setup);
    if (!paper) return outcome::Failure(detail::refusedSetup);
    // The pages go out as they are, texts and lines in embedded fonts, as the
    // grid report writes its PDF: a small file whose text can be searched and
    // copied. It takes the chosen name only once every byte was written.
    return savedPdf(path, desktop::writeProduced(path, [&](const desktop::ByteSink& out) {
                        pdf::TextPages pages(paper->width, paper->height, pdf::TextRow::Top);
                        for (std::size_t i = 0; i < document.pageCount(); ++i) pages.add(document.page(i));
                        return pages.save(out);
                    }));
}

outcome::Failure savedPdf(const std::string& path, const desktop::Written& written) {
    const outcome::Failure named = desktop::namingFile(path, written.failure);
    if (!written.placed || !named.toShow()) return named;
    return outcome::Failure(std::string(pdfUnsynced) + named.message());
}

std::vector<std::string> existingPictures(const Document& document, const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ignored;
    for (std::size_t i = 0; i < document.pageCount(); ++i)
        if (const std::string name = pictureName(i + 1); std::filesystem::exists(std::filesystem::path(folder) / name, ignored))
            found.push_back(name);
    return found;
}

outcome::Failure savePictures(const Document& document, const std::string& folder) {
    const auto paper = pageArea(document.setup);
    if (!paper) return outcome::Failure(detail::refusedSetup);
    // Every page is written beside its name first; the pictures of an earlier
    // save are replaced only once all of them are, so that a failure leaves
    // the earlier set whole, never new and old pages mixed.
    std::vector<std::unique_ptr<desktop::FileWriter>> pages;
    const auto pathOf = [&](std::size_t i) { return std::filesystem::absolute(folder) / pictureName(i + 1); };
    for (std::size_t i = 0; i < document.pageCount(); ++i) {
        const std::string png = encoded(detail::picture(document.page(i), *paper, pictureDpi), "PNG");
        auto& page = *pages.emplace_back(std::make_unique<desktop::FileWriter>(pathOf(i).string()));
        // A write that failed is what the close reports.
        if (page.started()) (void)page.write(png);
        if (outcome::Failure failure = page.close(); failure.failed())
            return desktop::namingFile(pathOf(i).string(), failure);
    }
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (outcome::Failure failure = pages[i]->placeable(); failure.failed())
            return desktop::namingFile(pathOf(i).string(), failure);
    // A page whose folder could not be synced is in place all the same: the
    // others follow it, so that the set stays one.
    outcome::Failure unsynced;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        outcome::Failure failure = pages[i]->commit();
        if (!failure.failed()) continue;
        if (!pages[i]->placed()) return desktop::namingFile(pathOf(i).string(), failure);
        if (!unsynced.failed()) unsynced = desktop::namingFile(pathOf(i).string(), failure);
    }
    if (unsynced.failed()) return outcome::Failure(std::string(picturesUnsynced) + unsynced.message());
    return {};
}

namespace detail {

outcome::Failure sendToPrinter(const Document& document) {
    const auto printer = configuredPrinter(document.setup);
    if (!printer) return outcome::Failure(detail::refusedSetup);
    // The built-in printer writes a PDF file, complete before it takes the chosen
    // name; until then it is a temporary file of its own beside it.
    std::string target;
    std::optional<desktop::FileByName> file;
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        const auto path = ui::putFile("Печати во PDF фајл", {{"PDF", "*.pdf"}});
        if (!path) return {};
        target = *path;
        file.emplace(target);
        if (file->failure().failed()) return desktop::namingFile(target, file->failure());
        printer->setOutputFileName(QString::fromStdString(file->temporary()));
    }
    QPainter painter;
    if (!painter.begin(printer.get())) return outcome::Failure(detail::refusedSetup);
    const double dotsPerMm = printer->resolution() / 25.4;
    for (std::size_t i = 0; i < document.pageCount(); ++i) {
        if (i > 0) printer->newPage();
        paintPage(painter, document.page(i), dotsPerMm);
    }
    const bool done = painter.end();
    if (!file) return done ? outcome::Failure() : outcome::Failure("Печатењето не успеа.");
    if (!done) return desktop::namingFile(target, outcome::Failure("Фајлот не може да се запише."));
    return desktop::namingFile(target, file->place());
}

}  // namespace detail

}  // namespace print
