# No order stored and no file written.
sqlite3 Kasavel.db "SELECT 'orders: ' || COUNT(*) FROM Nalozi"
ls TREZOR 2>/dev/null
