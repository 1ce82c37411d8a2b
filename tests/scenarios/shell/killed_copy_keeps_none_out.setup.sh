# A copy that held the database was killed: the system let its lock go with it.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
. "$KASAVEL_SCENARIO_DIR/other_copy.sh" Kasavel.db || exit 1
holder=$(cat ../holder.pid)
kill -KILL "$holder"
{ wait "$holder"; } 2> /dev/null  # its end by the kill is no failure of the setup
exit 0
