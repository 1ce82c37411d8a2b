# The transfer fixture.
bash "$KASAVEL_SCENARIO_DIR/prefrlanje.setup.sh"
