// The recipient register: natural persons and legal entities paid by orders
// and payment items. Values are stored as typed, blanks included.
#include "registers/primaci.h"

#include "listkit/record_list.h"
#include "platform/ui/ui.h"
#include "registers/account_grid.h"
#include "registers/edit_window.h"
#include "registers/isplakjaci_sql.h"
#include "registers/primaci_sql.h"
#include "registers/tab_fields.h"
#include "shell/app_state.h"
#include "shell/column_width.h"
#include "shell/layouts.h"
#include "shell/refusal.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace registers {

namespace {

// The names by which the ui calls find these windows; EDIT and TAB are used both when the edit
// window is built and when it is read back at save.
const std::string LIST = "frmPrimaci";
const std::string GRID = "grdPrimaci";
const std::string EDIT = "frmPrimaciChange";
const std::string TAB = "tabPrimaci";

// The edit window's state, from its opening to its closing.
struct RecipientEdit {
    // Filled by beginEdit: MID is the edited recipient's ID, empty for a new one, and LINENO is
    // its line in the list.
    EditState edit;
    // The municipality combo's rows; idAt turns the combo's selected position back into the
    // municipality ID that the save writes.
    Lookup municipalities;
};

// The giro-account page, page 2 of the tab, is built here once for addAccountPage and again at
// save for gridAccounts, so both address the same grid on the same window and tab.
AccountPage accountPage() {
    return {.window = EDIT,
            .tab = TAB,
            .page = 2,
            .name = "Primaci",
            .tooltip = vocab::CTOOLTIPZIROPRIMAC,
            .keepBlanks = true,
            .tables = recipientAccounts()};
}

std::string typed(const std::string& control) { return ui::Ctl(EDIT, control).text(); }

// The working values of an existing recipient, from its list line.
Recipient listedRecipient(const ui::Ctl& grid, int line) {
    // Columns are the 1-based positions of recipientList's SELECT: 1 is the ID, 7 is the
    // municipality code (shown but not read) and 12 is the hidden OpstiniID. Column 11 holds the
    // tick that showRecipientTicks put there, so it is turned back into a flag and then into "1"
    // or "0".
    const auto value = [&](int column) { return grid.cell(line, column); };
    return {.ime = value(2),
            .prezime = value(3),
            .adresa = value(4),
            .adresaBroj = value(5),
            .mesto = value(6),
            .opstiniId = value(12),
            .maticenBroj = value(8),
            .embg = value(9),
            .email = value(10),
            .ddvObvrznik = shell::CHKCHTOBOOL(value(11)) ? "1" : "0"};
}

// Reads the boxes as they stand. The municipality comes from the combo's position through idAt,
// and the VAT flag is the check box's value written as a decimal string.
Recipient typedRecipient(const RecipientEdit& state) {
    return {.ime = typed("txtPrimaciIme"),
            .prezime = typed("txtPrimaciPrezime"),
            .adresa = typed("txtPrimaciAdresaUlica"),
            .adresaBroj = typed("txtPrimaciAdresaBroj"),
            .mesto = typed("txtPrimaciSediste"),
            .opstiniId = state.municipalities.idAt(ui::Ctl(EDIT, "cbPrimaciOpstini").value()),
            .maticenBroj = typed("txtPrimaciMaticenBroj"),
            .embg = typed("txtPrimaciDanocenBroj"),
            .email = typed("txtPrimaciEMail"),
            .ddvObvrznik = std::to_string(ui::Ctl(EDIT, "cbPrimaciDDVObvrznik").value())};
}

// The window closes and the list reloads also after a failed save, once its
// message has been shown.
void PRIMACISAVE(const std::shared_ptr<listkit::ListState>& list, const RecipientEdit& state) {
    const Recipient recipient = typedRecipient(state);
    // The checks run before anything is written; when refused stops the save, the window stays
    // open so the named box can be corrected.
    if (shell::refused(EDIT, recipientRefusal(shell::app().DB, recipient, state.edit.MID))) return;
    // recipientSave carries both the INSERT and the UPDATE, and MID goes along with them. The
    // accounts are read from the grid on the same page that addControls built.
    shell::showFailure(saveWithAccounts(shell::app().DB, recipientAccounts(), recipientSave(recipient, state.edit.MID),
                                       state.edit.MID, gridAccounts(accountPage())));
    // The edit window is released before the reload, so the list reloads with the edit window
    // already gone.
    ui::Win(EDIT).release();
    listkit::reload(list);
}

void addControls(const RecipientEdit& state, const Recipient& v, ui::TextTable accounts) {
    using namespace vocab;
    // A box takes no more characters than the column it is stored in.
    const std::string table = recipientCreateStatements().at(1);  // after the municipalities
    // Builds txtPrimaci<name> and limits it to the width of `column`, or of `name` when no column
    // is given. For example, text("AdresaUlica", "Adresa") makes txtPrimaciAdresaUlica sized by
    // Adresa NVARCHAR(50), while text("Ime") uses Ime NVARCHAR(50).
    const auto text = [&table](const std::string& name, std::string_view column = "") {
        return ui::addTextBox(EDIT, "txtPrimaci" + name)
            .maxLength(shell::columnWidth(table, column.empty() ? std::string_view(name) : column));
    };
    ui::addTab(EDIT, TAB, {CVALUETABOPSTIPODATOCI, CVALUETABZIROSMETKI}).at(20, 20, 700, 380);
    const TabPage general{.window = EDIT, .tab = TAB, .page = 1, .starCol = 260, .fieldCol = 280};
    // Required marks the two boxes that recipientRefusal refuses when blank, Ime and Sediste;
    // NaturalPersons marks the surname and the tax number.
    const Star required = Star::Required, persons = Star::NaturalPersons, none = Star::None;
    placeField(general, "lblPrimaciIme", CVALUELBLIME, required, 50, text("Ime"), 250, CTOOLTIPIME, 220).text(v.ime);
    placeField(general, "lblPrimaciPrezime", CVALUELBLPREZIME, persons, 80, text("Prezime"), 250, CTOOLTIPPREZIME, 170)
        .text(v.prezime);
    placeField(general, "lblPrimaciAdresaUlica", CVALUELBLADRESAULICA, none, 110, text("AdresaUlica", "Adresa"), 250,
               CTOOLTIPADRESAULICA, 220)
        .text(v.adresa);
    placeField(general, "lblPrimaciAdresaBroj", CVALUELBLADRESABROJ, none, 140, text("AdresaBroj"), 70,
               CTOOLTIPADRESABROJ, 220)
        .text(v.adresaBroj);
    placeField(general, "lblPrimaciSediste", CVALUELBLSEDISTE, required, 170, text("Sediste", "Mesto"), 250, CTOOLTIPSEDISTE,
               220)
        .text(v.mesto);
    placeField(general, "lblPrimaciOpstiniID", CVALUELBLOPSTINA, none, 200, ui::addComboBox(EDIT, "cbPrimaciOpstini"),
               250, CTOOLTIPOPSTINA, 220)
        .items(state.municipalities.items, state.municipalities.initial);
    placeField(general, "lblPrimaciMaticenBroj", CVALUELBLEBMS, none, 230, text("MaticenBroj"), 130, CTOOLTIPEBMS, 240)
        .text(v.maticenBroj);
    // The tax-number box is masked to thirteen digits, the width of EMBG CHAR(13), and so it does
    // not go through the text helper's maxLength.
    placeField(general, "lblPrimaciDanocenBroj", CVALUELBLDANOCENBROJ, persons, 260,
               ui::addMaskedBox(EDIT, "txtPrimaciDanocenBroj", "9999999999999"), 150, CTOOLTIPEDB, 220)
        .text(v.embg);
    // A separate label below the tax-number row, placed directly on page 1 and not through
    // placeField.
    ui::addLabel(EDIT, "lblPrimaciDanocenBroj1").at(30, 275, 220, 20).text(CVALUELBLOBAVEZNOZAFL).onPage(TAB, 1);
    placeField(general, "lblPrimaciEMail", CVALUELBLEMAIL, none, 300, text("EMail"), 250, CTOOLTIPEMAIL, 220)
        .text(v.email);
    // Checked only when the flag is exactly "1"; at save, typedRecipient writes the box's value
    // back.
    ui::addCheckBox(EDIT, "cbPrimaciDDVObvrznik")
        .at(280, 330, 300, 20)
        .text(CCAPTIONDDVOBVRZNIK)
        .tooltip(CTOOLTIPDDVOBVRZNIK)
        .value(v.ddvObvrznik == "1")
        .onPage(TAB, 1);

    // The stored account rows are moved into the second page's grid, which the save later reads
    // through gridAccounts.
    addAccountPage(accountPage(), std::move(accounts));
}

}  // namespace

