# Payers, accounts, recipients and account codes, then the orders.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/../treasury/nalozi.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/../treasury/vpregledtrezor.sql"
