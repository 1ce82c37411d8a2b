#pragma once
// The treasury parameters: the one row of table Parametri, its defaults and
// the statements that read and write it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure/failure.h"
#include "platform/text/text_table.h"

struct sqlite3;

namespace shell {

struct AppState;

struct TreasuryParameters {
    std::string trezorskaSmetkaNaRM = "100000000063095";
    std::string trezorskaSmetkaNaFZOM = "100000000066005";
    std::string podsmetkaGotovinaNaRM = "630010001988921";
    std::string podsmetkaGotovinaNaFZOM = "660000000079812";
    std::string kontoGotovinaNaRM = "000000";
    std::string kontoGotovinaNaFZOM = "000000";
    std::optional<int> procentZaPD = 10;  // none when the stored value cannot be read
    std::string uplatnaSmetkaZaPD1 = "840";
    std::string uplatnaSmetkaZaPD2 = "01242";
    std::optional<int> procentZaDDV = 18;
};

extern const std::string PARAMETRICREATE;
// The same statement as the parameters window sends it, with two blanks before
// UplatnaSmetkaZaPD1: an error message shows it so.
extern const std::string PARAMETRICREATEWINDOW;
extern const std::string PARAMETRISELECT;

// The digits the percent boxes hold.
inline constexpr int PERCENT_DIGITS = 2;

// The parameters of a row of PARAMETRISELECT: texts as stored, the percents as
// storedPercent reads them.
TreasuryParameters parametersOfRow(const ui::TextTable& rows, std::size_t row);
// Every value between quotes, quotes doubled, texts exactly as held; a
// percent that could not be read is left out, so that it stays as stored.
std::string parametriInsert(const TreasuryParameters& p);
// Sets the ten columns of every row (a percent that could not be read left out).
std::string parametriUpdate(const TreasuryParameters& p);

// Creates the table when missing and reads its first row. A table that is
// empty gets the defaults as its row; a failed read gives the defaults without
// writing any.
TreasuryParameters loadParameters(sqlite3* db);
// Writes the parameters into every row; into a new row when the table has
// none. Fails with SQLite's message (the read-only database's, kind readOnly).
[[nodiscard]] outcome::Failure storeParameters(sqlite3* db, const TreasuryParameters& p);

TreasuryParameters parametersOf(const AppState& app);
void setParameters(AppState& app, const TreasuryParameters& p);

}  // namespace shell
