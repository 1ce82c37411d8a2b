# The sub-revenues fixture.
bash "$KASAVEL_SCENARIO_DIR/potprihodi.setup.sh"
