# The database lies in another folder; the data folder holds a link to it,
# and another copy of the program holds it through its own name.
mkdir ../shared
sqlite3 ../shared/Kasavel.db < "$KASAVEL_SCENARIO_DIR/users.sql"
ln -s ../shared/Kasavel.db Kasavel.db
. "$KASAVEL_SCENARIO_DIR/other_copy.sh" ../shared/Kasavel.db
