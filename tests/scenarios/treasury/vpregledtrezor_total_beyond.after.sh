sqlite3 Kasavel.db "SELECT count(*), count(NULLIF(DatumNaPodnesuvanje, '')) FROM Nalozi"
ls TREZOR 2>/dev/null | wc -l
