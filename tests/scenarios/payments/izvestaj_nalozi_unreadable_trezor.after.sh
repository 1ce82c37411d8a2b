bash "$KASAVEL_SCENARIO_DIR/payments_orders_dump.sh"
sqlite3 Kasavel.db "SELECT count(*) FROM FajloviVoCekanje"
