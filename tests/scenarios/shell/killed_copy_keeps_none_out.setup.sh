# A copy that held the database was killed: the system let its lock go with it.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
"$KASAVEL_BUILD_DIR/kasavel-hold-lock" Kasavel.db.lock сметководство-2 > ../held 2>&1 < /dev/null &
holder=$!
for _ in $(seq 600); do  # up to 30 s: a loaded machine starts the holder late
  [ -s ../held ] && break
  sleep 0.05
done
[ -s ../held ] || exit 1
kill -KILL "$holder"
{ wait "$holder"; } 2> /dev/null  # its end by the kill is no failure of the setup
exit 0
