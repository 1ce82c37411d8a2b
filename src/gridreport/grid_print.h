#pragma once
// The grid report of a list's grid through the print preview (grid_print.cpp).
#include <string>

namespace gridreport {

void _GRIDPRINT(const std::string& grid, const std::string& window);

}  // namespace gridreport
