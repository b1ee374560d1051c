/*
 * Keeps writing the remainder after short writes, and gives every write failure the same error
 * text, built from the file's name and error string.
 */
#include "core/cdimport/WriteFully.h"

#include <QFileDevice>

TResult WriteFully(QFileDevice& file, const char* data, qint64 size) {
    for (qint64 written = 0; written < size;) {
        const qint64 count = file.write(data + written, size - written);
        // A count of zero also fails, so a device that stops taking bytes cannot loop forever.
        if (count <= 0)
            return WriteError(file);
        written += count;
    }
    return TResult::Ok();
}

TResult WriteError(const QFileDevice& file) {
    return TResult::Error(QString("Cannot write file \"%1\". %2").arg(file.fileName(), file.errorString()));
}
