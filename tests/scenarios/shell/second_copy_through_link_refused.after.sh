kill -KILL "$(cat ../holder.pid)"
# The database as it was, and nothing made beside the link.
sqlite3 Kasavel.db .tables
ls
