# A foreign database whose tables declare no column types: payer 3 with an
# account, its recipient, orders and a payment item, every ID stored as the
# number it is. The program's statements write the IDs quoted ('3'), which a
# column without a type never takes for 3.
sqlite3 Kasavel.db <<'SQL'
CREATE TABLE Opstini (ID, Sifra, Opis, Status);
INSERT INTO Opstini VALUES (5, '017', 'Центар', 1);
CREATE TABLE Konta (ID, Sifra, Opis, Status);
INSERT INTO Konta VALUES (4, '423', 'Услуги', 1);
CREATE TABLE Isplakjaci (ID, Naziv, AdresaUlica, AdresaBroj, Sediste, MaticenBroj, DanocenBroj, EMail,
  TrezorskaKancelarija, DvojazicenIspis, OpstiniID, KratenkaInstitucija, VidNaTrezor, Programa, VidNaSlog);
INSERT INTO Isplakjaci VALUES (3, 'ООУ Кочо Рацин', '', '', 'Скопје', '1234567', '4030990123456', '', '001', 0, 5,
  'OOU', 'TRZ', '10', '');
CREATE TABLE IsplakjaciZiroSmetki (ID, IsplakjaciID, ZiroSmetka);
INSERT INTO IsplakjaciZiroSmetki VALUES (6, 3, '300000000000001');
CREATE TABLE Primaci (ID, Ime, Prezime, Adresa, AdresaBroj, Mesto, MaticenBroj, EMBG, EMail, OpstiniID, DDVObvrznik);
INSERT INTO Primaci VALUES (7, 'Ана', 'Петровска', '', '', 'Скопје', '0', '0101990450001', '', 5, 0);
CREATE TABLE PrimaciZiroSmetki (ID, PrimaciID, ZiroSmetka);
INSERT INTO PrimaciZiroSmetki VALUES (8, 7, '500000000000001');
CREATE TABLE TipoviKalkulacii (ID, Sifra, Opis, Status);
INSERT INTO TipoviKalkulacii VALUES (1, '1', 'Бруто', 1);
CREATE TABLE TipoviPlacanja (ID, Sifra, Opis, Status);
INSERT INTO TipoviPlacanja VALUES (1, '1', 'Сметка', 1);
CREATE TABLE TipoviPrihodi (ID, Sifra, Opis, UplatnaSmetkaZaPD1, UplatnaSmetkaZaPD2, Status, KontaID, ProgramaPrimac,
  ProgresivnaStapka);
INSERT INTO TipoviPrihodi VALUES (28, '28', 'Приход', '', '', 1, 4, '10', 0);
CREATE TABLE Potprihodi (ID, Sifra, Opis, ProcentOdbitoci, SePlakjaPD, Status, TipoviPrihodiID, UplatnaSmetkaZaPD1,
  UplatnaSmetkaZaPD2, KontaID, ProgramaPrimac);
INSERT INTO Potprihodi VALUES (49, '049', 'Потприход', 0, 1, 1, 28, '', '', 4, '10');
CREATE TABLE Nalozi (ID, DatumNaPodnesuvanje, DatumNaDospeanost, SmetkaZadolzuva, PodsmetkaZadolzuva, KontoZadolzuva,
  ProgramaZadolzuva, CelNaDoznaka, TrezorskaKancelarija, Iznos, SmetkaPrimac, NazivPrimac, PodsmetkaPrimac,
  KontoPrimac, ProgramaPrimac, PovikuvanjeNaBroj, Obrazec, Nacin, DanocenBroj, IsplakjaciID, IsplakjaciZiroSmetkiID,
  KontaIsplakjaciID, PrimaciID, PrimaciZiroSmetkiID, KontaPrimaciID);
INSERT INTO Nalozi VALUES
  (1, '', '20261210', '100000000063095', '300000000000001', '423', '10', 'Набавка', '001', '      1500.00',
   '500000000000001', 'Ана Петровска', '', '', '', '', '60', '2', '4030990123456', 3, 6, 4, 7, 8, 0),
  (2, '', '20261211', '100000000063095', '300000000000001', '423', '10', 'Услуга', '001', '       250.50',
   '500000000000001', 'Ана Петровска', '', '', '', '', '60', '2', '4030990123456', 3, 6, 4, 7, 8, 0);
CREATE TABLE Transakcii (ID, DatumNaPlacanje, DatumPeriodOd, DatumPeriodDo, IznosAvans, IznosBruto, IznosOdbitoci,
  IznosDanok, IznosNeto, IznosDDV, BrojResenieDo, DatumResenieDo, Komentar, IsplakjaciZiroSmetkiID,
  PrimaciZiroSmetkiID, TipoviPrihodiID, PotprihodiID, TipoviKalkulaciiID, TipoviPlacanjaID);
INSERT INTO Transakcii VALUES (9, '', '', '', 0, 1000, 0, 100, 900, 0, '', '        ', '', 6, 8, 28, 49, 1, 1);
SQL
