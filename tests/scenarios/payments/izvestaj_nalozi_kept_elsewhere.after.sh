bash "$KASAVEL_SCENARIO_DIR/payments_orders_dump.sh"
work=$(realpath ..)
ls -A "$work/stick"
cat -A "$work/stick/N1012261.OBM"
sqlite3 Kasavel.db "SELECT 'file', Ime FROM ZadrzaniFajlovi ORDER BY Ime; SELECT 'folder', Folder FROM ZadrzaniFolderi" | sed "s|$work|WORK|g"
