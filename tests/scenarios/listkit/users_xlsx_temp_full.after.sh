# What the export left in the user's own temporary folder: nothing.
echo "left in the temporary folder:"
ls -A ../tmp/kasavel-"$(id -u)"
