#pragma once

#include "core/app/TResult.h"

#include <QByteArray>
#include <QString>

// The program's file replacement policies, in one place: a name is never replaced (renames),
// or replaced only by a file that is whole and on the disk (outputs, saved documents).

// Gives the file `from` the name `to` (full paths on one file system). An existing file named
// `to` is never replaced, also not one that another program creates meanwhile: the file
// system itself refuses the name (renameat2 with RENAME_NOREPLACE; where a file system does
// not know that flag, a hard link under the new name and then the removal of the old one).
// A change of letter case only, on a file system that ignores case, goes through a temporary
// name in the same folder. On failure the result holds the system's reason ("File exists").
TResult RenameNoReplace(const QString& from, const QString& to);
// The same on the bytes the system knows the paths by (a name that is no valid UTF-8 too).
TResult RenameNoReplace(const QByteArray& from, const QByteArray& to);

// The way taken where a file system does not know RENAME_NOREPLACE: a hard link under the new
// name (refused when the name exists), then the removal of the old name.
TResult RenameByLink(const QString& from, const QString& to);

// Makes what was written to `path` reach the disk; a rename after it is then as whole as the
// file. The result holds the system's reason.
TResult SyncToDisk(const QString& path);
// Puts the whole, written file `side` in the place of `finalPath`, replacing a file there in
// one step (rename(2)): readers see the old file or the new one, never neither. On failure:
// "\"<finalPath>\" could not be replaced. <reason>", or the sync's message.
TResult ReplaceWithWhole(const QString& side, const QString& finalPath);
// Writes `contents` to `path` whole or not at all: under a temporary name in the same folder,
// synced, then renamed over the old file. On failure the old file is as it was and the result
// holds the system's reason, for the caller's own message.
TResult SaveWholeFile(const QString& path, const QByteArray& contents);
