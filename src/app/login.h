#pragma once
// The login frmLogon (login.cpp).

namespace shell {

// Opens the login: at start-up and from the menu.
void LOGON();

}  // namespace shell
