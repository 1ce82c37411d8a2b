# Nothing stored is changed: every row and the form of every ID as stored.
for t in Isplakjaci IsplakjaciZiroSmetki Nalozi Transakcii; do
  echo "-- $t"
  sqlite3 Kasavel.db "SELECT * FROM $t ORDER BY rowid"
done
echo "-- the IDs' forms"
sqlite3 Kasavel.db "SELECT typeof(ID), typeof(IsplakjaciID) FROM Nalozi UNION ALL SELECT typeof(ID), typeof(IsplakjaciZiroSmetkiID) FROM Transakcii"
# Why: the payer's orders are there, and the payer's ID as the statements write it finds none.
sqlite3 Kasavel.db "SELECT count(*), sum(IsplakjaciID = '3'), sum(IsplakjaciID = 3) FROM Nalozi"
