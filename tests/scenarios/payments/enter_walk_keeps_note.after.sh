# The notes with their line breaks written out: CR as \r, LF as \n.
sqlite3 Kasavel.db "SELECT ID, replace(replace(Komentar, char(13), '\r'), char(10), '\n') FROM Transakcii ORDER BY ID"
