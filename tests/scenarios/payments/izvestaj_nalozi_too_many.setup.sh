# The payments fixture and 3 more copies of the paid item 13: 5 paid items,
# whose 10 orders no treasury file of this run can number.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/payments.sql"
sqlite3 Kasavel.db "CREATE TEMP TABLE copy AS SELECT * FROM Transakcii WHERE ID = 13;
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3)
  INSERT INTO Transakcii SELECT 100 + i, DatumNaPlacanje, DatumPeriodOd, DatumPeriodDo, IznosAvans, IznosBruto,
    IznosOdbitoci, IznosDanok, IznosNeto, IznosDDV, BrojResenieDo, DatumResenieDo, Komentar,
    IsplakjaciZiroSmetkiID, PrimaciZiroSmetkiID, TipoviPrihodiID, PotprihodiID, TipoviKalkulaciiID, TipoviPlacanjaID
  FROM n, copy"
