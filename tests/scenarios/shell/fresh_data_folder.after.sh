sqlite3 Kasavel.db .tables
