/*
 * Gives tests a scratch folder whose whole tree is removed when the object is destroyed; files are
 * written, read and made by names relative to it.
 */
#include "TTestDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

TTestDir::~TTestDir() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(dir_.path()).toStdString()),
                                ignored);
}

// Parent folders are created first, and the path is returned even if the file could not be opened
// for writing.
QString TTestDir::Write(const QString& name, const QByteArray& content) const {
    const QString path = File(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

QByteArray TTestDir::Read(const QString& name) const {
    // An absolute name is read as given, and a file that cannot be opened reads as empty.
    QFile file(QFileInfo(name).isAbsolute() ? name : File(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TTestDir::MakeFolder(const QString& name) const {
    QDir().mkpath(File(name));
    return File(name);
}
