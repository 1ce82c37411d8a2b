#pragma once
// The grid report of a list's grid in a PDF file (grid_pdf.cpp).
#include <string>

namespace gridreport {

// Asks for the file's name, then writes and opens it.
void _GRID2PDF(const std::string& grid, const std::string& window);
// The report of the grid in its default PDF file, WINDOWNAME_GRIDNAME.pdf.
void _GRIDPDF(const std::string& grid, const std::string& window);

}  // namespace gridreport
