# The payments fixture, TREZOR a link to itself, and the record of a file set
# aside there whose orders are stored.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/payments.sql"
ln -s TREZOR TREZOR
sqlite3 Kasavel.db "CREATE TABLE ZadrzaniFajlovi (Ime TEXT NOT NULL PRIMARY KEY);
INSERT INTO ZadrzaniFajlovi VALUES ('N1012091.OBM.задржан');"
