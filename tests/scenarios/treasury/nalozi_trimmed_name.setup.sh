# The orders fixture, its first recipient's name parts ending in line ends,
# tabs and blanks as another program may have written them.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/nalozi.sql"
sqlite3 Kasavel.db "UPDATE Primaci SET Ime = char(9) || Ime || char(13, 10), Prezime = ' ' || Prezime || char(10),
  Mesto = Mesto || ' ' || char(13) WHERE ID = (SELECT min(ID) FROM Primaci)"
