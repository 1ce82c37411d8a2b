# Users whose descriptions wrap: the first too long for a page in one line, so
# that the settings window comes up; then one line each, and last a description
# of five lines, near the first page's end.
sqlite3 Kasavel.db "CREATE TABLE IF NOT EXISTS Korisnici ( ID	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, UserName	NVARCHAR(50) NOT NULL, Password	NVARCHAR(50) NOT NULL, Opis	NVARCHAR(50) );"
sqlite3 Kasavel.db "INSERT INTO Korisnici (ID, UserName, Password, Opis) VALUES (1, 'ана', 'a3', 'Опис кој е предолг за една страница од писмо во исправена положба, со уште зборови')"
for i in $(seq 2 40); do
  sqlite3 Kasavel.db "INSERT INTO Korisnici (ID, UserName, Password, Opis) VALUES ($i, 'k$i', 'x', 'Ред $i')"
done
sqlite3 Kasavel.db "INSERT INTO Korisnici (ID, UserName, Password, Opis) VALUES (99, 'пет', 'x', 'Прв ред' || char(13, 10) || 'Втор ред' || char(13) || 'Трет ред' || char(10) || 'Четврт ред' || char(13, 10) || 'Последен ред')"
