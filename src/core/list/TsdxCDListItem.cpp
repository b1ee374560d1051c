/*
 * Builds the status and tag texts of CD list rows from a sound's status, copy percentage, ID3 tag
 * and rip report. Only JobStateText changes anything, and that is the caller's dot counter.
 */
#include "core/list/TsdxCDListItem.h"

#include "core/app/tsound.h"

bool TsdxCDListItem::IsJobStatus(TSoundStatus status) {
    switch (status) {
    case ssRipping:
    case ssConverting:
    case ssWaiting:
    case ssNeedConvert:
    case ssDone:
        return true;
    default:
        return false;
    }
}

QString TsdxCDListItem::JobStateText(const tsound& sound, quint8& dotCount) {
    switch (sound.Status) {
    case ssRipping:
        return QStringLiteral("Ripping.. ") + QString::number(sound.CopyCount) + '%';
    case ssConverting: {
        // A positive percentage is shown as it is and leaves dotCount untouched.
        if (sound.CopyCount > 0)
            return QStringLiteral("Converting.. ") + QString::number(sound.CopyCount) + '%';
        // dotCount runs from 0 to 4, and dots is one more, so calls give 1 to 5 dots in turn:
        // dotCount 4 gives five dots and wraps to 0.
        const int dots = dotCount % 5 + 1;
        dotCount = quint8(dots % 5);
        return QStringLiteral("Converting") + QString(dots, '.') + ' ';
    }
    case ssWaiting:
        return QStringLiteral("Waiting.. ");
    case ssNeedConvert:
        return QStringLiteral("Waiting for converting ");
    case ssDone:
        return QStringLiteral("Done ");
    default:
        return QString();
    }
}

int TsdxCDListItem::JobStateTextPointSize(TSoundStatus status) {
    return status == ssRipping || status == ssConverting ? 12 : 8;
}

QString TsdxCDListItem::TagSummary(const TmyID3tag& tag) {
    QString summary = tag.Artist;
    if (tag.Artist.isEmpty() && !tag.Band.isEmpty())
        summary = QStringLiteral(" - ") + tag.Band;
    if (!tag.Album.isEmpty())
        summary += QStringLiteral(" - ") + tag.Album;
    return summary;
}

namespace {
// Appends the rip report after three blanks only when there is one; both the expanded line and the
// done line use it.
QString WithRipReport(QString line, const tsound& sound) {
    if (!sound.RipReport.isEmpty())
        line += QStringLiteral("   ") + sound.RipReport;
    return line;
}
} // namespace

QString TsdxCDListItem::ExpandedLine(const tsound& sound) {
    return WithRipReport(sound.ID3.Year + QStringLiteral("   ") + sound.ID3.Genre, sound);
}

QString TsdxCDListItem::DoneFileLine(const tsound& sound) {
    return WithRipReport(QStringLiteral("File: ") + sound.path, sound);
}
