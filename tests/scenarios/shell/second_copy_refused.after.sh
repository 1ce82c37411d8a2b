kill -KILL "$(cat ../holder.pid)"
# The database as it was, nothing made beside it, and the lock file naming the holder.
sqlite3 Kasavel.db .tables
ls
cat Kasavel.db.lock
