#pragma once
// The treasury orders overview frmVPregledTrezor (vpregledtrezor.cpp).

namespace treasury {

// The menu's entry; returns at once when its window is already open.
void VPREGLEDTREZOR();

}  // namespace treasury
