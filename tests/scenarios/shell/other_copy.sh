# Sourced by a scenario's setup: another copy of the program, in a session of
# its own, holds the database "$1" for writing from the computer
# сметководство-2 until it is killed; its process number is in ../holder.pid.
# Its files stay out of the data folder, whose names after scripts list.
# Fails the setup when it does not hold the database.
setsid "$KASAVEL_BUILD_DIR/kasavel-hold-lock" "$1" сметководство-2 > ../held 2>&1 < /dev/null &
echo $! > ../holder.pid
for _ in $(seq 600); do  # up to 30 s: a loaded machine starts the holder late
  [ -s ../held ] && break
  sleep 0.05
done
grep -qx held ../held
