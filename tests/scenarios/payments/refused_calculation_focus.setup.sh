# The registers with the damaged sub-revenue of the refused calculations.
bash "$KASAVEL_SCENARIO_DIR/refused_calculation.setup.sh"
