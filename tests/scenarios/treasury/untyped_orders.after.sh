# The foreign order is stored as it was.
sqlite3 Kasavel.db "SELECT *, typeof(IsplakjaciID) FROM Nalozi ORDER BY rowid"
