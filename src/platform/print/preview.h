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
// Pictures named page-001.png, page-002.png, ... in the folder.
[[nodiscard]] outcome::Failure savePictures(const Document& document, const std::string& folder);
// The names of those pictures that already stand in the folder.
std::vector<std::string> existingPictures(const Document& document, const std::string& folder);

}  // namespace print
