# A file where the folder should be, a link that leads to itself, and no folder at all.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
echo 'not a folder' > plata.txt
ln -s loop loop
