/*
 * Builds the SQL texts of the payer register and reads the current payer. The list and the
 * current-payer read share one column list, payerQuery, and differ only in the municipality
 * column: its description for the list, its code for the read. payerRefusal runs the save's checks
 * in order, stopping at the first that fails and touching the database only for the tax number.
 * The insert and the update both take their column order from `columns`. storedPayer and
 * ISPLAKJACICITAJ both map the first row of readPayer through currentPayerOf.
 */
#include "registers/isplakjaci_sql.h"

#include <utility>

#include "platform/text/utf8.h"
#include "registers/code_table_sql.h"
#include "registers/held_values.h"
#include "registers/statements.h"
#include "shell/app_state.h"
#include "shell/sql1.h"
#include "shell/vocabulary.h"

namespace registers {

// The ID comes twice, then "name seat" as the label; the rows are sorted by that same label.
const std::string PAYERROWS =
    "select ID, ID, Naziv || ' ' || Sediste from Isplakjaci order by Naziv || ' ' || Sediste";

std::string payerAccountRows(std::string_view payerId) {
    return "SELECT ID, '', ZiroSmetka FROM IsplakjaciZiroSmetki WHERE IsplakjaciID = " + shell::quoted(payerId);
}

namespace {

using shell::doubleQuotes;

// The list's columns; the current payer takes the municipality's code where
// the list shows its description.
std::string payerQuery(const std::string& municipality) {
    // Sixteen columns, the municipality text at index 10; currentPayerOf reads them by these
    // indexes and the list grid shows them one cell further on.
    return " SELECT  i.ID, i.Naziv, i.AdresaUlica, i.AdresaBroj, i.Sediste, i.MaticenBroj, i.DanocenBroj, i.EMail,  "
           "i.TrezorskaKancelarija, i.DvojazicenIspis, " +
           municipality +
           ", i.KratenkaInstitucija, i.VidNaTrezor, i.Programa, i.VidNaSlog, i.OpstiniID  FROM Isplakjaci AS i  LEFT "
           "OUTER JOIN Opstini AS o ON i.OpstiniID = o.ID ";
}

// The order must match the INSERT's column list, because payerInsert writes only the values, in
// this order.
std::vector<std::pair<std::string, std::string>> columns(const Payer& p) {
    return {{"Naziv", p.naziv},
            {"AdresaUlica", p.adresaUlica},
            {"AdresaBroj", p.adresaBroj},
            {"Sediste", p.sediste},
            {"MaticenBroj", p.maticenBroj},
            {"DanocenBroj", p.danocenBroj},
            {"KratenkaInstitucija", p.kratenkaInstitucija},
            {"DvojazicenIspis", p.dvojazicenIspis},
            {"VidNaTrezor", p.vidNaTrezor},
            {"Programa", p.programa},
            {"VidNaSlog", p.vidNaSlog},
            {"OpstiniID", p.opstiniId},
            {"EMail", p.email},
            {"TrezorskaKancelarija", p.trezorskaKancelarija}};
}

}  // namespace

// Index 1 is the payer table, which addControls takes for its box widths. Unique indexes keep
// DanocenBroj and ZiroSmetka unique in their tables.
std::vector<std::string> payerCreateStatements() {
    return {codeTableCreate("Opstini"),
            " CREATE TABLE IF NOT EXISTS Isplakjaci ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
            "Naziv\tNVARCHAR(50) NOT NULL, AdresaUlica\tNVARCHAR(50), AdresaBroj\tNVARCHAR(10), Sediste NVARCHAR(50), MaticenBroj CHAR(7) "
            "NOT NULL,  DanocenBroj CHAR(13) NOT NULL,  EMail VARCHAR(50), TrezorskaKancelarija CHAR(3), "
            "DvojazicenIspis INTEGER, OpstiniID INTEGER NOT NULL, KratenkaInstitucija CHAR(3), VidNaTrezor CHAR(3), "
            "Programa CHAR(2), VidNaSlog CHAR(1)  );",
            "CREATE UNIQUE INDEX IF NOT EXISTS Isplakjaci1 on Isplakjaci (DanocenBroj) ;",
            " CREATE TABLE IF NOT EXISTS IsplakjaciZiroSmetki (  ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
            "IsplakjaciID\tINTEGER NOT NULL, ZiroSmetka CHAR(15) NOT NULL,  FOREIGN KEY(IsplakjaciID) REFERENCES "
            "Isplakjaci(ID) ) ",
            "CREATE UNIQUE INDEX IF NOT EXISTS IsplakjaciZiroSmetki1 on IsplakjaciZiroSmetki (ZiroSmetka) ;"};
}

std::string payerList() { return payerQuery("o.Opis"); }

// Columns ID, description, code.
const char* const MUNICIPALITYROWS = "select ID, Opis, Sifra from opstini order by Opis";

const AccountTables& payerAccounts() {
    // Built once on first call; an account that Transakcii or Nalozi names by
    // IsplakjaciZiroSmetkiID is not deleted.
    static const AccountTables t{
        .table = "IsplakjaciZiroSmetki",
        .ownerColumn = "IsplakjaciID",
        .uses = {{"Transakcii", "IsplakjaciZiroSmetkiID", vocab::CPORNEBRISEISPLAKJACIZIROTRANSAKCII},
                 {"Nalozi", "IsplakjaciZiroSmetkiID", vocab::CPORNEBRISEISPLAKJACIZIRONALOZI}},
    };
    return t;
}

outcome::Result<std::optional<shell::Refusal>> payerRefusal(sqlite3* db, const Payer& p, const std::string& id) {
    using namespace vocab;
    // The box name is "txtIsplakjaci" plus the column, the same names addControls gives its boxes,
    // so a refusal can point at one.
    const auto refused = [](const std::string& message, const char* column) {
        return std::optional(shell::Refusal{message, std::string("txtIsplakjaci") + column});
    };
    // The order of the checks decides which message is shown: the five empty-box checks come
    // before the database is read for the tax number.
    if (p.naziv.empty()) return refused(CPORPRAZENNAZIV, "Naziv");
    if (p.sediste.empty()) return refused(CPORPRAZENSEDISTE, "Sediste");
    if (p.programa.empty()) return refused(CPORPRAZENPROGRAMA, "Programa");
    if (p.danocenBroj.empty()) return refused(CPORPRAZENDANOCENBROJ, "DanocenBroj");
    if (p.email.empty()) return refused(CPORPRAZENEMAIL, "EMail");
    const outcome::Result<bool> taken = heldByAnother(db, "Isplakjaci", "DanocenBroj", p.danocenBroj, id);
    // A failed read is passed on as a failure, not as a refusal, so the save neither goes on nor
    // blames the box.
    if (!taken.ok()) return taken.failure();
    if (taken.value()) return refused(CPORISPLAKJACDANOCENBROJVECPOSTOJI, "DanocenBroj");
    if (p.kratenkaInstitucija.empty()) return refused(CPORPRAZENKRATENKANAINSTITUCIJA, "KratenkaInstitucija");
    // Bytes: it names the treasury order file, where a Cyrillic letter takes two.
    if (p.kratenkaInstitucija.size() != 3) return refused(CPORDOLZINAKRATENKANAINSTITUCIJA, "KratenkaInstitucija");
    return std::optional<shell::Refusal>();
}

std::string payerInsert(const Payer& p) {
    std::vector<std::string> values;
    for (const auto& c : columns(p)) values.push_back(c.second);
    return " INSERT INTO Isplakjaci  (Naziv, AdresaUlica, AdresaBroj, Sediste, MaticenBroj, DanocenBroj, "
           "KratenkaInstitucija,  DvojazicenIspis, VidNaTrezor, Programa, VidNaSlog,  OpstiniID,  EMail,  "
           "TrezorskaKancelarija ) VALUES  ('" +
           quotedList(values) + "');";
}

std::string payerUpdate(const Payer& p, const std::string& id) {
    // The same column and value pairs as the insert, set on the row whose ID is `id`.
    return " UPDATE Isplakjaci SET " + assignments(columns(p)) + " WHERE ID = " + shell::quoted(id) + ";";
}

RecordSave payerSave(const Payer& p, const std::string& id) {
    // Both statements are built here; which one runs is left to the caller.
    return {.insert = payerInsert(p),
            .update = payerUpdate(p, id),
            .lostMessage = vocab::CPORPROBLEMIPRIUPDATE,
            .foreignMessage = vocab::CPORISPLAKJACZIROVECPOSTOJI};
}

namespace {

// The current payer of the first row of the payer's read; texts empty and the
// fixed-width fields blank when there is none.
CurrentPayer currentPayerOf(const ui::TextTable& rows) {
    // With no row every field reads as empty, and fitBytes then gives the fixed-width fields at
    // their widths.
    const auto value = [&](std::size_t column) { return rows.empty() ? std::string() : rows.at(0, column); };
    CurrentPayer payer;
    payer.MISPLAKJACINAZIV = value(1);
    payer.MISPLAKJACISEDISTE = value(4);
    payer.MDANOCENBROJ = utf8::fitBytes(value(6), CurrentPayer::taxNumberBytes);
    payer.MEMAIL = value(7);
    payer.MTREZORSKAKANCELARIJA = value(8);
    // Column 10 holds o.Sifra here, since readPayer asks for the municipality's code.
    payer.MOPSTINAKOD = utf8::fitBytes(value(10), CurrentPayer::municipalityBytes);
    payer.MKRATENKAINSTITUCIJA = utf8::fitBytes(value(11), CurrentPayer::abbreviationBytes);
    payer.MVIDNATREZOR = utf8::fitBytes(value(12), CurrentPayer::treasuryKindBytes);
    payer.MPROGRAMAZADOLZUVA = utf8::fitBytes(value(13), CurrentPayer::programmeBytes);
    return payer;
}

outcome::Result<ui::TextTable> readPayer(sqlite3* db, const std::string& payerId) {
    return shell::read(db, payerQuery("o.Sifra") + " WHERE i.ID = '" + doubleQuotes(payerId) + "'");
}

}  // namespace

outcome::Result<std::optional<CurrentPayer>> storedPayer(sqlite3* db, const std::string& payerId) {
    const outcome::Result<ui::TextTable> read = readPayer(db, payerId);
    if (!read.ok()) return read.failure();
    // Unlike ISPLAKJACICITAJ, no matching payer gives no payer rather than blank fields.
    if (read.value().empty()) return std::optional<CurrentPayer>();
    return std::optional(currentPayerOf(read.value()));
}

outcome::Failure ISPLAKJACICITAJ(sqlite3* db, const std::string& payerId, CurrentPayer& payer) {
    const outcome::Result<ui::TextTable> read = readPayer(db, payerId);
    if (!read.ok()) return read.failure();
    // The record is overwritten only after a read that succeeded.
    payer = currentPayerOf(read.value());
    return {};
}

bool ISPLAKJACICITAJ(const std::string& payerId, CurrentPayer& payer) {
    // Runs on the program's database; its failure is shown here and the result is true only when
    // the read succeeded.
    const outcome::Failure failure = ISPLAKJACICITAJ(shell::app().DB, payerId, payer);
    shell::showFailure(failure);
    return !failure.failed();
}

}  // namespace registers
