#include "payments/xml_file.h"

#include "shell/data_file.h"
#include "shell/dates.h"

namespace payments {

std::optional<std::string> NAPRAVIXML(const XmlExport& header, const ui::TextTable& items) {
    const std::string folder = shell::dataSubfolder("ePDDxml");
    // A file in place whose name the disk may not keep has its items left unpaid all the same.
    return shell::makeDataFile(
        {.folder = folder,
         .proposedName = proposedXmlName(header.payerName, shell::storedDate(header.paymentDate)),
         .filter = {"Xml files", "*.xml"},
         .produce = [&](const desktop::ByteSink& out) {
             // A piece the file did not take: the writer holds the reason.
             return writeRevenueOfficeXml(header, items, out) ? outcome::Failure() : outcome::Failure::told();
         }});
}

std::vector<registers::PayerField> xmlPayerFields() {
    using P = registers::CurrentPayer;
    return {&P::MDANOCENBROJ, &P::MISPLAKJACINAZIV, &P::MEMAIL};
}

}  // namespace payments
