sqlite3 -cmd ".mode quote" Kasavel.db "SELECT ID, NazivPrimac FROM Nalozi ORDER BY ID"
