/*
 * Small byte-level helpers that split a system path at its last "/" and test for an entry.
 */
#include "core/app/PathBytes.h"

#include "core/app/DiskPath.h"

#include <sys/stat.h>

// Without "/", lastIndexOf gives -1, so the folder is empty; "a/b" gives "a/".
QByteArray FolderOfPath(const QByteArray& path) { return path.left(path.lastIndexOf('/') + 1); }

QString ShownNameOf(const QByteArray& path) {
    return DisplayFormOf(path.mid(path.lastIndexOf('/') + 1));
}

bool ExistsOnDisk(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}
