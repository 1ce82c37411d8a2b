# The descriptions with their line breaks written out: CR as \r, LF as \n.
sqlite3 Kasavel.db "SELECT ID, Sifra, replace(replace(Opis, char(13), '\r'), char(10), '\n') FROM Potprihodi ORDER BY ID"
sqlite3 Kasavel.db "SELECT ID, Sifra, replace(replace(Opis, char(13), '\r'), char(10), '\n') FROM TipoviPrihodi ORDER BY ID"
