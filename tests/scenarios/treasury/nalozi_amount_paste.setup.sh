# The orders fixture.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi.sql"
# An order stored with 1234.50, in the table as the order list creates it.
grep '^CREATE TABLE IF NOT EXISTS Nalozi' "$KASAVEL_SCENARIO_DIR/nalozi_orders.sql" | sqlite3 Kasavel.db
sqlite3 Kasavel.db "INSERT INTO Nalozi VALUES (1, '', '20261201', '100000000063095', '788014101263814', '401110', '11', 'Стар налог', '101', 1234.5, '500000000000001', 'Ана Анова Скопје', '', '', '', 'S1', '60', '2', '4030990123456', 3, 1, 2, 1, 1, 0);"
