/*
 * Builds the SQL text of the recipient register: the creation statements, the list query, one
 * recipient's account rows, and the INSERT and UPDATE of a save. Only recipientRefusal reads the
 * database, to find out whether another recipient already holds a tax number. columns pairs each
 * Recipient field with its column name. That list is shared by the INSERT, which writes the values
 * in that order, and by the UPDATE's assignments. recipientSave builds both statements at once and
 * leaves to its caller which one runs.
 */
#include "registers/primaci_sql.h"

#include <cstdlib>
#include <utility>

#include "registers/code_table_sql.h"
#include "registers/held_values.h"
#include "registers/statements.h"
#include "shell/sql1.h"
#include "shell/udfs.h"
#include "shell/vocabulary.h"

namespace registers {

std::string recipientAccountRows(std::string_view recipientId) {
    return "SELECT ID, '', ZiroSmetka FROM PrimaciZiroSmetki WHERE PrimaciID = " + shell::quoted(recipientId) +
           " ORDER BY ID";
}

namespace {

// This order must stay the same as recipientInsert's column list, because the INSERT takes its
// values by position.
std::vector<std::pair<std::string, std::string>> columns(const Recipient& r) {
    return {{"Ime", r.ime},
            {"Prezime", r.prezime},
            {"Adresa", r.adresa},
            {"AdresaBroj", r.adresaBroj},
            {"Mesto", r.mesto},
            {"OpstiniID", r.opstiniId},
            {"MaticenBroj", r.maticenBroj},
            {"EMBG", r.embg},
            {"EMail", r.email},
            {"DDVObvrznik", r.ddvObvrznik}};
}

}  // namespace

// Index 1 must stay the Primaci CREATE, because addControls reads its box widths from there. Ime,
// Prezime, MaticenBroj and EMBG are NOT NULL, and the empty strings that a save writes for blank
// boxes still satisfy that.
std::vector<std::string> recipientCreateStatements() {
    return {codeTableCreate("Opstini"),
            " CREATE TABLE IF NOT EXISTS Primaci ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
            "Ime\tNVARCHAR(50) NOT NULL, Prezime\tNVARCHAR(50) NOT NULL, Adresa\tNVARCHAR(50), AdresaBroj\tNVARCHAR(10), Mesto NVARCHAR(50), "
            "MaticenBroj CHAR(8) NOT NULL,  EMBG CHAR(13) NOT NULL,  EMail VARCHAR(50),  OpstiniID INTEGER NOT NULL,  "
            "DDVObvrznik INTEGER NOT NULL  );",
            " CREATE TABLE IF NOT EXISTS PrimaciZiroSmetki (  ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
            "PrimaciID\tINTEGER NOT NULL, ZiroSmetka CHAR(15) NOT NULL,  FOREIGN KEY(PrimaciID) REFERENCES "
            "Primaci(ID) ) ",
            "CREATE UNIQUE INDEX IF NOT EXISTS PrimaciZiroSmetki1 on PrimaciZiroSmetki (PrimaciID, ZiroSmetka) ;",
            "DROP INDEX IF EXISTS Primaci1 ;"};
}

// The grid's twelve columns and listedRecipient's positions depend on this column order. The outer
// join keeps a recipient whose OpstiniID matches no municipality, such as the default "0", and
// shows it with no code.
std::string recipientList() {
    return " SELECT  p.ID, p.Ime, p.Prezime, p.Adresa, p.AdresaBroj, p.Mesto, o.Sifra, p.MaticenBroj, p.EMBG, "
           "p.EMail, p.DDVObvrznik, p.OpstiniID  FROM Primaci AS p  LEFT OUTER JOIN Opstini AS o ON "
           "p.OpstiniID = o.ID ";
}

// Column 10 here is 0-based, so it is the 11th column, DDVObvrznik. Its text is read as a number
// ("1" gives 1, and text that is not a number gives 0) and is replaced by CHKINTTOCH's mark.
void showRecipientTicks(ui::TextTable& rows) {
    for (std::size_t r = 0; r < rows.rows(); ++r)
        rows.setCell(r, 10, shell::CHKINTTOCH(std::atoll(std::string(rows.cell(r, 10)).c_str())));
}

const AccountTables& recipientAccounts() {
    // Built once, on the first call. uses lists the tables whose PrimaciZiroSmetkiID can name an
    // account, each with its own message.
    static const AccountTables t{
        .table = "PrimaciZiroSmetki",
        .ownerColumn = "PrimaciID",
        .uses = {{"Transakcii", "PrimaciZiroSmetkiID", vocab::CPORNEBRISEPRIMACIZIROTRANSAKCII},
                 {"Nalozi", "PrimaciZiroSmetkiID", vocab::CPORNEBRISEPRIMACIZIRONALOZI}},
        .keepListed = true,
    };
    return t;
}

outcome::Result<std::optional<shell::Refusal>> recipientRefusal(sqlite3* db, const Recipient& r,
                                                                const std::string& id) {
    using namespace vocab;
    using R = std::optional<shell::Refusal>;
    // The checks run in this order, so the first failing box is the one reported: the name, then
    // the seat, then the tax number.
    if (shell::isBlank(r.ime)) return R({CPORPRAZENIME, "txtPrimaciIme"});
    if (shell::isBlank(r.mesto)) return R({CPORPRAZENSEDISTE, "txtPrimaciSediste"});
    // No index makes EMBG unique: a filled one that another recipient holds is refused.
    if (shell::isBlank(r.embg)) return R();
    const outcome::Result<bool> taken = heldByAnother(db, "Primaci", "EMBG", r.embg, id);
    // A failed read is returned as a failure and not as a refusal.
    if (!taken.ok()) return taken.failure();
    if (taken.value()) return R({CPORPRIMACDANOCENBROJVECPOSTOJI, "txtPrimaciDanocenBroj"});
    return R();
}

std::string recipientInsert(const Recipient& r) {
    std::vector<std::string> values;
    for (const auto& c : columns(r)) values.push_back(c.second);
    return " INSERT INTO Primaci  (Ime, Prezime, Adresa, AdresaBroj, Mesto, OpstiniID, MaticenBroj, EMBG, EMail, "
           "DDVObvrznik ) VALUES  ('" +
           quotedList(values) + "');";
}

// Uses the same column pairs as the INSERT, so both statements write the same ten columns.
std::string recipientUpdate(const Recipient& r, const std::string& id) {
    return " UPDATE Primaci SET " + assignments(columns(r)) + " WHERE ID = " + shell::quoted(id) + ";";
}

RecordSave recipientSave(const Recipient& r, const std::string& id) {
    return {.insert = recipientInsert(r),
            .update = recipientUpdate(r, id),
            .lostMessage = vocab::CPORGRESKAZIROSMETKI,
            .foreignMessage = vocab::CPORPRIMACZIROVECPOSTOJI};
}

}  // namespace registers
