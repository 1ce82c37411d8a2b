#pragma once
// The about box frmZaProgramata (about.cpp).

namespace shell {

// The menu's entry; returns at once when its window is already open.
void ZAPROGRAMATA();

}  // namespace shell
