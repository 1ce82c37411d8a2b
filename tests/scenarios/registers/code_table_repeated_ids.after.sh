sqlite3 Kasavel.db "SELECT quote(ID), Sifra, Opis FROM Opstini ORDER BY Sifra"
