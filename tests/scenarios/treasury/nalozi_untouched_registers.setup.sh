# The orders fixture; orders 1, 2 and 3 of form 60 (payer 3) submitted on
# 01.12.2026: orders 1 and 2 pay recipient 1, order 3 recipient 2.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi_orders.sql"
sqlite3 Kasavel.db "UPDATE Nalozi SET DatumNaPodnesuvanje = '20261201' WHERE ID IN (1, 2, 3);"
# Payer 3 with the e-mail its register asks for.
sqlite3 Kasavel.db "UPDATE Isplakjaci SET EMail = 'oou@struga.mk' WHERE ID = 3;"
