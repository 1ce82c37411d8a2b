// The order forms: their records, payers offered, treasury accounts, the
// looks of the boxes and the sheet every box lies on.
#include "treasury/order_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>

#include "platform/fault/fault.h"
#include "platform/ui/registry.h"
#include "support/current_folder.h"
#include "support/recording_interaction.h"
#include "support/temp_folder.h"

namespace {

using treasury::FormSet;
using treasury::Look;

// The form codes in numeric order. This is the column order of the looks strings below, not the
// menu order.
const std::vector<std::string> CODES = {"60", "70", "73", "76", "80", "90", "91", "93", "94"};

// Every control of the edit window that lies over a field of the form.
const std::vector<std::string> CONTROLS = {
    "txtNaloziTrezorskaKancelarija", "txtNaloziDatumNaDospeanost", "txtNaloziSmetkaZadolzuva",
    "cbNaloziIsplakjaciZiroSmetki",  "txtNaloziIsplakjaciNaziv",   "txtNaloziIsplakjaciSediste",
    "cbNaloziKontaIsplakjaci",       "txtNaloziProgramaZadolzuva", "txtNaloziCelNaDoznaka",
    "txtNaloziSmetkaPrimac",         "cbNaloziPrimaci",            "txtNaloziPrimaci",
    "cbNaloziPrimaciZiroSmetki",     "txtNaloziPrimaciZiroSmetki", "cbNaloziKontaPrimac",
    "txtNaloziKontaPrimac",          "txtNaloziProgramaPrimac",    "txtNaloziIznos",
    "txtNaloziPovikuvanjeNaBroj",
};

// Every form's record, in the treasury menu's order: 60, 70, 73, 80, then 76,
// then 90, 91, 93, 94, each group apart.
TEST(OrderForms, TheNineFormsAndTheirFacts) {
    using registers::TreasuryKind;
    // An empty optional: form 76 belongs to neither treasury alone, though its kind() is "TRZ".
    constexpr std::optional<TreasuryKind> both;
    const struct {
        const char* code;
        const char* kind;
        std::optional<TreasuryKind> treasury;
        FormSet set;
        bool cash;
        int menuGroup;
    } expected[] = {
        {"60", "TRZ", TreasuryKind::TRZ, FormSet::Outside, false, 1},
        {"70", "TRZ", TreasuryKind::TRZ, FormSet::Levies, false, 1},
        {"73", "TRZ", TreasuryKind::TRZ, FormSet::Refund, false, 1},
        {"80", "TRZ", TreasuryKind::TRZ, FormSet::Cash, true, 1},
        {"76", "TRZ", both, FormSet::Between, false, 2},
        {"90", "FZM", TreasuryKind::FZM, FormSet::Outside, false, 3},
        {"91", "FZM", TreasuryKind::FZM, FormSet::Levies, false, 3},
        {"93", "FZM", TreasuryKind::FZM, FormSet::Refund, false, 3},
        {"94", "FZM", TreasuryKind::FZM, FormSet::Cash, true, 3},
    };
    const auto forms = treasury::orderForms();
    ASSERT_EQ(forms.size(), std::size(expected));
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const auto& e = expected[i];
        const treasury::OrderForm& form = forms[i];
        SCOPED_TRACE(e.code);
        EXPECT_EQ(form.code, e.code);  // the menu's place
        EXPECT_EQ(form.kind(), e.kind);
        EXPECT_EQ(form.treasury, e.treasury);
        EXPECT_EQ(form.set, e.set);
        EXPECT_EQ(form.cash(), e.cash);
        EXPECT_EQ(form.menuGroup, e.menuGroup);
        // Both look-ups must return the very entry that orderForms lists, compared by address.
        EXPECT_EQ(treasury::findOrderForm(e.code), &form);
        EXPECT_EQ(&treasury::orderForm(e.code), &form);
    }
    // Codes that are not a menu form are refused, among them a salary form's code, the empty text,
    // a prefix and an extension of a real code.
    for (const char* unknown : {"92", "", "6", "600", "61"}) EXPECT_FALSE(treasury::findOrderForm(unknown)) << unknown;
}

