/*
 * Collects the register tables' statements into one list: the four code tables, the revenue types
 * and sub-revenues, then the payer and recipient lists, which each repeat Opstini's statement
 * first.
 */
#include "registers/register_tables.h"

#include "registers/code_table_sql.h"
#include "registers/isplakjaci_sql.h"
#include "registers/primaci_sql.h"
#include "registers/revenue_sql.h"

namespace registers {

std::vector<std::string> registerTablesCreate() {
    std::vector<std::string> statements;
    for (const char* table : {"Konta", "Opstini", "TipoviKalkulacii", "TipoviPlacanja"})
        statements.push_back(codeTableCreate(table));
    statements.push_back(revenueTypeCreate());
    statements.push_back(subRevenueCreate());
    for (auto& s : payerCreateStatements()) statements.push_back(std::move(s));
    for (auto& s : recipientCreateStatements()) statements.push_back(std::move(s));
    return statements;
}

}  // namespace registers
