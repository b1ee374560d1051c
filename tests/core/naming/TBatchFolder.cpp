/*
 * Helpers that fill a test folder with files and list it the way the rename mode does. WriteSounds
 * and CopyTestData put files in, List loads the folder into a TSoundList through LoadFolder, and
 * Names and AllRows give tests the results to check.
 */
#include "core/naming/TBatchFolder.h"

#include "core/naming/LoadFolder.h"
#include "core/tags/TWavFixture.h"

#include <QDir>
#include <QFile>

void TBatchFolder::WriteSounds(const QStringList& names) {
    for (const QString& name : names)
        dir.Write(name, name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)
                            ? TWavFixture::ShortPcm()
                            : QByteArray("not a wave: ") + name.toUtf8());
}

QString TBatchFolder::CopyTestData(const QString& name) {
    const QString target = dir.File(name);
    // The copied file gets owner read and write permission, so the batch can rename or rewrite it
    // whatever mode the file had in the test data.
    QFile::copy(QStringLiteral(TRACKMOTH_TEST_DATA "/batch/") + name, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther);
    return target;
}

void TBatchFolder::List(TSoundList& sounds, const TFileNameOptions& naming, bool renameFiles) const {
    LoadFolder(dir.Path(), sounds, naming, renameFiles, {});
}

QStringList TBatchFolder::Names() const {
    // Hidden entries are listed too, so a leftover temporary name that starts with a dot still
    // shows up in a test's expectations.
    return QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

std::vector<int> TBatchFolder::AllRows(const TSoundList& sounds) {
    std::vector<int> rows;
    for (int row = 0; row < sounds.Count(); ++row)
        rows.push_back(row);
    return rows;
}
