#pragma once
// The one writer of treasury order files, called by every producer with its
// batch: NAPRAVIFAJL(mode, input), and the order specification it prints.
#include <initializer_list>
#include <string>
#include <vector>

#include "registers/payer_as_loaded.h"
#include "treasury/order_row.h"
#include "treasury/stored_batch.h"

namespace treasury {

// What of the payer the file and its order specification carry: the abbreviation
// (the file's name and header), the treasury kind (header and layout), the
// name, seat and programme (the order specification); then `rowFields`, what a
// producer's rows or stored orders carry besides. A producer reads the payer
// again for them before its file (registers/payer_as_loaded.h).
std::vector<registers::PayerField> filePayerFields(std::initializer_list<registers::PayerField> rowFields = {});

// The TREZOR folder of the data folder, made when missing, with its final slash.
std::string trezorFolder();

// Refuses a batch it cannot write (message, nothing else); otherwise writes
// the files of the batches stored earlier that still await theirs
// (writeAwaitingFiles), proposes the day's next name in the TREZOR folder of
// the data folder (a name there or awaited by a stored batch is taken; a
// TREZOR whose names cannot be seen stops it), lets the user confirm or
// change it in the save dialog, writes the file whole (a failure is reported
// with the system's reason and leaves no file), reports the success, then
// sets input.CDEL, input.savedFile and input.LUSPEH and shows the order
// specification. Returns when its preview closes. The asking, writing and
// saying are the data folder's file flow (shell/data_file.h). A file in place
// whose folder could not be synced is reported as such and counts as not
// written (input.LUSPEH stays false).
//
// With a producer's `inserts`, the orders and the file itself are stored in
// one transaction after the dialog, and the file is written from what is
// stored (treasury/stored_batch.h): once they are stored the orders always
// reach a file the user is told of, now or at a later check. The order
// specification follows a file that stands at its path, also one whose name
// the disk did not confirm (said; input.LUSPEH then stays false).
void NAPRAVIFAJL(Mode mode, TreasuryFileInput& input, const OrderInserts& inserts = {});

}  // namespace treasury
