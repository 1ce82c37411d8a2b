# The report's PDF as a reader reads it.
pdftotext izvestaj.pdf -
