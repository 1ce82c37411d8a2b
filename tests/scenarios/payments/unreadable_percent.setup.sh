# The payment items' registers, and sub-revenues of revenue type 1 whose
# deduction percent another program left unreadable: text 'NaN', 1e400 (stored
# as an infinity), text '12abc' and an integer too large for the box.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/items.sql"
sqlite3 Kasavel.db "INSERT INTO Potprihodi (ID, Sifra, Opis, ProcentOdbitoci, SePlakjaPD, Status, TipoviPrihodiID, KontaID, ProgramaPrimac) VALUES
  (6, '013', 'Не е број', 'NaN', 1, 1, 1, 1, '10'),
  (7, '014', 'Бесконечен', 1e400, 1, 1, 1, 1, '10'),
  (8, '015', 'Текст', '12abc', 1, 1, 1, 1, '10'),
  (9, '016', 'Преголем', 9223372036854775807, 1, 1, 1, 1, '10');"
