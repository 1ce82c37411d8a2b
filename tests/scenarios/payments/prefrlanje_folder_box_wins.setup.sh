# The payroll folders of the typed-folder transfer.
bash "$KASAVEL_SCENARIO_DIR/prefrlanje_folder_typed.setup.sh"
