#pragma once
// The sub-revenues window frmPotprihodi (potprihodi.cpp).

namespace registers {

// The menu's entry; returns at once when its window is already open.
void POTPRIHODI();

}  // namespace registers
