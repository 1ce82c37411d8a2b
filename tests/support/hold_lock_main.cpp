// kasavel-hold-lock DATABASE COMPUTER: another copy of the program for a
// scenario. Holds the database for writing as a copy does, recording COMPUTER
// as its computer, says "held" on its standard output and waits to be killed.
#include <unistd.h>

#include <iostream>

#include "platform/desktop/use_lock.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kasavel-hold-lock DATABASE COMPUTER\n";
        return 2;
    }
    const desktop::UseLock lock(argv[1], desktop::UseLock::Use::Writing, argv[2]);
    if (lock.state() != desktop::UseLock::State::Held) {
        std::cerr << "kasavel-hold-lock: "
                  << (lock.state() == desktop::UseLock::State::Taken ? "held by " + lock.holder() : lock.reason())
                  << "\n";
        return 1;
    }
    std::cout << "held" << std::endl;
    for (;;) ::pause();
}
