# The payments fixture; records as a run that ended early left them: a file in
# TREZOR recorded by its bare name as older databases hold it, one on the stick
# recorded by its path beside one there whose commit never came (its folder
# recorded), and one in a folder that is not there (the stick taken out).
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/payments.sql"
work=$(realpath ..)
mkdir -p TREZOR "$work/stick"
printf 'stored in TREZOR\r\n' > TREZOR/N1012091.OBM.задржан
printf 'stored\r\n' > "$work/stick/N1012101.OBM.задржан"
printf 'never stored\r\n' > "$work/stick/N1012102.OBM.задржан"
sqlite3 Kasavel.db "CREATE TABLE ZadrzaniFajlovi (Ime TEXT NOT NULL PRIMARY KEY);
INSERT INTO ZadrzaniFajlovi VALUES ('N1012091.OBM.задржан'), ('$work/stick/N1012101.OBM.задржан'),
  ('$work/out/N1012001.OBM.задржан');
CREATE TABLE ZadrzaniFolderi (Folder TEXT NOT NULL PRIMARY KEY);
INSERT INTO ZadrzaniFolderi VALUES ('$work/stick');"
