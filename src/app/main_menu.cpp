/*
 * Builds the main window's menu as data: each item pairs a vocabulary caption with the function
 * that opens its window, and an item with an empty caption and no function is a separator. The
 * treasury popup is rebuilt from treasury::orderForms() at each call, one item per form with its
 * code as the accelerator, then the salary import, the overview and the report. The simple code
 * tables share SIMPLEFORMS, each call naming its table, title, the table and column that refer to
 * it, and a message.
 */
#include "app/main_menu.h"

#include "app/about.h"
#include "app/login.h"
#include "app/parametri.h"
#include "app/users.h"
#include "payments/izvestaj.h"
#include "payments/prefrlanje.h"
#include "payments/transakcii.h"
#include "payments/vpregled.h"
#include "registers/isplakjaci.h"
#include "registers/potprihodi.h"
#include "registers/primaci.h"
#include "registers/simpleforms.h"
#include "registers/tipoviprihodi.h"
#include "shell/vocabulary.h"
#include "treasury/import_plata.h"
#include "treasury/izvestajtrezor.h"
#include "treasury/nalozi.h"
#include "treasury/order_forms.h"
#include "treasury/vpregledtrezor.h"

namespace shell {

namespace {
ui::MenuItem separator() { return {"", nullptr}; }

// The treasury popup: the order forms, their groups apart, then the batches.
std::vector<ui::MenuItem> treasuryItems() {
    using namespace vocab;
    std::vector<ui::MenuItem> items;
    int group = 0;
    for (const treasury::OrderForm& form : treasury::orderForms()) {
        // A separator goes before a form only when its group differs from the previous form's; the
        // first form never gets one, whatever its group.
        if (!items.empty() && form.menuGroup != group) items.push_back(separator());
        group = form.menuGroup;
        // The code is copied into a string the click handler owns, so the handler does not depend
        // on the form's storage after the loop.
        const std::string code(form.code);
        // For code 60 the caption is CMENUOBRAZEC + " (&60)", the & marking 6 as the item's
        // accelerator.
        items.push_back({CMENUOBRAZEC + " (&" + code + ")", [code] { treasury::NALOZI(code); }});
    }
    // After the forms: a separator, the import and the overview, another separator, then the
    // report.
    items.insert(items.end(), {
                                  separator(),
                                  {CMENUIMPORTPLATA, treasury::IMPORTPLATA},
                                  {CMENUVPREGLEDTREZOR, treasury::VPREGLEDTREZOR},
                                  separator(),
                                  {CMENUIZVESTAJTREZOR, treasury::IZVESTAJTREZOR},
                              });
    return items;
}
}  // namespace

std::vector<ui::MenuPopup> mainMenu() {
    using namespace vocab;
    using registers::SIMPLEFORMS;
    // Five popups in this order: data, treasury, payments, service, login.
    return {
        {CMENUPODATOCI,
         {
             {CMENUKONTA, [] { SIMPLEFORMS("Konta", CTITKONTA, "Nalozi", "KontaIsplakjaciID", CPORNEBRISEKONTO); }},
             {CMENUISPLAKJACI, registers::ISPLAKJACI},
             {CMENUPRIMACI, registers::PRIMACI},
             {CMENUOPSTINI, [] { SIMPLEFORMS("Opstini", CTITOPSTINI, "Primaci", "OpstiniID", CPORNEBRISEOPSTINA); }},
             {CMENUTIPOVIPRIHODI, registers::TIPOVIPRIHODI},
             {CMENUPOTPRIHODI, registers::POTPRIHODI},
             {CMENUTIPOVIKALKULACII,
              [] {
                  // Calculation types are checked against Transakcii.TipoviKalkulaciiID when a row
                  // is deleted.
                  SIMPLEFORMS("TipoviKalkulacii", CTITTIPOVIKALKULACII, "Transakcii", "TipoviKalkulaciiID",
                              CPORNEBRISETIPOVIKALKULACII);
              }},
             {CMENUTIPOVIPLACANJA,
              [] {
                  // Payment types likewise against Transakcii.TipoviPlacanjaID.
                  SIMPLEFORMS("TipoviPlacanja", CTITTIPOVIPLACANJA, "Transakcii", "TipoviPlacanjaID",
                              CPORNEBRISETIPOVIPLACANJA);
              }},
             separator(),
             {CMENUIZLEZ, [] { ui::Win("frmMain").release(); }},
         }},
        {CMENUTREZOR, treasuryItems()},
        {CMENUEPDD,
         {
             {CMENUSTAVKIZAPLAKJANJE, payments::TRANSAKCII},
             separator(),
             {CMENUKREIRAJFAJL, payments::VPREGLED},
             separator(),
             {CMENUIZVESTAJ, payments::IZVESTAJ},
         }},
        {CMENUSERVIS,
         {
             {CMENUPARAMETRI, PARAMETRITREZOR},
             {CMENUKORISNICI, KORISNICI},
             {CMENUZAPROGRAMATA, ZAPROGRAMATA},
             {"&Префрлање податоци од Rudan", payments::PREFRLANJE},
         }},
        {CMENULOGIN, {{CMENUPOVTORNOLOGIRANJE, LOGON}}},
    };
}

}  // namespace shell
