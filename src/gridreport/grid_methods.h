#pragma once
// The grid methods "PDF" and "Print" (grid_methods.cpp).

namespace gridreport {

// Registers them; once, at program start.
void _INITPDFGRID();

}  // namespace gridreport
