# The recipients and the items stay as they were.
sqlite3 Kasavel.db "SELECT ID, Ime, Prezime FROM Primaci ORDER BY ID; SELECT ID FROM Transakcii ORDER BY ID;"