void PRIMACI() {
    // The twelve widths and twelve justifications follow recipientList's twelve columns; the
    // widths of 0 hide the first column (ID) and the last (OpstiniID). The create statements also
    // make Opstini, which the list's join reads.
    listkit::openRecordList({.window = LIST,
                             .grid = GRID,
                             .title = vocab::CTITPRIMACI,
                             .width = 1000,
                             .height = 600,
                             .captions = layouts::AHEADERSPRIMACI,
                             .widths = {0, 200, 150, 180, 60, 130, 130, 70, 140, 200, 40, 0},
                             .justify = std::vector<int>(12, 0),
                             .createStatements = recipientCreateStatements(),
                             .change = PrimaciChange,
                             .remove = PrimaciDelete,
                             .query = recipientList,
                             .shape = showRecipientTicks});
}

void PrimaciChange(const std::shared_ptr<listkit::ListState>& list, bool isNew) {
    // When beginEdit gives no edit state, nothing opens.
    auto edit = beginEdit(*list, isNew);
    if (!edit) return;
    // Shared so that the save callback, which copies the pointer, keeps the state after this
    // function returns.
    auto state = std::make_shared<RecipientEdit>();
    state->edit = *edit;
    const ui::Ctl grid = list->gridCtl();
    // A new recipient starts with municipality ID "0" and VAT flag "0"; for an existing one these
    // values are replaced from its list line.
    Recipient working{.opstiniId = "0", .ddvObvrznik = "0"};
    if (!isNew) working = listedRecipient(grid, state->edit.LINENO);
    // Loads the municipality rows with the recipient's ID as the initial choice; a failed lookup
    // leaves before any window opens.
    auto municipalities = lookup(MUNICIPALITYROWS, vocab::CPORPRAZNAOPSTINI, working.opstiniId, isNew);
    if (!municipalities) return;
    state->municipalities = std::move(*municipalities);
    // Loads the recipient's stored giro accounts; a failed read also leaves before the window
    // opens.
    auto accounts = storedAccounts(recipientAccounts(), state->edit);
    if (!accounts) return;
    // The save callback holds copies of both shared pointers, so the list and the edit state live
    // as long as the callback does.
    openEditWindow({.name = EDIT,
                    .width = 800,
                    .height = 500,
                    .isNew = isNew,
                    .controls = [&](const std::string&) { addControls(*state, working, std::move(*accounts)); },
                    .save = [list, state] { PRIMACISAVE(list, *state); }});
}

void PrimaciDelete(const std::shared_ptr<listkit::ListState>& list) {
    // A recipient that a giro-account row or an order names through PrimaciID is not deleted; each
    // pair's message says which one blocked it.
    listkit::deleteRecords(list, "Primaci",
                           {{"PrimaciZiroSmetki", "PrimaciID", vocab::CPORNEBRISEPRIMACZIRO},
                            {"Nalozi", "PrimaciID", vocab::CPORNEBRISEPRIMAC}});
}

}  // namespace registers
