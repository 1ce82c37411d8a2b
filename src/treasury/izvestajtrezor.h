#pragma once
// The treasury orders report frmIzvestajTrezor (izvestajtrezor.cpp).

namespace treasury {

// The menu's entry; returns at once when its window is already open.
void IZVESTAJTREZOR();

}  // namespace treasury
