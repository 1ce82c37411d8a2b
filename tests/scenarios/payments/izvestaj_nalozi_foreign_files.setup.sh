# The payments fixture, and TREZOR shared with another database that left
# files there in the form set-aside files once had, and a file of another
# institution of the same day.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/payments.sql"
mkdir TREZOR
printf 'set aside by another database\r\n' > TREZOR/N1012261.OBM.задржан
printf 'marked unsent by another database\r\n' > TREZOR/N1012262.OBM.непратен
printf 'another institution\r\n' > TREZOR/N1012261.XYZ
