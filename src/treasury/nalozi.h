#pragma once
// The order list window frmNalozi and its edit window frmNaloziChange share
// the order window's state: the form, the chosen payer and its fields.
#include <memory>
#include <string>

#include "listkit/list_state.h"
#include "platform/text/text_table.h"
#include "registers/current_payer.h"

namespace treasury {

struct OrderForm;

// The menu's entry for the order form `formCode`; returns at once when the
// order window is already open.
void NALOZI(const std::string& formCode);

// Owned by frmNalozi while it is open.
struct OrderWindow {
    std::string COBRAZEC;              // the form code
    const OrderForm* form = nullptr;  // its form, found once when the window opens
    ui::TextTable payers;              // the payer combo's rows: ID, ID, name and seat
    std::string MISPLAKJACIID;
    registers::CurrentPayer payer;
    std::weak_ptr<listkit::ListState> list;  // the list owns this state, through its load
};

// Makes the payer the chosen one, loads its fields and reloads the list; a
// payer whose fields could not be read leaves the list and its combo as they were.
void NALOZIGETDATA(OrderWindow& orders, const std::string& payerId);

// What became of the chosen payer when the form's payers were read again.
enum class PayerOffer {
    Kept,       // still offered: it stays chosen, its fields read again
    Withdrawn,  // no longer offered (now of the other treasury, or gone): the first one offered is chosen
    NoPayer,    // the form offers no payer now: none is chosen, the list is empty
    Unread,     // the read failed, its message shown: the combo stays as it was
};
// Reads the payers the form offers, as they are stored now, into the payer combo.
PayerOffer followPayers(OrderWindow& orders);

// Adds (isNew) or edits the selected order in frmNaloziChange.
void NaloziChange(const std::shared_ptr<OrderWindow>& orders, bool isNew);

}  // namespace treasury
