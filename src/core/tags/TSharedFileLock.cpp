/*
 * Opens the file read-only and tries a non-blocking shared flock; any failure leaves fd_ at -1, so
 * IsLocked is false.
 */
#include "core/tags/TSharedFileLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TSharedFileLock::TSharedFileLock(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ >= 0 && ::flock(fd_, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

TSharedFileLock::~TSharedFileLock() {
    if (fd_ >= 0)
        ::close(fd_);
}
