# The PDF the print preview saved, as a reader reads it: its pages, any word
# that stands past the paper's bottom edge, and the text page by page.
pdfinfo korisnici.pdf | grep -E '^(Pages|Page size):'
pdftotext -bbox korisnici.pdf - | awk -F'"' '/<page /{height = $4 + 0} /<word /{if ($8 + 0 > height) print "past the paper: " $0}'
pdftotext korisnici.pdf - | sed 's/\f/\n=== page end ===\n/g'
