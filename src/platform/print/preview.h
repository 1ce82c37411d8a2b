#pragma once
// The print preview and what it does with a document's pages. Plain C++
// interface; every report reaches the printer through the preview.
#include <string>
#include <vector>

#include "platform/desktop/files.h"
#include "platform/failure/failure.h"
#include "platform/print/document.h"

namespace print {

// Shows the document in the modal window `frmPrintPreview` and returns when it
// is closed. Its buttons: `btnPrint` (the pages on the set-up's printer),
// `btnSavePdf` (save dialog, then a PDF of the pages' texts and lines),
// `btnSavePictures` (folder dialog, then one PNG picture per page) and
// `btnClose`. A printer that refuses the set-up is reported; nothing is shown.
void preview(const Document& document);

// What the preview's save buttons write. Each fails with the system's reason
// naming the file, leaving no partial file.
[[nodiscard]] outcome::Failure savePdf(const Document& document, const std::string& path);
// What a PDF save came to, as the user is told it: the failure naming the
// file, or, for a file in place whose folder could not be synced, that.
[[nodiscard]] outcome::Failure savedPdf(const std::string& path, const desktop::Written& written);
// Pictures named page-001.png, page-002.png, ... in the folder, put in place
// as one set: the pictures of an earlier save that it replaces are put back
// should one page not go in place (or the failure says which pages are new and
// which old), and those beyond its last page go once it is in place.
[[nodiscard]] outcome::Failure savePictures(const Document& document, const std::string& folder);
// The pictures of an earlier save in the folder, in page order: those the
// document's pages replace, and those beyond its last page, which go.
struct EarlierPictures {
    std::vector<std::string> replaced, removed;
};
// The folder's failure to be read, naming it, when it cannot say.
outcome::Result<EarlierPictures> earlierPictures(const Document& document, const std::string& folder);

}  // namespace print
