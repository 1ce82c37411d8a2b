sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
