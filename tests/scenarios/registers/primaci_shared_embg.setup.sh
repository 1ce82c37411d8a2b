sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/opstini.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi_transakcii.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/primaci.sql"
# Another program stored recipients 1 and 2 under one EMBG.
sqlite3 Kasavel.db "DROP INDEX Primaci1; UPDATE Primaci SET EMBG = '0101990455001' WHERE ID = 2;"
