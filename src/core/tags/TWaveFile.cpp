/*
 * Wraps one raw descriptor for in-place chunk edits. The constructor opens, checks and locks the
 * file, and throws EAppError at each refusal. Read and Write loop over partial transfers. length_
 * follows the furthest byte written, so callers need not stat again. Restore undoes an append
 * without throwing, and the destructor's close drops the lock.
 */
#include "core/tags/TWaveFile.h"

#include "core/app/DiskPath.h"
#include "core/app/EAppError.h"

#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString OpenError(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}
} // namespace

TWaveFile::TWaveFile(const QByteArray& path) : shownPath_(DisplayFormOf(path)) {
    fd_ = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    // A throwing constructor runs no destructor, so each refusal below closes fd_ itself first.
    if (fd_ < 0)
        throw EAppError(OpenError(shownPath_, SystemReason(errno)));
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd_);
        throw EAppError(OpenError(shownPath_, SystemReason(error)));
    }
    // A pipe or device would block the walk or be changed in ways no file expects.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw EAppError(OpenError(shownPath_, QStringLiteral("Not a regular file")));
    }
    // Only a lock held elsewhere refuses the file; a file system without locks (some network
    // shares) would otherwise refuse every tag write.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd_);
        throw EAppError(OpenError(shownPath_, SystemReason(EWOULDBLOCK)));
    }
    // Taken once here; afterwards only Write and Restore change it.
    length_ = static_cast<quint64>(info.st_size);
}

TWaveFile::~TWaveFile() {
    if (fd_ >= 0)
        ::close(fd_); // also releases the lock
}

QByteArray TWaveFile::Read(quint64 position, qsizetype count) const {
    QByteArray bytes(count, '\0');
    qsizetype done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, count - done,
                                    static_cast<off_t>(position + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowSystemError("read");
        // End of file: with a length of 10, Read(8, 4) returns 2 bytes.
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

quint32 TWaveFile::ReadUInt32(quint64 position) const {
    const QByteArray bytes = Read(position, 4);
    // A short read gives 0, the same as a stored zero.
    if (bytes.size() != 4)
        return 0;
    return qFromLittleEndian<quint32>(bytes.constData());
}

void TWaveFile::Write(quint64 position, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd_, bytes.constData() + done, bytes.size() - done,
                                     static_cast<off_t>(position + done));
        if (put < 0 && errno == EINTR)
            continue;
        // A zero-byte write also ends the loop with an error, since errno may be 0 then.
        if (put <= 0)
            ThrowSystemError("write");
        done += put;
    }
    // Writing 4 bytes at 10 into a 12-byte file makes length_ 14.
    length_ = std::max(length_, position + static_cast<quint64>(bytes.size()));
}

void TWaveFile::WriteUInt32(quint64 position, quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    Write(position, bytes);
}

void TWaveFile::Restore(quint64 position, const QByteArray& bytes, quint64 length) noexcept {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::pwrite(fd_, bytes.constData() + done, bytes.size() - done,
                                     static_cast<off_t>(position + done));
        if (put < 0 && errno == EINTR)
            continue;
        // On a write error it stops quietly and still tries the truncate.
        if (put <= 0)
            break;
        done += put;
    }
    // length_ changes only if the truncate succeeds.
    if (::ftruncate(fd_, static_cast<off_t>(length)) == 0)
        length_ = length;
}

void TWaveFile::ThrowSystemError(const char* action) const {
    // With errno 0, as after a zero-byte write, the reason given is EIO.
    const int error = errno ? errno : EIO;
    throw EAppError(QStringLiteral("Cannot %1 file \"%2\". %3")
                        .arg(QLatin1String(action), shownPath_, SystemReason(error)));
}
