sqlite3 Kasavel.db "SELECT ID, quote(Sifra), quote(ProcentOdbitoci), typeof(ProcentOdbitoci) FROM Potprihodi ORDER BY ID"
