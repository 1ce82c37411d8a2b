# Registers and payment items as the program makes them, beside a foreign
# orders table that declares no column types, holding payer 2's orders with
# their IDs stored as numbers.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/../payments/items.sql"
sqlite3 Kasavel.db <<'SQL'
CREATE TABLE Nalozi (ID, DatumNaPodnesuvanje, DatumNaDospeanost, SmetkaZadolzuva, PodsmetkaZadolzuva, KontoZadolzuva,
  ProgramaZadolzuva, CelNaDoznaka, TrezorskaKancelarija, Iznos, SmetkaPrimac, NazivPrimac, PodsmetkaPrimac,
  KontoPrimac, ProgramaPrimac, PovikuvanjeNaBroj, Obrazec, Nacin, DanocenBroj, IsplakjaciID, IsplakjaciZiroSmetkiID,
  KontaIsplakjaciID, PrimaciID, PrimaciZiroSmetkiID, KontaPrimaciID);
INSERT INTO Nalozi VALUES
  (1, '', '20261210', '100000000063095', '300000000000002', '723', '10', 'Набавка', '001', '      1500.00',
   '500000000000001', 'Ана Анова', '', '', '', '', '60', '2', '4030000000002', 2, 2, 1, 1, 1, 0);
SQL
