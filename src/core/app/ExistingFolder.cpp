/*
 * Climbs from the cleaned absolute form of `folder` towards the root and returns the first folder
 * that exists, checking at most four levels.
 */
#include "core/app/ExistingFolder.h"

#include <QDir>
#include <QFileInfo>

QString ExistingFolderOrParent(const QString& folder) {
    if (folder.isEmpty())
        return QString();
    QString candidate = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Generations 0 to 3 test e.g. /a/b/c/d, /a/b/c, /a/b and /a; the fourth step up is made but
    // never tested.
    for (int generation = 0; generation <= 3; ++generation) {
        if (QFileInfo(candidate).isDir())
            return candidate;
        candidate = QDir::cleanPath(candidate + "/..");
    }
    return QString();
}
