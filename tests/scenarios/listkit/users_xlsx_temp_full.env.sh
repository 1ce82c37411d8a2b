# A temporary folder of its own on a disk that takes no file over 400 KB: the
# database and the packed workbook fit, the sheet's rows that the spreadsheet
# library writes there first do not.
export TMPDIR=$WORK/tmp
mkdir -p "$TMPDIR"
trap '' XFSZ
ulimit -f 400
