# Another copy of the program holds the database, from the computer
# сметководство-2, until the after script kills it.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
. "$KASAVEL_SCENARIO_DIR/other_copy.sh" Kasavel.db
