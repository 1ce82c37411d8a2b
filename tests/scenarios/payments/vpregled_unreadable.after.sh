# No file in the data folder but the database and its lock file, and every item as it was stored.
find . -type f ! -name Kasavel.db ! -name Kasavel.db.lock | sort
bash "$KASAVEL_SCENARIO_DIR/items_dump.sh"
