#pragma once
// The payments overview frmVPregled (vpregled.cpp).

namespace payments {

// The menu's entry; returns at once when its window is already open.
void VPREGLED();

}  // namespace payments
