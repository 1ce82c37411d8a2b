# Someone who may write into the data folder has put a link at the note's name.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
echo "важно" > ../elsewhere.txt
ln -s ../elsewhere.txt Kasavel.db.lock
