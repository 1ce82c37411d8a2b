# The payment items' registers and items; item 2's note is in two lines with
# a CR LF pair between them, and item 8 has none.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/items.sql"
sqlite3 Kasavel.db "UPDATE Transakcii SET Komentar = 'прв ред' || char(13, 10) || 'втор ред' WHERE ID = 2;
INSERT INTO Transakcii VALUES (8, '', '', '', 0, 500, 0, 0, 500, 0, '', '        ', '', 2, 3, 1, 2, 2, 1);"
