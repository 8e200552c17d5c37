#pragma once
// The folders of the person running the program, so that one installed copy serves several
// people on one machine: each keeps working files and the single-instance lock of their own.
//
// Both answer a path with "/" and no trailing separator.

#include <QString>

// The program's folder in the user's cache: $XDG_CACHE_HOME/lumora when XDG_CACHE_HOME holds
// an absolute path, else ~/.cache/lumora. Not created here.
QString UserCacheFolder();

// A folder only this user can write, for the single-instance lock. In order of preference:
//   1. $XDG_RUNTIME_DIR, when it holds an absolute path to a folder the user owns that no
//      one else may write (as the login session makes it);
//   2. lumora-<user number> in the system's temporary folder, made with mode 0700 when
//      missing; accepted only when it is a real folder (not a symbolic link) owned by the
//      user, and narrowed to 0700 when it was wider, so another user can neither hold the
//      lock in it nor make this user's start end;
//   3. UserCacheFolder(), made when missing, when another user has taken the name of 2.
// Never fails: the answer may be a folder that cannot be written (a read-only home), and
// then taking a lock in it fails.
QString UserRuntimeFolder();
