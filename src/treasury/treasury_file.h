#pragma once
// The one writer of treasury order files, called by every producer with its
// batch: NAPRAVIFAJL(mode, input), and the order specification it prints.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "registers/payer_as_loaded.h"
#include "treasury/order_row.h"

namespace treasury {

// A producer's own work that must stand or fall with the file (storing its
// orders): `run` does it once the file is complete and set aside under the
// name it is given, which the work records in the transaction that stores
// its orders (treasury::recordKept), which it opens itself: no transaction
// stands open while the user is asked. The file is put in place only when it
// returns true (otherwise it is removed and the producer has said why).
// `done` says what the work leaves stored, for the message when the file
// cannot be put in place after it.
struct WorkBeforePlacing {
    std::function<bool(const std::string& kept)> run;
    std::string done;
};

// What of the payer the file and its specification carry: the abbreviation
// (the file's name and header), the treasury kind (header and layout), the
// name, seat and programme (the specification); then `rowFields`, what a
// producer's rows or stored orders carry besides. A producer reads the payer
// again for them before its file (registers/payer_as_loaded.h).
std::vector<registers::PayerField> filePayerFields(std::initializer_list<registers::PayerField> rowFields = {});

// The TREZOR folder of the data folder, made when missing, with its final slash.
std::string trezorFolder();

// Refuses a batch it cannot write (message, nothing else); otherwise settles
// the files set aside in TREZOR and in every recorded folder
// (treasury/kept_files.h; a folder or the records that cannot be read stop it
// there, as does a TREZOR whose names cannot be seen), proposes the day's
// next name in the TREZOR folder of the data folder, lets the user
// confirm or change it in the save dialog, writes the file whole (a failure
// is reported with the system's reason and leaves no file), reports the
// success, then sets input.CDEL, input.savedFile and input.LUSPEH and shows
// the order specification. Returns when its preview closes. The asking,
// writing and saying are the data folder's file flow (shell/data_file.h).
//
// With a producer's `work`, the target is checked once more, the folder the
// user chose is recorded, and the complete file, synced, is set aside under
// the target's name and ".задржан" (a name no record holds) right before the
// work runs, so that no cleanup ever takes a file whose work
// stands. Should the file still not go in place after the work, it stays
// under that name, and the message names it beside the target and what the
// work left stored. A file in place whose folder could not be synced is
// reported as such and counts as not written (input.LUSPEH stays false).
void NAPRAVIFAJL(Mode mode, TreasuryFileInput& input, const WorkBeforePlacing& work = {});

}  // namespace treasury
