sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/../registers/isplakjaci.sql"
sqlite3 Kasavel.db "INSERT INTO IsplakjaciZiroSmetki VALUES (1, 1, '300000000012345');"
