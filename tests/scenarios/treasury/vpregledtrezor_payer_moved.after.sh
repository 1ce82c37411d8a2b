# The payer's stored treasury kind, the file written and every order's submission date.
sqlite3 Kasavel.db "SELECT VidNaTrezor FROM Isplakjaci WHERE ID = 3"
bash "$KASAVEL_SCENARIO_DIR/vpregledtrezor.after.sh"
