# The payment items; item 2 paid on 05.12.2026 for 01.11.-30.11.2026, without
# a decision date in the empty text, as the employee transfer leaves it.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/items.sql"
sqlite3 Kasavel.db "UPDATE Transakcii SET DatumNaPlacanje = '20261205', DatumPeriodOd = '20261101', DatumPeriodDo = '20261130', DatumResenieDo = '' WHERE ID = 2;"
