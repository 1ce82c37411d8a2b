/*
 * Holds the tables of the nine order forms and the two salary forms, and derives from each form's
 * set what the edit window needs: the sheet's title and boxes, each control's look, the place of a
 * control, and the shapes that draw the sheet. factsOf builds the five sets' facts once, as
 * function statics, and lookOf, placeOf, formBoxes and formSheet all read them. Lookups by code go
 * through findOrderForm; orderForm raises a fault for a code that must exist, and formTreasury
 * also searches the salary forms. The account helpers choose from TreasuryAccounts by the payer's
 * kind.
 */
#include "treasury/order_forms.h"

#include <algorithm>
#include <array>

#include "platform/fault/fault.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace treasury {

namespace {

using registers::TreasuryKind;

// The forms, in the treasury menu's order.
constexpr OrderForm FORMS[] = {
    // code  treasury           set               debited account shown  menu group
    {"60",   TreasuryKind::TRZ, FormSet::Outside, true,                  1},
    {"70",   TreasuryKind::TRZ, FormSet::Levies,  false,                 1},
    {"73",   TreasuryKind::TRZ, FormSet::Refund,  false,                 1},
    {"80",   TreasuryKind::TRZ, FormSet::Cash,    false,                 1},
    {"76",   std::nullopt,      FormSet::Between, true,                  2},
    {"90",   TreasuryKind::FZM, FormSet::Outside, false,                 3},
    {"91",   TreasuryKind::FZM, FormSet::Levies,  false,                 3},
    {"93",   TreasuryKind::FZM, FormSet::Refund,  false,                 3},
    {"94",   TreasuryKind::FZM, FormSet::Cash,    false,                 3},
};

// These are kept apart from FORMS, so findOrderForm and the menu never see them; only salaryForm
// and formTreasury search this table.
constexpr SalaryForm SALARYFORMS[] = {
    {"62", TreasuryKind::TRZ},
    {"92", TreasuryKind::FZM},
};

bool among(const std::vector<std::string_view>& controls, std::string_view control) {
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// Pads the text with blanks up to the width but never cuts it, so a text longer than the width
// comes back whole.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// The treasury office is written from the payer, never from its box, so the
// box is disabled on every form, as are the payer's name and seat.
const std::vector<std::string_view> ALWAYSDISABLED = {"txtNaloziTrezorskaKancelarija", "txtNaloziIsplakjaciNaziv",
                                                      "txtNaloziIsplakjaciSediste"};
// The treasury account debited, shown disabled on the forms that say so.
constexpr std::string_view DEBITEDACCOUNT = "txtNaloziSmetkaZadolzuva";
// The boxes of the recipient's side and the reference: hidden unless the set
// shows them.
const std::vector<std::string_view> BYSET = {
    "txtNaloziSmetkaPrimac",      "cbNaloziPrimaci",      "txtNaloziPrimaci",
    "cbNaloziPrimaciZiroSmetki",  "txtNaloziPrimaciZiroSmetki",
    "cbNaloziKontaPrimac",        "txtNaloziKontaPrimac", "txtNaloziProgramaPrimac",
    "txtNaloziPovikuvanjeNaBroj",
};

// Rows of the sheet: the payer's three rows, then the recipient's two.
constexpr int PAYER1 = 54, PAYER2 = 100, PAYER3 = 146, PAYEE1 = 206, PAYEE2 = 252;
// These are the rows of the section captions; the dividing line is drawn 3 above PAYEESECTION, at
// row 189.
constexpr int PAYERSECTION = 40, PAYEESECTION = 192;

// The payer's boxes, the same on every sheet but for the reference's caption.
std::vector<FormBox> payerBoxes(const std::string& referenceCaption) {
    // Each box lists the controls lying in it. placeOf finds a control by searching these lists in
    // order, so a control named in two boxes takes the place of the first.
    return {
        {"Назив на буџетскиот корисник", 5, PAYER1, 190, {"txtNaloziIsplakjaciNaziv"}},
        {"Седиште", 199, PAYER1, 100, {"txtNaloziIsplakjaciSediste"}},
        {"Трез. канц.", 303, PAYER1, 70, {"txtNaloziTrezorskaKancelarija"}},
        {"Датум на валута", 377, PAYER1, 110, {"txtNaloziDatumNaDospeanost"}},
        {"Износ во денари", 491, PAYER1, 90, {"txtNaloziIznos"}},
        {"Трезорска сметка", 5, PAYER2, 130, {"txtNaloziSmetkaZadolzuva"}},
        {"Сметка на буџетскиот корисник", 139, PAYER2, 210, {"cbNaloziIsplakjaciZiroSmetki"}},
        {"Конто задолжува", 353, PAYER2, 120, {"cbNaloziKontaIsplakjaci"}},
        {"Програма", 477, PAYER2, 50, {"txtNaloziProgramaZadolzuva"}},
        {"Цел на дознака", 5, PAYER3, 280, {"txtNaloziCelNaDoznaka"}},
        {referenceCaption, 289, PAYER3, 250, {"txtNaloziPovikuvanjeNaBroj"}},
    };
}

// The payer's boxes come first, so they are searched and drawn before the recipient's.
std::vector<FormBox> sheet(const std::string& referenceCaption, const std::vector<FormBox>& payee) {
    std::vector<FormBox> boxes = payerBoxes(referenceCaption);
    boxes.insert(boxes.end(), payee.begin(), payee.end());
    return boxes;
}

const std::string REFERENCE = "Повикување на број (одобрува)";
// A combo and a typed box share each of these places, and each set's lists decide which of the
// pair shows.
const std::vector<std::string> RECIPIENT = {"cbNaloziPrimaci", "txtNaloziPrimaci"};
const std::vector<std::string> RECIPIENTACCOUNT = {"cbNaloziPrimaciZiroSmetki", "txtNaloziPrimaciZiroSmetki"};
const std::vector<std::string> REVENUECODE = {"cbNaloziKontaPrimac", "txtNaloziKontaPrimac"};
const std::vector<std::string> PAYEEPROGRAMME = {"txtNaloziProgramaPrimac"};

// What a set of forms is: its title, the boxes of its sheet, and which of the
// boxes that go by the set it shows enabled or disabled.
struct SetFacts {
    std::string title;
    std::vector<FormBox> boxes;
    // A control named in neither list falls back in lookOf: it is hidden if it is in BYSET and
    // enabled otherwise.
    std::vector<std::string_view> enabled, disabled;
};

const SetFacts& factsOf(FormSet set) {
    // Function statics: each set's facts are built once, on the first call, and the returned
    // references stay valid for the life of the program.
    static const SetFacts outside{
        "Барање за плаќање на сметки надвор од трезорската сметка",
        sheet(REFERENCE, {{"Назив и седиште на примачот", 5, PAYEE1, 250, RECIPIENT},
                          {"Трансакциска сметка на примачот", 259, PAYEE1, 260, RECIPIENTACCOUNT}}),
        {"cbNaloziPrimaci", "cbNaloziPrimaciZiroSmetki", "txtNaloziPovikuvanjeNaBroj"},
        {}};
    // The reference is in BYSET but in neither list, so it is hidden on levies, and formSheet
    // skips its box.
    static const SetFacts levies{
        "Барање за плаќање на јавни давачки во рамките на трезорската сметка",
        sheet(REFERENCE, {{"Назив и седиште на примачот", 5, PAYEE1, 250, RECIPIENT},
                          {"Подсметка на примачот", 259, PAYEE1, 260, RECIPIENTACCOUNT},
                          {"Приходно конто", 5, PAYEE2, 120, REVENUECODE},
                          {"Прог.", 129, PAYEE2, 30, PAYEEPROGRAMME}}),
        {"cbNaloziPrimaci", "cbNaloziPrimaciZiroSmetki", "cbNaloziKontaPrimac", "txtNaloziProgramaPrimac"},
        {}};
    // The recipient's side is typed here: its text boxes are enabled, while its combos, which are
    // in BYSET and in neither list, stay hidden.
    static const SetFacts refund{
        "Барање за безготовинско враќање и пренос на средства",
        sheet(REFERENCE, {{"Назив и седиште на примачот", 5, PAYEE1, 250, RECIPIENT},
                          {"Сметка на примачот", 259, PAYEE1, 130, {"txtNaloziSmetkaPrimac"}},
                          {"Подсметка на примачот", 5, PAYEE2, 260, RECIPIENTACCOUNT},
                          {"Конто", 269, PAYEE2, 65, REVENUECODE},
                          {"Прог.", 338, PAYEE2, 30, PAYEEPROGRAMME}}),
        {"txtNaloziSmetkaPrimac", "txtNaloziPrimaci", "txtNaloziPrimaciZiroSmetki", "txtNaloziKontaPrimac",
         "txtNaloziProgramaPrimac", "txtNaloziPovikuvanjeNaBroj"},
        {}};
    // The recipient's treasury account box shows but is disabled, so it cannot be typed into; the
    // reference is hidden.
    static const SetFacts between{
        "Барање за плаќање меѓу Трезорот на РМ и Трезорот на ФЗОМ",
        sheet(REFERENCE, {{"Назив и седиште на примачот", 5, PAYEE1, 250, RECIPIENT},
                          {"Трезорска сметка одобрува", 259, PAYEE1, 130, {"txtNaloziSmetkaPrimac"}},
                          {"Подсметка на примачот", 5, PAYEE2, 260, RECIPIENTACCOUNT},
                          {"Приходно конто", 269, PAYEE2, 120, REVENUECODE},
                          {"Прог.", 393, PAYEE2, 30, PAYEEPROGRAMME}}),
        {"cbNaloziPrimaci", "cbNaloziPrimaciZiroSmetki", "cbNaloziKontaPrimac", "txtNaloziProgramaPrimac"},
        {"txtNaloziSmetkaPrimac"}};
    // The identity card's number lies in the revenue code's and the programme's
    // boxes; the reference holds the recipient's EMBG, filled from the register.
    static const SetFacts cash{
        "Барање за готовинска исплата",
        sheet("ЕМБГ на примачот", {{"Име, презиме и место на примачот", 5, PAYEE1, 250, RECIPIENT},
                                  {"Лична карта", 5, PAYEE2, 65, REVENUECODE},
                                  {"Бр.", 74, PAYEE2, 30, PAYEEPROGRAMME}}),
        {"cbNaloziPrimaci", "txtNaloziKontaPrimac", "txtNaloziProgramaPrimac"},
        {"txtNaloziPovikuvanjeNaBroj"}};
    // Every enumerator returns. The raise after the switch is reached only by a value outside the
    // enum, such as a cast integer.
    switch (set) {
        case FormSet::Outside: return outside;
        case FormSet::Levies: return levies;
        case FormSet::Refund: return refund;
        case FormSet::Between: return between;
        case FormSet::Cash: return cash;
    }
    fault::raise("no form set " + std::to_string(static_cast<int>(set)));
}

std::string_view treasuryName(TreasuryKind treasury) {
    switch (treasury) {
        case TreasuryKind::TRZ: return "Трезор на РМ";
        case TreasuryKind::FZM: return "Трезор на ФЗОМ";
    }
    fault::raise("no treasury kind " + std::to_string(static_cast<int>(treasury)));
}

std::string treasuryName(const OrderForm& form) {
    // Form 76 belongs to neither treasury, so its sheet names both, joined by " / ".
    if (!form.treasury)
        return std::string(treasuryName(TreasuryKind::TRZ)) + " / " + std::string(treasuryName(TreasuryKind::FZM));
    return std::string(treasuryName(*form.treasury));
}

const ui::Rgb INK{40, 60, 90}, PAPER{250, 248, 238}, BAND{222, 232, 242}, WHITE{255, 255, 255};

ui::Shape rectangle(double col1, double row1, double col2, double row2, std::optional<ui::Rgb> fill) {
    return {.kind = ui::Shape::Kind::Rectangle, .col1 = col1, .row1 = row1, .col2 = col2, .row2 = row2, .pen = INK,
            .fill = fill};
}

ui::Shape line(double col1, double row1, double col2, double row2) {
    return {.kind = ui::Shape::Kind::Line, .col1 = col1, .row1 = row1, .col2 = col2, .row2 = row2, .pen = INK};
}

ui::Shape text(std::string words, double col, double row, double width, int points, bool bold = false,
               ui::Align align = ui::Align::Left) {
    // Every text shape gets a fixed height of 20 below its top row.
    return {.kind = ui::Shape::Kind::Text, .col1 = col, .row1 = row, .col2 = col + width, .row2 = row + 20,
            .pen = INK, .text = std::move(words), .points = points, .bold = bold, .align = align};
}

}  // namespace

// Form 76 has no treasury and reports the state treasury's kind. payerRowsQuery tests treasury
// itself, so it does not filter by this kind.
std::string_view OrderForm::kind() const { return kindText(treasury.value_or(TreasuryKind::TRZ)); }

std::span<const OrderForm> orderForms() { return FORMS; }

// Searches the two salary forms; a kind with neither is a program fault.
const SalaryForm& salaryForm(TreasuryKind treasury) {
    for (const SalaryForm& form : SALARYFORMS)
        if (form.treasury == treasury) return form;
    fault::raise("no salary form of treasury kind " + std::string(kindText(treasury)));
}

const OrderForm* findOrderForm(std::string_view code) {
    for (const OrderForm& form : FORMS)
        if (form.code == code) return &form;
    return nullptr;
}

std::optional<TreasuryKind> formTreasury(std::string_view code) {
    // A form of both treasuries (76) returns nothing here, from its order form, without the salary
    // forms being searched.
    if (const OrderForm* form = findOrderForm(code)) return form->treasury;
    for (const SalaryForm& form : SALARYFORMS)
        if (form.code == code) return form.treasury;
    return std::nullopt;
}

const OrderForm& orderForm(std::string_view code, const std::source_location& where) {
    const OrderForm* form = findOrderForm(code);
    // where defaults to the caller's source location, so the fault names the call that assumed the
    // code.
    if (!form) [[unlikely]]
        fault::raise("no order form has the code \"" + std::string(code) + "\"", where);
    return *form;
}

std::string payerRowsQuery(const OrderForm& form) {
    const std::string shown = "Naziv || ' ' || Sediste";
    // Form 76 offers every payer. The other forms compare Vidnatrezor with the form's kind, for
    // example FZM for form 90.
    if (!form.treasury) return "select ID, ID, " + shown + " from Isplakjaci order by " + shown;
    return "select ID, ID, " + shown + " from Isplakjaci where Vidnatrezor = " + shell::quoted(form.kind()) +
           " order by " + shown;
}

std::optional<std::string> debitedAccount(std::string_view payerKind, const TreasuryAccounts& accounts) {
    const std::optional<TreasuryKind> kind = registers::kindOf(payerKind);
    // A payer kind that kindOf does not recognise gives the order no debited account.
    if (!kind) return std::nullopt;
    // Padded to 15 with blanks but never cut, so a longer account parameter passes through at its
    // own length.
    return padded(*kind == TreasuryKind::FZM ? accounts.fzom : accounts.rm, 15);
}

std::string payeeAccount(FormSet set, std::string_view payerKind, const TreasuryAccounts& accounts) {
    switch (set) {
        case FormSet::Outside:
        // Eighteen blanks hold the recipient account's file width until a recipient is chosen or
        // typed.
        case FormSet::Refund: return std::string(18, ' ');
        case FormSet::Levies: return accounts.rm;
        // On 76 the money crosses treasuries. An FZM payer pays into the state treasury's account;
        // any other kind, even an unrecognised one, pays into the health fund's.
        case FormSet::Between: return registers::kindOf(payerKind) == TreasuryKind::FZM ? accounts.rm : accounts.fzom;
        // Cash returns an empty string.
        case FormSet::Cash: return {};
    }
    fault::raise("no form set " + std::to_string(static_cast<int>(set)));
}

// The order of the checks matters. Always-disabled boxes win first, then the debited account by
// the form's flag, then the set's lists, then BYSET. For example, cbNaloziPrimaci on form 73 is in
// neither list but is in BYSET, so it is hidden; txtNaloziIznos is in no list, so it is enabled.
Look lookOf(std::string_view control, const OrderForm& form) {
    if (among(ALWAYSDISABLED, control)) return Look::Disabled;
    if (control == DEBITEDACCOUNT) return form.debitedAccountShown ? Look::Disabled : Look::Hidden;
    const SetFacts& facts = factsOf(form.set);
    if (among(facts.enabled, control)) return Look::Enabled;
    if (among(facts.disabled, control)) return Look::Disabled;
    return among(BYSET, control) ? Look::Hidden : Look::Enabled;
}

const std::vector<FormBox>& formBoxes(FormSet set) { return factsOf(set).boxes; }

// The place is the sheet's offset plus the box's, plus 5 across and 17 down to sit under the
// caption. txtNaloziIznos, for example, lies at column 10+491+5=506 and row 10+54+17=81.
std::optional<Place> placeOf(std::string_view control, FormSet set) {
    for (const FormBox& box : formBoxes(set))
        if (std::find(box.controls.begin(), box.controls.end(), control) != box.controls.end())
            return Place{SHEETCOL + box.col + 5, SHEETROW + box.row + 17};
    return std::nullopt;
}

std::string formPictureName(std::string_view formCode) { return "imgPP" + std::string(formCode); }

std::vector<ui::Shape> formSheet(const OrderForm& form) {
    const FormSet set = form.set;
    // The sheet is drawn only up to SHEETSHOWN, since the window's frame covers the rest of
    // SHEETWIDTH.
    const double right = SHEETSHOWN - 1, bottom = SHEETHEIGHT - 1;
    std::vector<ui::Shape> shapes = {
        rectangle(0, 0, right, bottom, PAPER),
        rectangle(0, 0, right, 36, BAND),
        text(vocab::CMENUOBRAZEC + " " + std::string(form.code), 8, 4, 150, 13, true),
        text(treasuryName(form), SHEETSHOWN - 250, 4, 242, 7, false, ui::Align::Right),
        text(factsOf(set).title, 8, 19, SHEETSHOWN - 16, 8, true, ui::Align::Right),
        text("НАЛОГОДАВАЧ (задолжува)", 5, PAYERSECTION, 300, 7, true),
        line(5, PAYEESECTION - 3, right - 5, PAYEESECTION - 3),
        text("ПРИМАЧ (одобрува)", 5, PAYEESECTION, 300, 7, true),
    };
    for (const FormBox& box : formBoxes(set)) {
        // A box is drawn when any of its controls is not hidden. The recipient box on form 73
        // shows because txtNaloziPrimaci is enabled, even though its combo is hidden.
        const bool shown = std::any_of(box.controls.begin(), box.controls.end(), [&](const std::string& control) {
            return lookOf(control, form) != Look::Hidden;
        });
        if (!shown) continue;
        shapes.push_back(rectangle(box.col, box.row, box.col + box.width, box.row + BOXHEIGHT, WHITE));
        shapes.push_back(text(box.caption, box.col + 4, box.row + 2, box.width - 6, 6));
    }
    // The signatures and the stamp, as on the paper form.
    const double signatures = bottom - 22;
    // Three signature lines, each 200 wide, at columns 5, 240 and 460, drawn 22 above the bottom
    // edge with centred captions beneath.
    const std::array<std::pair<double, std::string>, 3> feet = {
        {{5, "Датум на поднесување"}, {240, "М.П."}, {460, "Потпис на овластеното лице"}}};
    for (const auto& [col, caption] : feet) {
        shapes.push_back(line(col, signatures, col + 200, signatures));
        shapes.push_back(text(caption, col, signatures + 3, 200, 6, false, ui::Align::Center));
    }
    return shapes;
}

}  // namespace treasury
