sqlite3 Kasavel.db "SELECT quote(ID), Sifra, Opis FROM Konta ORDER BY Sifra"
