# The salary import fixture.
bash "$KASAVEL_SCENARIO_DIR/salary_import.setup.sh"
