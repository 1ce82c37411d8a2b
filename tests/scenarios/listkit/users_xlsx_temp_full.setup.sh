sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
# Enough users that the sheet's rows take far more room than the packed workbook.
sqlite3 Kasavel.db "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 2099)
  INSERT INTO Korisnici (ID, UserName, Password, Opis) SELECT i, 'корисник ' || i, 'x', 'опис на корисникот број ' || i FROM n"
