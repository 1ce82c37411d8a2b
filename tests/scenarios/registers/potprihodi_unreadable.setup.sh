# Sub-revenues whose deduction percent another program left unreadable
# (text 'NaN', 1e400 stored as an infinity) or with decimals the box does not show.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/../payments/items.sql"
sqlite3 Kasavel.db "INSERT INTO Potprihodi (ID, Sifra, Opis, ProcentOdbitoci, SePlakjaPD, Status, TipoviPrihodiID, KontaID, ProgramaPrimac) VALUES
  (6, '013', 'Не е број', 'NaN', 1, 1, 1, 1, '10'),
  (7, '014', 'Бесконечен', 1e400, 1, 1, 1, 1, '10'),
  (8, '015', 'Дропка', 0.005, 1, 1, 1, 1, '10');"
