# Another copy of the program holds the database, from the computer
# сметководство-2, until the after script kills it. Its files stay out of the
# data folder, whose names the after script lists.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
setsid "$KASAVEL_BUILD_DIR/kasavel-hold-lock" Kasavel.db.lock сметководство-2 > ../held 2>&1 < /dev/null &
echo $! > ../holder.pid
for _ in $(seq 600); do  # up to 30 s: a loaded machine starts the holder late
  [ -s ../held ] && exit 0
  sleep 0.05
done
exit 1
