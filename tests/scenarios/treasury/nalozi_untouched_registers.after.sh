# The stored orders, the recipients' places and the payers' tax numbers.
bash "$KASAVEL_SCENARIO_DIR/nalozi_dump.sh"
sqlite3 -cmd ".mode quote" Kasavel.db "SELECT ID, Mesto FROM Primaci ORDER BY ID; SELECT ID, DanocenBroj FROM Isplakjaci ORDER BY ID"
