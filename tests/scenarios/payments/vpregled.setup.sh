# The transfer's fixture and the payments' items, account codes and parameters.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/prefrlanje.sql"
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/payments.sql"
# An earlier file under the name the export proposes.
mkdir ePDDxml && printf 'стар фајл\r\n' > ePDDxml/fOOU20261205.xml
