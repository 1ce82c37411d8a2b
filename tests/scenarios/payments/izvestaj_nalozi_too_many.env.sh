# Treasury files of 9 rows at most: a batch too large without a million rows.
export KASAVEL_FILE_ROWS=9
