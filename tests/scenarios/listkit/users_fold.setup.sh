sqlite3 Kasavel.db <<'SQL'
CREATE TABLE IF NOT EXISTS Korisnici ( ID	INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, UserName	NVARCHAR(50) NOT NULL, Password	NVARCHAR(50) NOT NULL, Opis	NVARCHAR(50) );
INSERT INTO Korisnici (ID, UserName, Password, Opis) VALUES
  (1, 'Παπαδόπουλος', 'a1', 'грчко, завршно ς'),
  (2, 'Straße', 'a2', 'ß: SS'),
  (3, 'ΠΑΠΑΔΌΠΟΥΛΟΣ', 'a3', 'Σ'),
  (4, 'ıspir', 'a4', 'ı без точка: I'),
  (5, 'STRASSE', 'a5', 'SS'),
  (6, 'ⱥlma', 'a6', 'ⱥ од три бајти: Ⱥ од два'),
  (7, 'Ispir', 'a7', 'I'),
  (8, 'Ⱥlma', 'a8', 'Ⱥ'),
  (9, 'παπαδόπουλοσ', 'a9', 'σ: Σ'),
  (10, 'ſtrasse', 'a10', 'долго ſ: S'),
  (11, 'ɐbc', 'a11', 'ɐ од два бајти: Ɐ од три'),
  (12, '𐐨𐐯', 'a12', 'после U+FFFF: 𐐀𐐇'),
  (13, 'šapkarev', 'a13', 'š: Š'),
  (14, 'ана', 'a14', 'Ана Анова'),
  (15, 'Šapkarev', 'a15', 'Š');
SQL
