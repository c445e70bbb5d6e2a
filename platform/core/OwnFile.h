// The files the program writes by names of its own (its log, its INI file and the lock beside
// it, the registry's files, the database files, the buckling values): only a regular file may
// stand at such a name. A symbolic link planted there is never followed, a pipe, a device or a
// socket never opened, and nothing waits for one.
#pragma once

#include <sys/types.h>

#include <string>

namespace korvalinjari {

// What stands at a name instead of a file the program may take as its own.
enum class TForeignFile {
  None,        // nothing, or a regular file (of the user's own, where that is asked for)
  Link,        // a symbolic link
  NotRegular,  // a pipe, a device, a socket or a folder
  OtherUsers,  // a regular file that belongs to another user
};

// "it is a symbolic link", "it is not a regular file", "it belongs to another user"; empty for
// None.
std::string ForeignFileText(TForeignFile what);

// What stands at `path` (the name itself, no link followed); with `usersOwn` a regular file of
// another user counts as foreign too.
TForeignFile ForeignFileAt(const std::string& path, bool usersOwn);

// Opens the file at `path` as a file of the program's own, with `flags` (O_WRONLY or O_RDWR or
// O_RDONLY, with O_CREAT to make a missing one with `mode`, O_APPEND ...): never through a
// link at the name, never a pipe, a device or a socket, never waiting; with `usersOwn` only a
// file the user owns. Returns the descriptor (blocking, close-on-exec), or -1: then `foreign`
// says what stands at the name instead, or it is None and errno says why the open failed.
int OpenOwnFile(const std::string& path, int flags, mode_t mode, bool usersOwn,
                TForeignFile& foreign);

}  // namespace korvalinjari
