bash "$KASAVEL_SCENARIO_DIR/payments_orders_dump.sh"
ls -A TREZOR/N1012261.OBM
sqlite3 Kasavel.db "SELECT count(*) FROM FajloviVoCekanje"
