# The payment items' registers; sub-revenue 012 and revenue type 02 have
# descriptions in two lines, one with a CR LF pair between them, one with a
# LF.
sqlite3 Kasavel.db < "$KASAVEL_SCENARIO_DIR/../payments/items.sql"
sqlite3 Kasavel.db "UPDATE Potprihodi SET Opis = 'Без' || char(13, 10) || 'данок' WHERE ID = 2; UPDATE TipoviPrihodi SET Opis = 'Плата' || char(10) || 'месечна' WHERE ID = 2;"
