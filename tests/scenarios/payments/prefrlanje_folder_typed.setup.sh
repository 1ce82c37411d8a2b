# The database, a folder without the table, and two payroll folders: plataA
# with two employees, "plata B" (a blank inside its name) with one.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
mkdir prazno plataA "plata B"
"$KASAVEL_BUILD_DIR/kasavel-write-dbf" plataA/Radnik.dbf <<'TABLE'
MAT_RAB:C:13 IME_RAB:C:15 PRZ_RAB:C:20 ADR_RAB:C:30 OPS_RAB:C:3 KART_RAB:C:15 POC_RAB:D:8 KRAJ_RAB:D:8
0101990450001|Petar|Petrovski|Ilindenska 5|017|300000000211222|20200101|
0202990450002|Ana|Aneva|Partizanska 3|001|300000000211333|20200101|
TABLE
"$KASAVEL_BUILD_DIR/kasavel-write-dbf" "plata B/Radnik.dbf" <<'TABLE'
MAT_RAB:C:13 IME_RAB:C:15 PRZ_RAB:C:20 ADR_RAB:C:30 OPS_RAB:C:3 KART_RAB:C:15 POC_RAB:D:8 KRAJ_RAB:D:8
0303990450003|Boris|Borisov|Kej 2|017|300000000311444|20200101|
TABLE
