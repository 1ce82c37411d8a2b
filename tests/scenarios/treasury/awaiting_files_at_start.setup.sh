# A database whose orders were stored with their files, each file not yet
# written when the program ended: one to go to TREZOR; one to a stick that is
# not in; one already in TREZOR with the same bytes; one whose place another
# file has taken since.
work=$(realpath ..)
mkdir TREZOR
header='1OBMTRZ20261211%s000001+000000000000900,00\r\n'
detail='200000110000000006309578801410126381440132011UJP 2026/13                                                           000000+000000000000900,00500000000000001   Star Primac                                                                                  Star Primac             602403099012345620261210\r\n'
for digit in 1 2 3 4; do printf "$header$detail" $digit > "$work/batch$digit"; done
cp "$work/batch3" TREZOR/N1012093.OBM
printf 'another database\r\n' > TREZOR/N1012094.OBM
sqlite3 Kasavel.db "CREATE TABLE FajloviVoCekanje (ID INTEGER PRIMARY KEY, Pateka TEXT NOT NULL, Sodrzina BLOB NOT NULL, Oznaka TEXT NOT NULL UNIQUE);
INSERT INTO FajloviVoCekanje (Pateka, Sodrzina, Oznaka) VALUES
  ('$PWD/TREZOR/N1012091.OBM', readfile('$work/batch1'), 'a1'),
  ('$work/stick/N1012092.OBM', readfile('$work/batch2'), 'a2'),
  ('$PWD/TREZOR/N1012093.OBM', readfile('$work/batch3'), 'a3'),
  ('$PWD/TREZOR/N1012094.OBM', readfile('$work/batch4'), 'a4');"
