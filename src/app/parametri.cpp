// The treasury parameters: loaded at start-up, edited in frmParametriTrezor.
#include "app/parametri.h"
#include "app/parametri_sql.h"

#include <cmath>

#include "platform/ui/ui.h"
#include "shell/app_state.h"
#include "shell/column_width.h"
#include "shell/dialog_buttons.h"
#include "shell/stored_percent.h"
#include "shell/sql1.h"
#include "shell/tax_account_fields.h"
#include "shell/vocabulary.h"

namespace shell {

namespace {

const std::string WINDOW = "frmParametriTrezor";
// The box's mask, one '9' per digit: with PERCENT_DIGITS at 2 it is "99".
const std::string PERCENT_MASK(PERCENT_DIGITS, '9');

// One labelled row of the window; each Field here is built for a single call and holds its label
// and tooltip by reference, not as copies.
struct Field {
    std::string name;  // the text box is "txtParametri" + name, its label "lblParametri" + name
    const std::string& label;
    const std::string& tooltip;
    // Top of both the label and the box; the rows in defineWindow step down by 30.
    int row;
    int labelHeight;
};

void addTextField(const Field& f, const std::string& value) {
    ui::addLabel(WINDOW, "lblParametri" + f.name).at(30, f.row, 190, f.labelHeight).text(f.label);
    // The box name must be a column name in PARAMETRICREATE, since columnWidth takes the box's
    // length limit from that column's declared width there.
    ui::addTextBox(WINDOW, "txtParametri" + f.name)
        .at(230, f.row, 250, 20)
        .maxLength(columnWidth(PARAMETRICREATE, f.name))
        .text(value)
        .tooltip(f.tooltip);
}

void addPercentField(const Field& f, const std::optional<int>& value) {
    ui::addLabel(WINDOW, "lblParametri" + f.name).at(30, f.row, 190, f.labelHeight).text(f.label);
    // Width 50 is for the two-digit mask; the sign is turned off with it.
    ui::addNumberBox(WINDOW, "txtParametri" + f.name, PERCENT_MASK)
        .minusSign(false)  // a percentage of tax is never below zero
        .at(230, f.row, 50, 20)
        .tooltip(f.tooltip);
    // The value goes in through showStoredPercent as the optional the window opened with, so a
    // percent that could not be read is shown by that helper rather than as a number.
    showStoredPercent(WINDOW, "txtParametri" + f.name, value);
}

// A percent box ready to be saved; `shown` is the percent the window opened with.
bool percentReady(const std::string& name, const std::string& label, const std::optional<int>& shown) {
    // The check is told, by the last argument, whether the window opened without a readable
    // percent; the column is named to it as "Parametri." followed by the box's name.
    return storedPercentReady(WINDOW, "txtParametri" + name, label, "Parametri." + name, !shown);
}

std::string typed(const std::string& name) { return ui::Ctl(WINDOW, "txtParametri" + name).text(); }
int typedPercent(const std::string& name) {
    // The box's number rounded to the nearest whole percent, halves away from zero: 17.5 becomes
    // 18.
    return static_cast<int>(std::lround(ui::Ctl(WINDOW, "txtParametri" + name).number()));
}

// The application state takes the typed values only once they are stored, so
// that a failed save leaves the run on the values the table holds.
void PARAMETRITREZORSAVE() {
    // The application state still holds what the window opened with, because nothing is set in it
    // before a store succeeds.
    const TreasuryParameters opened = parametersOf(app());
    // Both percent boxes are checked before anything is read or written; a refusal leaves the
    // window open as typed.
    if (!percentReady("ProcentZaPD", vocab::CVALUELBLPROCENTZAPD, opened.procentZaPD) ||
        !percentReady("ProcentZaDDV", vocab::CVALUELBLPROCENTZADDV, opened.procentZaDDV))
        return;
    // The order must follow TreasuryParameters' members: the texts are all strings, so two swapped
    // boxes would still compile and be stored in each other's columns.
    const TreasuryParameters p{typed("TrezorskaSmetkaNaRM"),   typed("TrezorskaSmetkaNaFZOM"),
                               typed("PodsmetkaGotovinaNaRM"), typed("PodsmetkaGotovinaNaFZOM"),
                               typed("KontoGotovinaNaRM"),     typed("KontoGotovinaNaFZOM"),
                               typedPercent("ProcentZaPD"),     typed("UplatnaSmetkaZaPD1"),
                               typed("UplatnaSmetkaZaPD2"),    typedPercent("ProcentZaDDV")};
    // A failed store is shown and the window stays open, with the application state untouched.
    if (const outcome::Failure stored = storeParameters(app().DB, p); stored.failed()) {
        showFailure(stored);
        return;
    }
    setParameters(app(), p);
    // The window is released only after the state has taken the stored values.
    ui::Win(WINDOW).release();
}

void defineWindow() {
    using namespace vocab;
    // The boxes start from the application state, filled by PARAMETRITREZORGETDATA and updated by
    // each successful save.
    const TreasuryParameters p = parametersOf(app());
    ui::defineWindow(
        {.name = WINDOW, .kind = ui::WindowKind::Modal, .title = CTITPARAMETRI, .width = 500, .height = 400});
    addTextField({"TrezorskaSmetkaNaRM", CVALUELBLTREZORSKASMETKANARM, CTOOLTIPTREZORSKASMETKANARM, 20, 20},
                 p.trezorskaSmetkaNaRM);
    addTextField({"TrezorskaSmetkaNaFZOM", CVALUELBLTREZORSKASMETKANAFZOM, CTOOLTIPTREZORSKASMETKANAFZOM, 50, 20},
                 p.trezorskaSmetkaNaFZOM);
    addTextField({"PodsmetkaGotovinaNaRM", CVALUELBLPODSMETKAGOTOVINANARM, CTOOLTIPPODSMETKAGOTOVINANARM, 80, 30},
                 p.podsmetkaGotovinaNaRM);
    addTextField({"PodsmetkaGotovinaNaFZOM", CVALUELBLPODSMETKAGOTOVINANAFZOM, CTOOLTIPPODSMETKAGOTOVINANAFZOM, 110, 30},
                 p.podsmetkaGotovinaNaFZOM);
    addTextField({"KontoGotovinaNaRM", CVALUELBLKONTOGOTOVINANARM, CTOOLTIPKONTOGOTOVINANARM, 140, 30},
                 p.kontoGotovinaNaRM);
    addTextField({"KontoGotovinaNaFZOM", CVALUELBLKONTOGOTOVINANAFZOM, CTOOLTIPKONTOGOTOVINANAFZOM, 170, 30},
                 p.kontoGotovinaNaFZOM);
    addPercentField({"ProcentZaPD", CVALUELBLPROCENTZAPD, CTOOLTIPPROCENTZAPD, 200, 30}, p.procentZaPD);

    // The personal-tax payment account: first part, the municipality code's place, second part.
    addTaxAccountFields(WINDOW, "Parametri", PARAMETRICREATE, {30, 230, 230, 290}, p.uplatnaSmetkaZaPD1, p.uplatnaSmetkaZaPD2);

    // Placed after the tax account fields, which take the rows between the personal-tax percent
    // and this one.
    addPercentField({"ProcentZaDDV", CVALUELBLPROCENTZADDV, CTOOLTIPPROCENTZADDV, 260, 20}, p.procentZaDDV);

    shell::addConfirmButton(WINDOW, 100, 325, PARAMETRITREZORSAVE);
    shell::addCancelButton(WINDOW, 300, 325);
}

}  // namespace

// loadParameters creates and seeds the table as needed, and gives the defaults when the read
// fails.
void PARAMETRITREZORGETDATA() { setParameters(app(), loadParameters(app().DB)); }

void PARAMETRITREZOR() {
    // A second call while the window is open does nothing rather than defining it twice.
    if (ui::windowExists(WINDOW)) return;
    {
        // The wait window lives only in this block, so it closes once the table exists and before
        // the parameters window is defined.
        ui::WaitWindow wait(vocab::CPORSEPREZEMAATPODATOCITEODBAZA);
        // The two-blank statement; IF NOT EXISTS leaves a table made at start-up as it is.
        createTables(app().DB, {PARAMETRICREATEWINDOW});
    }
    defineWindow();
    ui::Win(WINDOW).center().activate();
}

}  // namespace shell
