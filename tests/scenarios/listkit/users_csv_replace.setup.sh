sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
# A file of the user's own under the name the export will be typed as.
printf 'не е CSV\r\n' > izvoz
