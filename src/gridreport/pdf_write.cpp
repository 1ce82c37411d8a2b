#include "gridreport/pdf_write.h"

#include <algorithm>

#include "gridreport/settings_store.h"
#include "gridreport/texts.h"
#include "gridreport/written_message.h"
#include "platform/desktop/produced_file.h"
#include "platform/pdf/text_pages.h"

namespace gridreport {

void writePdf(Run& r, const Settings& v, std::optional<ui::WaitWindow>& wait) {
    std::fill(r.s.TOTALARR.begin(), r.s.TOTALARR.end(), 0);
    bool started = true;
    const desktop::Written written = desktop::writeProduced(r.s.CPDFFILENAME, [&](const desktop::ByteSink& out) {
        pdf::TextPages document(v.width, v.height, pdf::TextRow::Baseline);
        started = document.started();
        if (!started) return document.failure();
        reportPages(r.s, v, Target::Pdf, r.measure, [&document](print::Page& page) { document.add(page); });
        return document.save(out);
    });
    wait.reset();  // before any message of the settings file or the writing
    if (!started) {
        ui::msgStop(pdfCannotStart);
        return;
    }
    saveSettingsFile(r);
    if (written.failure.failed()) {
        ui::msgStop(writtenMessage(pdfNotWritten, pdfUnsynced, r.s.CPDFFILENAME, written), r.s.msg(Msg::PrintWizard));
        // A file in place is the report written, though its name may not last.
        if (!written.placed) return;
    }
    r.written = true;
    r.win().release();
}

}  // namespace gridreport
