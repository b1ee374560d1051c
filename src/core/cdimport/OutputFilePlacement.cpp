/*
 * Names the side file and the kept-audio file of an import, and moves a finished side file to its
 * final name, either replacing nothing or replacing the whole file in one step.
 */
#include "core/cdimport/OutputFilePlacement.h"

#include "core/app/FileReplacement.h"
#include "core/cdimport/TFreeFileName.h"

#include <QFileInfo>

namespace {
QString StemOf(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = int(name.lastIndexOf('.'));
    // A dot at index 0 is part of the stem, not an extension, so "/a/.wav" gives "/a/.wav".
    const QString stem = dot > 0 ? name.left(dot) : name;
    return info.path() + '/' + stem;
}
} // namespace

QString SideNameFor(const QString& finalPath) { return TFreeFileName::For(finalPath + ".part"); }

QString IncompleteNameFor(const QString& finalPath) {
    return StemOf(finalPath) + " (incomplete).wav";
}

TResult PutInPlace(const QString& side, const QString& finalPath, bool mayReplace) {
    if (!mayReplace) {
        // Synced first, so the final name only ever appears over data that is already on disk.
        if (const TResult synced = SyncToDisk(side); !synced)
            return synced;
        const TResult renamed = RenameNoReplace(side, finalPath);
        if (!renamed)
            return TResult::Error(
                QString("\"%1\" could not be put in place. %2").arg(finalPath, renamed.ErrorText()));
        return renamed;
    }
    return ReplaceWithWhole(side, finalPath);
}

QString KeepUnder(const QString& side, const QString& wanted) {
    if (side.isEmpty() || !QFileInfo::exists(side))
        return {};
    const QString kept = TFreeFileName::MoveTo(side, wanted);
    return kept.isEmpty() ? side : kept;
}
