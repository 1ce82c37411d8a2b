# The payments fixture; payer 3 with the e-mail its register asks for.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/payments.sql"
sqlite3 Kasavel.db "UPDATE Isplakjaci SET EMail = 'oou@struga.mk' WHERE ID = 3;"
