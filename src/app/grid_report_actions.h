#pragma once
// The grid report where the program reaches it: the grid methods "PDF" and
// "Print" and the Pdf and Print buttons of every list's toolbar. The list
// toolkit stands below the grid report and knows it only through this.

namespace shell {

// Once, at start-up: by MAIN, and by the tests' start-up, which opens the
// program's windows without MAIN.
void registerGridReport();

}  // namespace shell
