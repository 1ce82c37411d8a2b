sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/items.sql"
# Item 2 stored with a negative gross, from before its box refused the minus sign.
sqlite3 Kasavel.db "UPDATE Transakcii SET IznosBruto = -12345 WHERE ID = 2"
