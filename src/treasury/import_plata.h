#pragma once
// The salary import window frmImportPlata (import_plata.cpp).

namespace treasury {

// The menu's entry; returns at once when its window is already open.
void IMPORTPLATA();

}  // namespace treasury
