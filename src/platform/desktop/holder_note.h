#pragma once
// The note beside a database ("Kasavel.db.lock") that names the computer of
// the copy holding the database for writing, for the copies it keeps out to
// name. Only a help: the lock on the database is the guard, and a note that
// cannot be made, opened or written leaves the copies kept out without a name.
//
// Anyone who may write into the database's folder may have put anything at
// the note's name, so only a plain file is used: never one reached through a
// link, a file with a second name (a hard link to some other file), or the
// database itself. A copy writes its name while it holds the note's own lock,
// and keeps that lock as long as it runs: a note nobody holds is an ended
// copy's and names no one.
#include <sys/stat.h>

#include <string>

namespace desktop {

// For a copy that holds the database `database` (its file's status) for
// writing: writes `computer` into the note at `path`, made when missing with
// the database's group and permission bits (a database its group shares
// gives a note they all may write). Returns the note's descriptor, which
// holds its lock until closed, or -1 where there is no note to write.
int recordHolder(const std::string& path, const struct stat& database, const std::string& computer);

// The computer named in the note at `path` by a copy that still holds it; empty
// when there is no such note or it names none as one line of text.
std::string recordedHolder(const std::string& path, const struct stat& database);

}  // namespace desktop
