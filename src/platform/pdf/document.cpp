/*
 * Wraps one libharu document whose error handler records its first failure in failure_, which
 * check throws as an Error. save streams the finished document out in pieces, and bytes collects
 * those pieces.
 */
#include "platform/pdf/document.h"

#include <algorithm>

namespace pdf {

void Document::onError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
    auto* first = static_cast<std::string*>(data);
    // Later errors are ignored, so the message names the first cause.
    if (first->empty()) *first = "libharu error " + std::to_string(error) + "/" + std::to_string(detail);
}

// failure_ is declared before doc_, so it already exists if HPDF_New reports an error through its
// address.
Document::Document() : doc_(HPDF_New(onError, &failure_)) {
    if (!doc_) {
        failure_ = "libharu cannot start a document";
        return;
    }
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
}

Document::~Document() {
    if (doc_) HPDF_Free(doc_);
}

void Document::check() const {
    if (!failure_.empty()) throw Error(failure_);
}

bool Document::save(const std::function<bool(std::string_view bytes)>& out) {
    // libharu's own file writing leaves its last write unchecked: the document
    // is saved into its memory instead, and every byte goes through `out`.
    if (HPDF_SaveToStream(doc_) != HPDF_OK) {
        check();
        throw Error("libharu cannot save the document");
    }
    std::string piece(std::size_t(1) << 20, '\0');
    for (HPDF_UINT32 left = HPDF_GetStreamSize(doc_); left > 0;) {
        auto size = static_cast<HPDF_UINT32>(std::min<std::size_t>(left, piece.size()));
        // size goes in as the room asked for and comes back as the count read. A count of zero
        // throws, so the loop cannot spin without progress.
        const HPDF_STATUS read = HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(piece.data()), &size);
        check();
        if (read != HPDF_OK || size == 0) throw Error("libharu cannot read the saved document");
        if (!out(std::string_view(piece.data(), size))) return false;
        left -= size;
    }
    return true;
}

std::string Document::bytes() {
    std::string out;
    save([&out](std::string_view bytes) {
        out += bytes;
        return true;
    });
    return out;
}

}  // namespace pdf
