#pragma once
// The treasury parameters (parametri.cpp).

namespace shell {

// Loads them into the application state, at start-up.
void PARAMETRITREZORGETDATA();
// Opens the parameters window frmParametriTrezor.
void PARAMETRITREZOR();

}  // namespace shell
