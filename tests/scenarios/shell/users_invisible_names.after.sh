sqlite3 Kasavel.db "SELECT ID, hex(UserName), hex(Password) FROM Korisnici ORDER BY ID"
