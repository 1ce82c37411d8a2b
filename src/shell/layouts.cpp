/*
 * Defines the column captions, widths and alignments of the list windows, and the base queries of
 * the order row and the payment item row. Each of those two rows is described once, in a constexpr
 * table with one entry per column that gives its caption, its width in three lists and its
 * alignment. each() projects one field of such a table into the vector a window reads, so every
 * vector of a row has the table's length and order. The other lists get caption vectors only.
 * Everything is a namespace-scope constant, built during static initialisation and only read after
 * that.
 */
#include "shell/layouts.h"

#include <cstddef>

namespace layouts {

namespace {

// One column of a row as each list of the row shows it: its caption, its
// width there (0 hides a column whose value is still loaded) and its
// alignment in the list of its own table (0 left, 1 right, 2 centred; the
// overview and the report align every column left).
struct Column {
    // A plain pointer keeps the table constexpr; each<std::string> builds a std::string from it.
    const char* caption;
    // width is for the row's own window, the other two for the overview and the report. For
    // example, order column 3 is hidden in both the window and the overview but 80 pixels wide in
    // the report.
    int width, overviewWidth, reportWidth;
    // Read only into AJUSTNALOZI and AJUSTTRANS.
    int alignment;
};

// The 25 columns of the order row: the order window's own list, the treasury
// overview and the treasury report.
constexpr Column ORDERCOLUMNS[] = {
    // caption                   own  overview  report  alignment
    {"ID",                        0,        0,      0,         0},  // 1
    {"Образец",                   0,       30,     30,         1},  // 2
    {"Датум поднес.",             0,        0,     80,         0},  // 3
    {"Датум валута",             80,       80,     80,         0},  // 4
    {"Трезорска сметка",        120,      120,    120,         0},  // 5
    {"Сметка буџ. кор.",        120,      120,    120,         0},  // 6
    {"Конто задолжува",          60,       60,     60,         0},  // 7
    {"Програма",                 30,       30,     30,         0},  // 8
    {"Цел на дознака",          120,      120,    120,         0},  // 9
    {"Канц.",                    60,        0,      0,         0},  // 10
    {"Износ",                    80,       80,     80,         1},  // 11
    {"Сметка примач",           120,      120,    120,         0},  // 12
    {"Назив примач",            120,      120,    120,         0},  // 13
    {"Подсметка примач",        120,      120,    120,         0},  // 14
    {"Конто примач",             60,       60,     60,         0},  // 15
    {"Програма примач",          20,       20,     20,         0},  // 16
    {"Повикување на бр",        120,      120,    120,         0},  // 17
    {"Начин",                    40,       40,     40,         0},  // 18
    {"Даночен бр",              120,      120,    120,         0},  // 19
    {"IsplakjaciID",              0,        0,      0,         0},  // 20
    {"IsplakjaciZiroSmetkiID",    0,        0,      0,         0},  // 21
    {"KontaIsplakjaciID",         0,        0,      0,         0},  // 22
    {"PrimaciID",                 0,        0,      0,         0},  // 23
    {"PrimaciZiroSmetkiID",       0,        0,      0,         0},  // 24
    {"KontaPrimaciID",            0,        0,      0,         0},  // 25
};

// The 36 columns of the payment item row: the items window's own list, the
// payments overview and the payments report.
constexpr Column ITEMCOLUMNS[] = {
    // caption                   own  overview  report  alignment
    {"ID",                        0,        0,      0,         0},  // 1
    {"Датум плаќање",             0,        0,     80,         0},  // 2
    {"Датум од",                  0,        0,     80,         0},  // 3
    {"Датум до",                  0,        0,     80,         0},  // 4
    {"Сметка поднесувач",       120,        0,    120,         0},  // 5
    {"Вид приход",              120,      120,    120,         0},  // 6
    {"Шф",                       35,       35,     35,         0},  // 7
    {"Подвид приход",           120,      120,    120,         0},  // 8
    {"Шф",                       35,       35,     35,         0},  // 9
    {"Вид плаќање",              95,       95,     95,         0},  // 10
    {"Шифра",                    50,       50,     50,         0},  // 11
    {"Име примач",               90,       90,     90,         0},  // 12
    {"Презиме примач",           90,       90,     90,         0},  // 13
    {"ЕМБГ",                    105,      105,    105,         0},  // 14
    {"Опш",                      40,       40,     40,         0},  // 15
    {"Сметка примач",           120,      120,    120,         1},  // 16
    {"Аванс",                    62,       62,     62,         1},  // 17
    {"Бруто",                    68,       68,     68,         1},  // 18
    {"Одбитоци",                 75,       75,     75,         1},  // 19
    {"Перс.Данок",               80,       80,     80,         1},  // 20
    {"Нето",                     65,       65,     65,         1},  // 21
    {"ДДВ",                      70,       70,     70,         0},  // 22
    {"Број решение дог",        120,      120,    120,         0},  // 23
    {"Датум",                   100,      100,    100,         0},  // 24
    {"Забелешка",               200,      200,    200,         0},  // 25
    {"IsplakjaciZiroSmetkiID",  100,        0,      0,         0},  // 26
    {"PrimaciZiroSmetkiID",     100,        0,      0,         0},  // 27
    {"TipoviPrihodiID",         100,        0,      0,         0},  // 28
    {"PotprihodiID",            100,        0,      0,         0},  // 29
    {"TipoviKalkulaciiID",      100,        0,      0,         0},  // 30
    {"TipoviPlacanjaID",        100,        0,      0,         0},  // 31
    {"PrimaciID",               100,        0,      0,         0},  // 32
    {"KontoSifra",              100,        0,      0,         0},  // 33
    {"PrihodnaPrograma",        100,        0,      0,         0},  // 34
    {"UplSmetka1",              100,        0,      0,         0},  // 35
    {"UplSmetka2",                0,        0,      0,         0},  // 36
};

// One entry of every column of the row.
template <class T, std::size_t N>
std::vector<T> each(const Column (&columns)[N], auto Column::*field) {
    // T is the element type the caller asks for, and the member pointer picks the field. For
    // example, each<int>(ORDERCOLUMNS, &Column::width) starts 0, 0, 0, 80, 120.
    std::vector<T> out;
    // N is deduced from the array reference, so the vector holds 25 entries for orders and 36 for
    // items.
    out.reserve(N);
    // Kept in table order, so entry i describes value i of the row's SELECT.
    for (const Column& c : columns) out.emplace_back(c.*field);
    return out;
}

}  // namespace

// Captions of the lists that set their own widths and alignments.
const std::vector<std::string> AHEADERSKORISNICI = {
    "ID", "Корисничко име", "Лозинка", "Опис",
};

// Every caption list in this file, tables included, starts with "ID".
const std::vector<std::string> AHEADERSSIMPLEFORMS = {
    "ID", "Шифра", "Опис", "Статус",
};

// Ten captions; "Шифра" appears twice, once after each description, so a caption alone does not
// single out a column.
const std::vector<std::string> AHEADERSTIPOVIPRIHODI = {
    "ID", "Опис тип на приход", "Шифра", "Опис конто",
    "Шифра", "Пг", "Уп. сметка 1", "Уп. сметка 2",
    "Статус", "TipoviPrihodiID",
};

// Fifteen captions, with "Шифра" three times; the last two are the key columns KontaID and
// TipoviPrihodiID.
const std::vector<std::string> AHEADERSPOTPRIHODI = {
    "ID", "Опис подвид на приход", "Шифра", "Опис вид на приход",
    "Шифра", "Опис конто", "Шифра", "Одбитоци",
    "ПД", "Статус", "Програма", "Уплатна сметка 1",
    "Уплатна сметка 2", "KontaID", "TipoviPrihodiID",
};

// Sixteen captions, ending in the key column OpstiniID.
const std::vector<std::string> AHEADERSISPLAKJACI = {
    "ID", "Име", "Улица", "Број",
    "Седиште", "Матичен бр", "Даночен бр", "ЕМаил",
    "Трез.канц.", "Дв.", "Општина", "Инст",
    "Трезор", "Прг", "С", "OpstiniID",
};

// Twelve captions, also ending in OpstiniID.
const std::vector<std::string> AHEADERSPRIMACI = {
    "ID", "Име", "Презиме", "Улица",
    "Број", "Седиште", "Општина", "Матичен бр",
    "Даночен бр", "ЕМаил", "ДДВ", "OpstiniID",
};

// Two captions: the row's ID and the account number.
const std::vector<std::string> AHEADERSZIRO = {
    "ID", "Жиро сметка",
};

// Payment orders: one row of 25 values. Ends with a blank so that a window
// appends its WHERE clause directly.
const std::string STRNALOZI =
    "SELECT  t.ID, t.Obrazec, t.DatumNaPodnesuvanje, t.DatumNaDospeanost, "
    "t.SmetkaZadolzuva, t.PodsmetkaZadolzuva, t.KontoZadolzuva,  "
    "t.ProgramaZadolzuva, t.CelNaDoznaka, t.TrezorskaKancelarija,  t.Iznos, "
    "t.SmetkaPrimac, t.NazivPrimac,  t.PodsmetkaPrimac,  t.KontoPrimac,  "
    "t.ProgramaPrimac, t.PovikuvanjeNaBroj, t.Nacin, t.DanocenBroj, t.IsplakjaciID, "
    "t.IsplakjaciZiroSmetkiID,  t.KontaIsplakjaciID, t.PrimaciID, "
    "t.PrimaciZiroSmetkiID, t.KontaPrimaciID   "
    "from Nalozi AS t ";

// Payment items: one row of 36 values. The master tables are outer-joined so a
// missing one gives empty values; an item without its sub-revenue is not listed.
const std::string STRTRANSAKCII =
    "SELECT  t.ID, t.DatumNaPlacanje, t.DatumPeriodOd, t.DatumPeriodDo, "
    "iz.ZiroSmetka, tp.Opis, tp.Sifra, pp.Opis,  pp.Sifra, pl.Opis, pl.Sifra, "
    "TRIM(p.Ime), TRIM(p.Prezime), p.EMBG, o.Sifra, pz.ZiroSmetka,  t.IznosAvans, "
    "t.IznosBruto, t.IznosOdbitoci, t.IznosDanok, t.IznosNeto, t.IznosDDV,  "
    "t.BrojResenieDo, t.DatumResenieDo, t.Komentar, t.IsplakjaciZiroSmetkiID, "
    "t.PrimaciZiroSmetkiID, t.TipoviPrihodiID, t.PotprihodiID, t.TipoviKalkulaciiID, "
    "t.TipoviPlacanjaID, p.ID,  k.Sifra, pp.ProgramaPrimac, pp.UplatnaSmetkaZaPD1, "
    "pp.UplatnaSmetkaZaPD2   "
    "from Transakcii AS t  "
    "LEFT OUTER JOIN IsplakjaciZiroSmetki AS iz ON t.IsplakjaciZiroSmetkiID = iz.ID  "
    "LEFT OUTER JOIN Isplakjaci AS i ON iz.IsplakjaciID = i.ID  "
    "LEFT OUTER JOIN PrimaciZiroSmetki AS pz ON t.PrimaciZiroSmetkiID = pz.ID  "
    "LEFT OUTER JOIN Primaci AS p ON pz.PrimaciID = p.ID  "
    "LEFT OUTER JOIN Opstini AS o ON p.OpstiniID = o.ID  "
    "LEFT OUTER JOIN TipoviPrihodi AS tp ON t.TipoviPrihodiID = tp.ID  "
    "JOIN Potprihodi AS pp ON pp.ID = t.PotprihodiID  "
    "LEFT OUTER JOIN Konta AS k ON pp.KontaID = k.ID  "
    "LEFT OUTER JOIN TipoviKalkulacii AS tk ON t.TipoviKalkulaciiID = tk.ID  "
    "LEFT OUTER JOIN TipoviPlacanja AS pl ON t.TipoviPlacanjaID = pl.ID ";

// ORDERCOLUMNS is constexpr and so is filled before these vectors are built from it. The vectors
// themselves are ready only once this file's static initialisation has run.
const std::vector<std::string> AHEADERSNALOZI = each<std::string>(ORDERCOLUMNS, &Column::caption);
// The order window hides columns 1 to 3 and 20 to 25.
const std::vector<int> AWIDTHSNALOZI = each<int>(ORDERCOLUMNS, &Column::width);
// The treasury overview hides columns 1, 3, 10 and 20 to 25.
const std::vector<int> AWIDTHSVPREGLEDTREZOR = each<int>(ORDERCOLUMNS, &Column::overviewWidth);
// The treasury report shows column 3 at 80 pixels and hides columns 1, 10 and 20 to 25.
const std::vector<int> AWIDTHSIZVESTAJTREZOR = each<int>(ORDERCOLUMNS, &Column::reportWidth);
// Only column 2 (Образец) and column 11 (Износ) are right-aligned.
const std::vector<int> AJUSTNALOZI = each<int>(ORDERCOLUMNS, &Column::alignment);

// Captions 7 and 9 are both "Шф", one after each revenue description.
const std::vector<std::string> AHEADERSTRANSAKCII = each<std::string>(ITEMCOLUMNS, &Column::caption);
// The items window hides columns 1 to 4 and 36, and gives columns 26 to 35 100 pixels each under
// their key names.
const std::vector<int> AWIDTHSTRANS = each<int>(ITEMCOLUMNS, &Column::width);
// The payments overview hides columns 1 to 5 and 26 to 36.
const std::vector<int> AWIDTHSVPREGLED = each<int>(ITEMCOLUMNS, &Column::overviewWidth);
// The payments report hides column 1 and columns 26 to 36, and shows the dates of columns 2 to 4
// at 80 pixels.
const std::vector<int> AWIDTHSIZVESTAJ = each<int>(ITEMCOLUMNS, &Column::reportWidth);
// Columns 16 to 21 are right-aligned; column 22 (ДДВ) is left-aligned.
const std::vector<int> AJUSTTRANS = each<int>(ITEMCOLUMNS, &Column::alignment);

}  // namespace layouts
