// The document's pages as a PDF file, as pictures, and on the printer.
#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <charconv>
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
const char* const earlierKept = "Ниту една слика не е заменета: во фолдерот е претходниот сет слики, каков што беше.";
const char* const noneKept = "Ниту една слика не е сочувана: новите слики се отстранети и фолдерот е каков што беше.";
const char* const mixedSet = "Претходниот сет слики не може да се врати. Нови страници: ";
const char* const earlierPages = "Страници од претходниот сет: ";
const char* const earlierLeft =
    "Новите слики се сместени, но овие страници од претходниот, подолг сет не можат да се избришат:";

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

// The page number of a picture's name, or 0 for any other name.
std::size_t pageOf(const std::string& name) {
    if (!name.starts_with("page-") || !name.ends_with(".png")) return 0;
    std::size_t page = 0;
    const char* const digits = name.data() + 5;
    const char* const end = name.data() + name.size() - 4;
    const auto [stop, parsed] = std::from_chars(digits, end, page);
    return parsed == std::errc() && stop == end && page > 0 && pictureName(page) == name ? page : 0;
}

bool byPage(const std::string& a, const std::string& b) { return pageOf(a) < pageOf(b); }

// A set of pictures that did not go in place: the rename's failure, and what
// the folder holds now.
outcome::Failure notPlaced(const desktop::PlacedSet& placed, const EarlierPictures& earlier) {
    const std::vector<std::string>& beyond = earlier.removed;
    if (placed.restored)
        return outcome::Failure(placed.failure.message() + "\r\n" +
                                (earlier.replaced.empty() && beyond.empty() ? noneKept : earlierKept));
    std::string fresh, old;
    const auto add = [](std::string& list, const std::string& name) { list += (list.empty() ? "" : ", ") + name; };
    for (std::size_t i = 0; i < placed.targets.size(); ++i) {
        if (placed.targets[i] == desktop::AtTarget::newFile) add(fresh, pictureName(i + 1));
        if (placed.targets[i] == desktop::AtTarget::earlierFile) add(old, pictureName(i + 1));
    }
    for (const std::string& name : beyond) add(old, name);
    return outcome::Failure(placed.failure.message() + "\r\n" + mixedSet + (fresh.empty() ? "-" : fresh) +
                            "\r\n" + earlierPages + (old.empty() ? "-" : old));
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

outcome::Result<EarlierPictures> earlierPictures(const Document& document, const std::string& folder) {
    EarlierPictures earlier;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t page = pageOf(name);
        std::error_code ignored;
        if (page == 0 || it->symlink_status(ignored).type() != std::filesystem::file_type::regular) continue;
        (page <= document.pageCount() ? earlier.replaced : earlier.removed).push_back(name);
    }
    if (ec) {
        std::error_code ignored;
        return desktop::namingFile(std::filesystem::absolute(folder, ignored).string(), outcome::Failure(ec.message()));
    }
    std::sort(earlier.replaced.begin(), earlier.replaced.end(), byPage);
    std::sort(earlier.removed.begin(), earlier.removed.end(), byPage);
    return earlier;
}

outcome::Failure savePictures(const Document& document, const std::string& folder) {
    const auto paper = pageArea(document.setup);
    if (!paper) return outcome::Failure(detail::refusedSetup);
    // Every page is written beside its name first; the pictures of an earlier
    // save are replaced only once all of them are, and put back should one
    // of them not go in place, so that new and old pages are never mixed.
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
    // The pages of an earlier, longer set beyond this one's go with it.
    const outcome::Result<EarlierPictures> earlier = earlierPictures(document, std::filesystem::absolute(folder).string());
    if (!earlier.ok()) return earlier.failure();
    std::vector<desktop::FileWriter*> set;
    for (const auto& page : pages) set.push_back(page.get());
    const desktop::PlacedSet placed = desktop::placeSet(set);
    if (!placed.placed) return notPlaced(placed, earlier.value());
    std::string left;
    for (const std::string& name : earlier.value().removed) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::absolute(folder) / name, ec);
        if (ec) left += "\r\n" + desktop::namingFile(pathOf(pageOf(name) - 1).string(), outcome::Failure(ec.message())).message();
    }
    if (!left.empty()) return outcome::Failure(std::string(earlierLeft) + left);
    if (placed.failure.failed()) return outcome::Failure(std::string(picturesUnsynced) + placed.failure.message());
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
        const auto path = ui::putFile("Печати во PDF фајл", {{"PDF", "*.pdf"}}, ui::Replacing::DialogAsks);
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
