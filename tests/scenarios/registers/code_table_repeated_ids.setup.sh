# Municipalities in a table another program made without a primary key: two
# rows share ID 1, one has no ID at all. (No foreign key names this table, so
# SQLite itself lets its rows be changed and deleted.)
sqlite3 Kasavel.db <<'SQL'
CREATE TABLE Opstini (ID INTEGER, Sifra NVARCHAR(10), Opis NVARCHAR(50), Status INTEGER);
INSERT INTO Opstini VALUES (1, '401', 'Плати', 1), (1, '402', 'Патни', 1), (NULL, '403', 'Дневници', 1),
  (2, '404', 'Закуп', 1);
SQL
