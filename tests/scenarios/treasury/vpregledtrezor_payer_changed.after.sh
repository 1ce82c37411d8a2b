# The payer's stored tax number, the file written and every order's submission date.
sqlite3 Kasavel.db "SELECT DanocenBroj FROM Isplakjaci WHERE ID = 3"
bash "$KASAVEL_SCENARIO_DIR/vpregledtrezor.after.sh"
