# The payment items, items 1 and 2 paid; item 2 paid on 05.12.2026 for
# 01.11.-30.11.2026, without a decision date in the empty text, as the
# employee transfer leaves it. A second sub-revenue, 032, of the inactive
# revenue type 03, whose first sub-revenue 031 item 1 has.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/items.sql"
sqlite3 Kasavel.db "UPDATE Transakcii SET DatumNaPlacanje = '20261205', DatumPeriodOd = '20261101', DatumPeriodDo = '20261130', DatumResenieDo = '' WHERE ID = 2;"
sqlite3 Kasavel.db "INSERT INTO Potprihodi (ID, Sifra, Opis, ProcentOdbitoci, SePlakjaPD, Status, TipoviPrihodiID, KontaID, ProgramaPrimac) VALUES (6, '032', 'Друг стар подвид', 0, 1, 1, 3, 1, '10');"
