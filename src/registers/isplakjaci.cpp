// The payer register: as a rule one payer, the institution that runs the
// system, so the list's Add button goes once a payer exists (Insert still adds).
#include "registers/isplakjaci.h"

#include <cstdlib>

#include "listkit/record_list.h"
#include "platform/text/utf8.h"
#include "platform/ui/ui.h"
#include "registers/account_grid.h"
#include "registers/edit_window.h"
#include "registers/isplakjaci_sql.h"
#include "registers/payer_changes.h"
#include "registers/tab_fields.h"
#include "registers/treasury_kind.h"
#include "shell/app_state.h"
#include "shell/column_width.h"
#include "shell/layouts.h"
#include "shell/refusal.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace registers {

namespace {

// The names the list window, its grid, the edit window and its tab are created under; every
// control below is reached again by this window name and its own control name, so a rename must
// change both places.
const std::string LIST = "frmIsplakjaci";
const std::string GRID = "grdIsplakjaci";
const std::string EDIT = "frmIsplakjaciChange";
const std::string TAB = "tabIsplakjaci";
// The treasury kind combo's items, in its order.
const std::vector<std::string> KINDS = {std::string(kindText(TreasuryKind::FZM)),
                                        std::string(kindText(TreasuryKind::TRZ))};

// The edit window's state, from its opening to its closing.
struct PayerEdit {
    // MID is the edited payer's ID (empty for a new one), given both to the tax-number check and
    // to the save with the accounts; LINENO is the grid line listedPayer reads.
    EditState edit;
    // The municipality combo's items with their IDs: typedPayer turns the combo's position back
    // into the ID the save writes.
    Lookup municipalities;
    std::string kind;  // the working treasury kind, kept when the combo shows none
};

// The third tab page holds the giro-account grid; addControls builds it from this description and
// the save reads it back through gridAccounts, so both must get the same page.
AccountPage accountPage() {
    return {.window = EDIT,
            .tab = TAB,
            .page = 3,
            .name = "Isplakjaci",
            .tooltip = vocab::CTOOLTIPZIROISPLAKJAC,
            .keepBlanks = false,
            .tables = payerAccounts()};
}

// Every box is read through here, which is how each text in the saved Payer comes out trimmed.
std::string trimmedText(const std::string& control) { return shell::trimmed(ui::Ctl(EDIT, control).text()); }

// The working values of an existing payer, from its list line.
Payer listedPayer(const ui::Ctl& grid, int line) {
    const auto value = [&](int column) { return grid.cell(line, column); };
    // Cuts a cell to at most `bytes` bytes, so the treasury fields never exceed their CHAR(3),
    // CHAR(3), CHAR(2) and CHAR(1) columns.
    const auto first = [&](int column, std::size_t bytes) { return std::string(utf8::cutBytes(value(column), bytes)); };
    // Grid cells run one ahead of the list query's columns: Naziv, query column 1, is cell 2, and
    // OpstiniID, the last, is cell 16. Cell 11, the municipality's description, is not read. A
    // bilingual cell that INTTOBOOL cannot turn into a flag gives "0".
    return {.naziv = value(2),
            .adresaUlica = value(3),
            .adresaBroj = value(4),
            .sediste = value(5),
            .maticenBroj = value(6),
            .danocenBroj = value(7),
            .kratenkaInstitucija = first(12, 3),
            .dvojazicenIspis = shell::INTTOBOOL(std::atoll(value(10).c_str())).value_or(false) ? "1" : "0",
            .vidNaTrezor = first(13, 3),
            .programa = first(14, 2),
            .vidNaSlog = first(15, 1),
            .opstiniId = value(16),
            .email = value(8),
            .trezorskaKancelarija = value(9)};
}

Payer typedPayer(const PayerEdit& state) {
    // Combo positions start at 1: position 1 is KINDS[0], and 0 (no choice) keeps state.kind. A
    // stored kind that is neither FZM nor TRZ opens the combo empty and is written back unchanged.
    const int kind = ui::Ctl(EDIT, "CbIsplakjaciVidNaTrezor").value();
    // The masked boxes are read as plain text too, and the check box's number becomes the "1" or
    // "0" text Payer holds.
    return {.naziv = trimmedText("txtIsplakjaciNaziv"),
            .adresaUlica = trimmedText("txtIsplakjaciAdresaUlica"),
            .adresaBroj = trimmedText("txtIsplakjaciAdresaBroj"),
            .sediste = trimmedText("txtIsplakjaciSediste"),
            .maticenBroj = trimmedText("txtIsplakjaciMaticenBroj"),
            .danocenBroj = trimmedText("txtIsplakjaciDanocenBroj"),
            .kratenkaInstitucija = trimmedText("txtIsplakjaciKratenkaInstitucija"),
            .dvojazicenIspis = std::to_string(ui::Ctl(EDIT, "chkIsplakjaciDvojazicenIspis").value()),
            .vidNaTrezor = kind >= 1 ? KINDS[static_cast<std::size_t>(kind - 1)] : state.kind,
            .programa = trimmedText("txtIsplakjaciPrograma"),
            .vidNaSlog = trimmedText("txtIsplakjaciVidNaSlog"),
            .opstiniId = state.municipalities.idAt(ui::Ctl(EDIT, "cbIsplakjaciOpstini").value()),
            .email = trimmedText("txtIsplakjaciEMail"),
            .trezorskaKancelarija = trimmedText("txtIsplakjaciTrezorskaKancelarija")};
}

// The window closes and the list reloads also after a failed save, once its
// message has been shown.
void ISPLAKJACISAVE(const std::shared_ptr<listkit::ListState>& list, const PayerEdit& state) {
    const Payer payer = typedPayer(state);
    // A refusal or a failed read of the tax number's holders goes to shell::refused, and a refused
    // save stops here before anything is written, the window still open.
    if (shell::refused(EDIT, payerRefusal(shell::app().DB, payer, state.edit.MID))) return;
    // The payer row and its giro accounts are written in one call; its failure is only shown, so
    // the steps below still run.
    shell::showFailure(saveWithAccounts(shell::app().DB, payerAccounts(), payerSave(payer, state.edit.MID),
                                       state.edit.MID, gridAccounts(accountPage())));
    ui::Win(EDIT).release();
    listkit::reload(list);
    // After the list, every other open window that offers payers refreshes; payersChanged also
    // drops the followers whose windows are gone.
    payersChanged();
}

void addControls(const PayerEdit& state, const Payer& v, int kind, ui::TextTable accounts) {
    using namespace vocab;
    // A box takes no more characters than its column, of the same name, stores.
    const std::string table = payerCreateStatements().at(1);  // after the municipalities
    const auto text = [&table](const std::string& name) {
        return ui::addTextBox(EDIT, "txtIsplakjaci" + name).maxLength(shell::columnWidth(table, name));
    };
    // A masked box gets no length cap: the mask's length matches its column, 7 for CHAR(7)
    // MaticenBroj, 13 for CHAR(13) DanocenBroj, 3, 2 and 1 for the CHAR(3), CHAR(2) and CHAR(1)
    // treasury fields.
    const auto masked = [](const std::string& name, const char* mask) {
        return ui::addMaskedBox(EDIT, "txtIsplakjaci" + name, mask);
    };
    // Three pages: general data (1), treasury data (2) and the giro accounts (3, see accountPage).
    ui::addTab(EDIT, TAB, {CVALUETABOPSTIPODATOCI, CVALUETABPODATOCIZATREZOR, CVALUETABZIROSMETKI})
        .at(20, 20, 700, 380);
    const TabPage general{.window = EDIT, .tab = TAB, .page = 1}, treasury{.window = EDIT, .tab = TAB, .page = 2};
    // The starred boxes, Naziv, Sediste, DanocenBroj and EMail here and KratenkaInstitucija and
    // Programa on the treasury page, are the six that payerRefusal refuses when empty.
    const Star required = Star::Required, none = Star::None;
    placeField(general, "lblIsplakjaciNaziv", CVALUELBLIME, required, 50, text("Naziv"), 250, CTOOLTIPIMEFIRMA)
        .text(v.naziv);
    placeField(general, "lblIsplakjaciAdresaUlica", CVALUELBLADRESAULICA, none, 80, text("AdresaUlica"), 250,
               CTOOLTIPADRESAULICA)
        .text(v.adresaUlica);
    placeField(general, "lblIsplakjaciAdresaBroj", CVALUELBLADRESABROJ, none, 110, text("AdresaBroj"), 70,
               CTOOLTIPADRESABROJ)
        .text(v.adresaBroj);
    placeField(general, "lblIsplakjaciSediste", CVALUELBLSEDISTE, required, 140, text("Sediste"), 250,
               CTOOLTIPSEDISTE)
        .text(v.sediste);
    // The combo opens on the position the municipality lookup chose for the working payer's
    // OpstiniID.
    placeField(general, "lblIsplakjaciOpstiniID", CVALUELBLOPSTINA, none, 170,
               ui::addComboBox(EDIT, "cbIsplakjaciOpstini"), 250, CTOOLTIPOPSTINA)
        .items(state.municipalities.items, state.municipalities.initial);
    placeField(general, "lblIsplakjaciMaticenBroj", CVALUELBLEBMS, none, 200, masked("MaticenBroj", "9999999"), 130,
               CTOOLTIPEBMS)
        .text(v.maticenBroj);
    placeField(general, "lblIsplakjaciDanocenBroj", CVALUELBLDANOCENBROJ, required, 230,
               masked("DanocenBroj", "9999999999999"), 150, CTOOLTIPEDB)
        .text(v.danocenBroj);
    placeField(general, "lblIsplakjaciEMail", CVALUELBLEMAIL, required, 260, text("EMail"), 250, CTOOLTIPEMAIL)
        .text(v.email);
    placeField(general, "lblIsplakjaciTrezorskaKancelarija", CVALUELBLTREZORSKAKANCELARIJA, none, 290,
               masked("TrezorskaKancelarija", "!!!"), 150, CTOOLTIPTREZORSKAKANCELARIJA)
        .text(v.trezorskaKancelarija);
    // The check box is placed by hand and put on the first page with onPage, since it has no label
    // row.
    ui::addCheckBox(EDIT, "chkIsplakjaciDvojazicenIspis")
        .at(230, 320, 300, 20)
        .text(CCAPTIONDVOJAZICEN)
        .tooltip(CTOOLTIPDVOJAZICNO)
        .value(v.dvojazicenIspis == "1")
        .onPage(TAB, 1);

    // The abbreviation ends the treasury file's name, three bytes: a Cyrillic
    // letter would take two of them, so the box takes Latin letters and digits.
    placeField(treasury, "lblIsplakjaciKratenkaInstitucija", CVALUELBLKRATENKANAINSTITUCIJATA, required, 50,
               masked("KratenkaInstitucija", "AAA"), 120, CTOOLTIPKRATENKANAINSTITUCIJATA)
        .text(v.kratenkaInstitucija);
    // The combo starts at the position kindPosition gave; 0 shows no choice.
    placeField(treasury, "lblIsplakjaciVidNaTrezor", CVALUELBLTREZOR, none, 90,
               ui::addComboBox(EDIT, "CbIsplakjaciVidNaTrezor"), 80, CTOOLTIPTREZOR)
        .items(KINDS, kind);
    placeField(treasury, "lblIsplakjaciPrograma", CVALUELBLPROGRAMA, required, 130, masked("Programa", "!!"), 120,
               CTOOLTIPPROGRAMA)
        .text(v.programa);
    placeField(treasury, "lblIsplakjaciVidNaSlog", CVALUELBLVIDNASLOG, none, 170, masked("VidNaSlog", "9"), 30,
               CTOOLTIPVIDNASLOG)
        .text(v.vidNaSlog);

    // The accounts read before the window opened are moved into the third page's grid.
    addAccountPage(accountPage(), std::move(accounts));
}

// The treasury kind's combo position: an empty kind is "FZM", one that is
// neither leaves the combo without a choice.
int kindPosition(const std::string& kind) {
    // For example "" gives 1 (FZM), "TRZ" gives 2, and any other text gives 0.
    if (kind.empty()) return 1;
    for (std::size_t i = 0; i < KINDS.size(); ++i)
        if (KINDS[i] == kind) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

void ISPLAKJACI() {
    // Sixteen zeros, one for each grid column, matching the sixteen widths.
    std::vector<int> left(16, 0);
    // The first and the last widths are 0; the last column is OpstiniID, which listedPayer reads
    // from cell 16.
    listkit::openRecordList({.window = LIST,
                             .grid = GRID,
                             .title = vocab::CTITISPLAKJACI,
                             .width = 1000,
                             .height = 600,
                             .captions = layouts::AHEADERSISPLAKJACI,
                             .widths = {0, 140, 60, 20, 70, 80, 120, 150, 80, 30, 80, 40, 50, 30, 20, 0},
                             .justify = left,
                             .createStatements = payerCreateStatements(),
                             .change = IsplakjaciChange,
                             .remove = IsplakjaciDelete,
                             .query = payerList,
                             // Once hidden it stays hidden while the window is open.
                             .layoutMore =
                                 [](const listkit::ListState& s) {
                                     if (s.gridCtl().itemCount() > 0) ui::Ctl(s.window, "btnDodaj").visible(false);
                                 }});
}

void IsplakjaciChange(const std::shared_ptr<listkit::ListState>& list, bool isNew) {
    // No edit state (the edit refused) means no window.
    auto edit = beginEdit(*list, isNew);
    if (!edit) return;
    auto state = std::make_shared<PayerEdit>();
    state->edit = *edit;
    const ui::Ctl grid = list->gridCtl();
    // A new payer starts bilingual, with treasury kind FZM and municipality "0"; an existing one
    // takes its list line instead.
    Payer working{.dvojazicenIspis = "1", .vidNaTrezor = std::string(kindText(TreasuryKind::FZM)), .opstiniId = "0"};
    if (!isNew) working = listedPayer(grid, state->edit.LINENO);
    // A failed or refused municipality lookup returns before the window opens, and so does a
    // failed read of the stored accounts below.
    auto municipalities = lookup(MUNICIPALITYROWS, vocab::CPORPRAZNAOPSTINI, working.opstiniId, isNew);
    if (!municipalities) return;
    state->municipalities = std::move(*municipalities);
    auto accounts = storedAccounts(payerAccounts(), state->edit);
    if (!accounts) return;
    // The working kind is kept apart from the combo so that typedPayer can write it back when the
    // combo shows none.
    state->kind = working.vidNaTrezor;
    // The save lambda holds `list` and `state` by shared pointer, so they outlive this call for as
    // long as the window can save.
    openEditWindow({.name = EDIT,
                    .width = 800,
                    .height = 500,
                    .isNew = isNew,
                    .controls =
                        [&](const std::string&) {
                            addControls(*state, working, kindPosition(state->kind), std::move(*accounts));
                        },
                    .save = [list, state] { ISPLAKJACISAVE(list, *state); }});
}

void IsplakjaciDelete(const std::shared_ptr<listkit::ListState>& list) {
    // A payer that a giro account or an order names by IsplakjaciID is not deleted; each of the
    // two cases has its own message.
    listkit::deleteRecords(list, "Isplakjaci",
                           {{"IsplakjaciZiroSmetki", "IsplakjaciID", vocab::CPORNEBRISEISPLAKJACZIRO},
                            {"Nalozi", "IsplakjaciID", vocab::CPORNEBRISEISPLAKJACNALOZI}});
    // The followers refresh after every delete, whatever it removed.
    payersChanged();
}

}  // namespace registers
