/*
 * Picks the folder where the program keeps its files and gives it the shipped settings, histories
 * and presets. Resolve takes the executable's folder when it is writable and not an installed
 * layout with ../share/trackmoth, and otherwise the platform's application data folder. It creates
 * that folder and copies the install files into it, but only when it differs from the executable's
 * folder and has no settings file yet.
 */
#include "core/app/TProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
const char* const settingsFileName = "LastSettings.xml";
// The settings file doubles as the marker: once it exists in the program folder, nothing is
// adopted again.
const char* const adoptedFiles[] = {settingsFileName, "MusHistory.txt", "SFXHistory.txt"};
const char* const presetsFolder = "presets";

// Permission bits do not tell the whole truth (read-only mounts, ACLs): try to write.
bool CanWriteInto(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return false;
    // The probe file is removed again when it goes out of scope.
    QTemporaryFile probe(folder + "/.trackmoth-write-probe-XXXXXX");
    return probe.open();
}

bool SameFolder(const QString& a, const QString& b) {
    // Compares cleaned absolute paths as text; links are not resolved.
    return QDir::cleanPath(QDir(a).absolutePath()) == QDir::cleanPath(QDir(b).absolutePath());
}

// QFile::copy never replaces an existing file.
void CopyIfMissing(const QString& from, const QString& to) {
    if (!QFileInfo(from).isFile())
        return;
    // Creates parent folders, so presets in subfolders have somewhere to go.
    QDir().mkpath(QFileInfo(to).path());
    // An existing target keeps its contents, so files the user changed are not overwritten.
    QFile::copy(from, to);
}
} // namespace

QString TProgramFolder::Choose(const QString& executableFolder, const QString& fallbackFolder) {
    // An installed layout always uses the fallback, even when the executable's folder happens to
    // be writable.
    if (!SharedDataFolder(executableFolder).isEmpty())
        return fallbackFolder;
    return CanWriteInto(executableFolder) ? executableFolder : fallbackFolder;
}

QString TProgramFolder::SharedDataFolder(const QString& executableFolder) {
    // An executable in /usr/bin, for example, gives /usr/share/trackmoth.
    const QString folder = QDir::cleanPath(executableFolder + "/../share/trackmoth");
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString TProgramFolder::ShippedFile(const QString& executableFolder, const QString& name) {
    // A file beside the executable wins over the shared copy.
    const QString beside = QDir(executableFolder).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString shared = SharedDataFolder(executableFolder);
    if (!shared.isEmpty() && QFileInfo::exists(QDir(shared).filePath(name)))
        return QDir(shared).filePath(name);
    // When neither exists, the path beside the executable is still returned.
    return beside;
}

QStringList TProgramFolder::DiscFolders(const QString& programFolder,
                                        const QString& executableFolder) {
    // Search order: program folder, then the executable's folder when it differs, then the shared
    // folder when present.
    QStringList folders{QDir(programFolder).filePath("discs")};
    if (!SameFolder(programFolder, executableFolder))
        folders.append(QDir(executableFolder).filePath("discs"));
    if (const QString shared = SharedDataFolder(executableFolder); !shared.isEmpty())
        folders.append(QDir(shared).filePath("discs"));
    return folders;
}

void TProgramFolder::AdoptInstallFiles(const QString& installFolder, const QString& programFolder) {
    if (SameFolder(installFolder, programFolder) ||
        QFileInfo::exists(programFolder + "/" + settingsFileName))
        return;
    for (const char* name : adoptedFiles)
        CopyIfMissing(installFolder + "/" + name, programFolder + "/" + name);
    const QDir install(installFolder);
    // Example: install/presets/mp3/a.xml is copied to program/presets/mp3/a.xml, keeping its path
    // relative to the install folder.
    QDirIterator presets(installFolder + "/" + presetsFolder, QDir::Files,
                         QDirIterator::Subdirectories);
    while (presets.hasNext()) {
        const QString file = presets.next();
        CopyIfMissing(file, programFolder + "/" + install.relativeFilePath(file));
    }
}

QString TProgramFolder::Resolve() {
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString folder = Choose(executableFolder, fallback);
    // Created before the adoption, so the copies have a folder to go into.
    QDir().mkpath(folder);
    AdoptInstallFiles(executableFolder, folder);
    return folder;
}
