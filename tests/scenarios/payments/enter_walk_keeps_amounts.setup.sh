# The payment items' registers, and item 6 as the net-to-gross calculation
# left it (net 9350 grossed up to 10360), which the gross-to-net calculation
# of that gross would not give back.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/items.sql"
sqlite3 Kasavel.db "INSERT INTO Transakcii VALUES (6, '', '', '', 0, 10360, 3626, 1010, 9350, 0, '', '        ', '', 2, 1, 1, 1, 2, 1);"
