# A temporary folder that is not there, from before the program starts.
export TMPDIR=$WORK/missing
