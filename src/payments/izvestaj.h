#pragma once
// The payments report frmIzvestaj (izvestaj.cpp).

namespace payments {

// The menu's entry; returns at once when its window is already open.
void IZVESTAJ();

}  // namespace payments
