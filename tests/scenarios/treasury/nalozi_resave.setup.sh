# The orders fixture; orders 1 and 3 of form 60 submitted on 01.12.2026, the
# amount of order 1 stored as the number 1500; a submitted form 80 order 8.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi_orders.sql"
sqlite3 Kasavel.db "UPDATE Nalozi SET DatumNaPodnesuvanje = '20261201', Iznos = '1500' WHERE ID = 1;
UPDATE Nalozi SET DatumNaPodnesuvanje = '20261201' WHERE ID = 3;
INSERT INTO Nalozi VALUES (8, '20261201', '20261204', '100000000063095', '788014101263814', '424110', '11', 'Патни во готово', '101', '             300.00', '100000000063095', 'Ана Анова Скопје', '                  ', 'А12345', '67', '0101990455001', '80', '2', '0101990455001', 3, 1, 1, 1, 0, 0);"
