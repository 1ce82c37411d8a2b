#pragma once
// The revenue types window frmTipoviPrihodi (tipoviprihodi.cpp).

namespace registers {

// The menu's entry; returns at once when its window is already open.
void TIPOVIPRIHODI();

}  // namespace registers
