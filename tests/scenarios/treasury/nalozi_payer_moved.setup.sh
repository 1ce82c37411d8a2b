# The orders fixture. Whenever an order is changed, a trigger moves payer 3 to
# the health fund's treasury behind the program's back, as another program
# writing to the database would.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi_orders.sql"
sqlite3 Kasavel.db "CREATE TRIGGER payerMoved AFTER UPDATE ON Nalozi BEGIN
  UPDATE Isplakjaci SET VidNaTrezor = 'FZM' WHERE ID = 3; END;"
# Payer 3 with the e-mail its register asks for.
sqlite3 Kasavel.db "UPDATE Isplakjaci SET EMail = 'oou@struga.mk' WHERE ID = 3;"
