sqlite3 Kasavel.db "SELECT VidNaTrezor FROM Isplakjaci WHERE ID = 3"
bash "$KASAVEL_SCENARIO_DIR/payments_orders_dump.sh"
