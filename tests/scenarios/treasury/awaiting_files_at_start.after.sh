ls -A TREZOR
cat -A TREZOR/*
sqlite3 Kasavel.db "SELECT Pateka FROM FajloviVoCekanje" | sed "s|$PWD|DATA|g"
