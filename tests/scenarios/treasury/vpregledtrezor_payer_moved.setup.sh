# The overview's orders; payer 3 with the e-mail its register asks for.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/vpregledtrezor.sql"
sqlite3 Kasavel.db "UPDATE Isplakjaci SET EMail = 'oou@struga.mk' WHERE ID = 3;"