// The salary forms, one a treasury's, stand outside the menu's forms.
TEST(OrderForms, EachTreasuryHasASalaryFormOfItsOwnThatNoWindowEdits) {
    using registers::TreasuryKind;
    const struct {
        TreasuryKind treasury;
        const char* code;
    } expected[] = {{TreasuryKind::TRZ, "62"}, {TreasuryKind::FZM, "92"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        // Each treasury has exactly one salary form, and findOrderForm does not know its code.
        const treasury::SalaryForm& form = treasury::salaryForm(e.treasury);
        EXPECT_EQ(form.code, e.code);
        EXPECT_EQ(form.treasury, e.treasury);
        EXPECT_FALSE(treasury::findOrderForm(form.code));
    }
}

// A payer's kind is read from the first three bytes of its stored text, and
// written back as the same text.
TEST(TreasuryKinds, StoredTextsAndTheirKinds) {
    using registers::TreasuryKind;
    const struct {
        const char* stored;
        std::optional<TreasuryKind> kind;
    } cases[] = {
        {"TRZ", TreasuryKind::TRZ}, {"FZM", TreasuryKind::FZM}, {"FZM ", TreasuryKind::FZM},
        {"TRZX", TreasuryKind::TRZ}, {"", std::nullopt},         {"TR", std::nullopt},
        {"trz", std::nullopt},       {"ABC", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(registers::kindOf(c.stored), c.kind);
        if (c.kind) {
            // kindText writes back the three-letter text, so "FZM " and "TRZX" round-trip to their
            // first three bytes.
            EXPECT_EQ(registers::kindText(*c.kind), std::string_view(c.stored).substr(0, 3));
        }
    }
}

// A code that must be a form's and is none ends as a program fault naming
// where it was assumed, through a handler as through a plain call.
TEST(OrderForms, AnUnknownCodeAssumedIsAProgramFault) {
    // __LINE__ + 2 must be the line of the orderForm call. The fault is expected to name the
    // caller's file and line, so lines must not be inserted between these two.
    const int line = __LINE__ + 2;  // the line of the look-up below
    try {
        (void)treasury::orderForm("92");
        ADD_FAILURE() << "no fault";
    } catch (const fault::ProgramFault& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("order_forms_test.cpp:" + std::to_string(line) + " in "), std::string::npos) << what;
        EXPECT_NE(what.find("no order form has the code \"92\""), std::string::npos) << what;
    }

    // The second half runs the same look-up from a button handler. This happens in a temporary
    // current folder, with a seam that records messages and ends the program by throwing.
    testing_support::TempFolder folder;
    testing_support::CurrentFolder inFolder(folder.path());
    testing_support::RecordingInteraction seam;
    ui::defineWindow({.name = "frmUnknownForm"});
    ui::addButton("frmUnknownForm", "cmdOpen").onClick([] { (void)treasury::orderForm("92"); });
    int code = -1;
    try {
        ui::detail::invoke(ui::detail::control("frmUnknownForm", "cmdOpen").on.click);
    } catch (const testing_support::ProgramEnded& e) {
        code = e.code;
    }
    // Through a handler, the fault shows one stop message titled "Program Error" and ends the
    // program with code 1. It also removes the window.
    EXPECT_EQ(code, 1);
    ASSERT_EQ(seam.shown.size(), 1u);
    EXPECT_EQ(seam.shown[0].rfind("stop|Program Error|Program fault at ", 0), 0u) << seam.shown[0];
    EXPECT_NE(seam.shown[0].find("order_forms_test.cpp:"), std::string::npos) << seam.shown[0];
    EXPECT_NE(seam.shown[0].find("no order form has the code \"92\""), std::string::npos) << seam.shown[0];
    EXPECT_FALSE(ui::windowExists("frmUnknownForm"));
}

TEST(OrderForms, PayersOfferedByForm) {
    // Form 76 offers every payer. The other forms offer only payers whose Vidnatrezor matches
    // their treasury.
    EXPECT_EQ(treasury::payerRowsQuery(treasury::orderForm("76")),
              "select ID, ID, Naziv || ' ' || Sediste from Isplakjaci order by Naziv || ' ' || Sediste");
    EXPECT_EQ(treasury::payerRowsQuery(treasury::orderForm("94")),
              "select ID, ID, Naziv || ' ' || Sediste from Isplakjaci where Vidnatrezor = 'FZM' order by Naziv || ' ' "
              "|| Sediste");
    EXPECT_EQ(treasury::payerRowsQuery(treasury::orderForm("60")),
              "select ID, ID, Naziv || ' ' || Sediste from Isplakjaci where Vidnatrezor = 'TRZ' order by Naziv || ' ' "
              "|| Sediste");
}

TEST(OrderForms, TreasuryAccountsDebitedAndPaidInto) {
    const treasury::TreasuryAccounts accounts{"100000000063095", "1000066005"};
    // The TRZ account is debited as it is. The FZM account is padded to fifteen bytes, and an
    // empty or unknown kind gives no account.
    EXPECT_EQ(treasury::debitedAccount("TRZ", accounts), "100000000063095");
    EXPECT_EQ(treasury::debitedAccount("FZM", accounts), "1000066005     ");
    EXPECT_FALSE(treasury::debitedAccount("", accounts));
    EXPECT_FALSE(treasury::debitedAccount("XYZ", accounts));
    const std::string blanks(18, ' ');
    // The payee account depends on the form set. Outside and Refund give eighteen blanks, and
    // Levies always gives the TRZ account. Between gives the other treasury's account, and Cash
    // gives the empty text.
    EXPECT_EQ(treasury::payeeAccount(FormSet::Outside, "TRZ", accounts), blanks);
    EXPECT_EQ(treasury::payeeAccount(FormSet::Refund, "FZM", accounts), blanks);
    EXPECT_EQ(treasury::payeeAccount(FormSet::Levies, "FZM", accounts), "100000000063095");
    EXPECT_EQ(treasury::payeeAccount(FormSet::Between, "TRZ", accounts), "1000066005");  // the other treasury
    EXPECT_EQ(treasury::payeeAccount(FormSet::Between, "FZM", accounts), "100000000063095");
    EXPECT_EQ(treasury::payeeAccount(FormSet::Cash, "TRZ", accounts), "");
}

TEST(OrderForms, LooksOfTheBoxesByForm) {
    // Builds one letter per form in CODES order: E for enabled, D for disabled and H for hidden.
    const auto looks = [](const std::string& control) {
        std::string out;
        for (const auto& code : CODES) {
            const Look l = treasury::lookOf(control, treasury::orderForm(code));
            out += l == Look::Enabled ? 'E' : l == Look::Disabled ? 'D' : 'H';
        }
        return out;
    };
    // Columns: 60 70 73 76 80 90 91 93 94.
    EXPECT_EQ(looks("txtNaloziSmetkaZadolzuva"), "DHHDHHHHH");
    EXPECT_EQ(looks("txtNaloziSmetkaPrimac"), "HHEDHHHEH");
    EXPECT_EQ(looks("cbNaloziPrimaci"), "EEHEEEEHE");
    EXPECT_EQ(looks("cbNaloziPrimaciZiroSmetki"), "EEHEHEEHH");
    EXPECT_EQ(looks("cbNaloziKontaPrimac"), "HEHEHHEHH");
    EXPECT_EQ(looks("txtNaloziKontaPrimac"), "HHEHEHHEE");
    EXPECT_EQ(looks("txtNaloziProgramaPrimac"), "HEEEEHEEE");
    EXPECT_EQ(looks("txtNaloziPovikuvanjeNaBroj"), "EHEHDEHED");
    // The office is never stored from its box: disabled on every form.
    EXPECT_EQ(looks("txtNaloziTrezorskaKancelarija"), "DDDDDDDDD");
    EXPECT_EQ(looks("txtNaloziIsplakjaciNaziv"), "DDDDDDDDD");
    EXPECT_EQ(looks("txtNaloziIznos"), "EEEEEEEEE");
}

// A box for every control a form shows, and no two shown controls in one box.
TEST(OrderForms, EveryShownControlLiesInItsOwnBox) {
    // For each form, a box may show at most one control, and every control the form does not hide
    // must have a place in its set's layout.
    for (const auto& code : CODES) {
        const treasury::OrderForm& form = treasury::orderForm(code);
        const FormSet set = form.set;
        for (const auto& box : treasury::formBoxes(set)) {
            const auto shown = std::count_if(box.controls.begin(), box.controls.end(), [&](const std::string& c) {
                return treasury::lookOf(c, form) != Look::Hidden;
            });
            EXPECT_LE(shown, 1) << code << " " << box.caption;
        }
        for (const auto& control : CONTROLS) {
            if (treasury::lookOf(control, form) != Look::Hidden) {
                EXPECT_TRUE(treasury::placeOf(control, set)) << code << " " << control;
            }
        }
    }
}

// Boxes stay on the sheet and never overlap, so no control covers another.
TEST(OrderForms, BoxesLieOnTheSheetApart) {
    // Each box must end five units inside the visible width and thirty above the sheet's bottom.
    // Two boxes are apart when one lies wholly left, right, above or below the other, each box
    // being BOXHEIGHT tall.
    for (const FormSet set : {FormSet::Outside, FormSet::Levies, FormSet::Refund, FormSet::Between, FormSet::Cash}) {
        const auto& boxes = treasury::formBoxes(set);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto& a = boxes[i];
            EXPECT_GE(a.col, 0);
            EXPECT_LE(a.col + a.width, treasury::SHEETSHOWN - 5) << a.caption;  // inside the part in sight
            EXPECT_LE(a.row + treasury::BOXHEIGHT, treasury::SHEETHEIGHT - 30) << a.caption;  // above the signatures
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const auto& b = boxes[j];
                const bool apart = a.col + a.width <= b.col || b.col + b.width <= a.col ||
                                   a.row + treasury::BOXHEIGHT <= b.row || b.row + treasury::BOXHEIGHT <= a.row;
                EXPECT_TRUE(apart) << a.caption << " / " << b.caption;
            }
        }
    }
    // The amount box of the Outside set starts 491 + 5 units right of SHEETCOL.
    EXPECT_EQ(treasury::placeOf("txtNaloziIznos", FormSet::Outside)->col, treasury::SHEETCOL + 491 + 5);
    // Form 60 hides this control, so the Outside layout gives it no place.
    EXPECT_FALSE(treasury::placeOf("txtNaloziSmetkaPrimac", FormSet::Outside));
}

// The sheet names its form and draws the boxes of the fields the form shows.
TEST(OrderForms, SheetOfEachForm) {
    // Collects the text shapes of a form's sheet, so the checks below see which captions the form
    // draws.
    const auto texts = [](const std::string& code) {
        std::set<std::string> out;
        for (const auto& shape : treasury::formSheet(treasury::orderForm(code)))
            if (shape.kind == ui::Shape::Kind::Text) out.insert(shape.text);
        return out;
    };
    // The picture name is "imgPP" followed by the form code.
    EXPECT_EQ(treasury::formPictureName("73"), "imgPP73");
    const auto sixty = texts("60"), ninety = texts("90"), cash = texts("94");
    EXPECT_TRUE(sixty.count("Образец 60"));
    EXPECT_TRUE(sixty.count("Трезорска сметка"));   // debited account, shown on 60
    EXPECT_FALSE(ninety.count("Трезорска сметка"));  // hidden on 90
    EXPECT_TRUE(cash.count("ЕМБГ на примачот"));
    EXPECT_TRUE(cash.count("Барање за готовинска исплата"));
    EXPECT_FALSE(cash.count("Повикување на број (одобрува)"));
}

}  // namespace
