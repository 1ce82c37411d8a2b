# No file in the data folder but the database and its lock file, and every order as it was stored.
find . -type f ! -name Kasavel.db ! -name Kasavel.db.lock | sort
sqlite3 Kasavel.db "SELECT ID, quote(DatumNaPodnesuvanje), quote(DatumNaDospeanost), quote(Iznos) FROM Nalozi ORDER BY ID"
