#pragma once
// The employee transfer window frmPrefrlanje (prefrlanje.cpp).

namespace payments {

// The menu's entry; returns at once when its window is already open.
void PREFRLANJE();

}  // namespace payments
