#pragma once

#include <QFile>

// The peak resident set (VmHWM) of this process in KiB, or -1 where /proc does not tell. A
// benchmark measures it in a child process that does the one piece of work and holds nothing
// else.
inline long OwnPeakKib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
