# The stored orders and the payers' treasury kinds.
bash "$KASAVEL_SCENARIO_DIR/nalozi_dump.sh"
sqlite3 -cmd ".mode quote" Kasavel.db "SELECT ID, VidNaTrezor FROM Isplakjaci ORDER BY ID"
