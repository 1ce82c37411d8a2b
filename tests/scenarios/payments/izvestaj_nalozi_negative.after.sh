# No file in the data folder but the database and its lock file, no order stored, every item as it was.
find . -type f ! -name Kasavel.db ! -name Kasavel.db.lock | sort
sqlite3 Kasavel.db "SELECT count(*) FROM Nalozi"
bash "$KASAVEL_SCENARIO_DIR/items_dump.sh"
