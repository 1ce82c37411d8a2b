#pragma once
// NAPRAVIXML: the revenue-office XML file of an export, named by the user in
// the save dialog and written whole.
#include <optional>
#include <string>
#include <vector>

#include "payments/revenue_xml.h"
#include "registers/payer_as_loaded.h"

namespace payments {

// Proposes the name in the ePDDxml folder of the data folder (made when
// missing), asks for the file in the save dialog and writes it. Returns the
// file once it is written and in place (LUSPEH); nothing, after its message,
// when the dialog was cancelled or the file could not be written.
std::optional<std::string> NAPRAVIXML(const XmlExport& header, const ui::TextTable& items);

// What of the payer the file carries: the tax number, the name (also in the
// proposed file name) and the e-mail address.
std::vector<registers::PayerField> xmlPayerFields();

}  // namespace payments
