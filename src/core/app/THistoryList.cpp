/*
 * Keeps a case-blind, collator-sorted list of unique strings, loaded from and saved to a text file
 * one entry a line.
 */
#include "core/app/THistoryList.h"

#include "core/app/EAppError.h"
#include "core/app/FileReplacement.h"

#include <QCollator>
#include <QFile>

#include <algorithm>

namespace {
// Built once and shared by every list.
const QCollator& CaseBlindCollator() {
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}
} // namespace

int THistoryList::InsertPosition(const QString& text, bool& exists) const {
    const QCollator& collator = CaseBlindCollator();
    // lower_bound requires entries_ to be sorted by this same collator; Add only inserts at this
    // position, which keeps that true.
    auto position = std::lower_bound(entries_.begin(), entries_.end(), text,
                                     [&](const QString& entry, const QString& value) {
                                         return collator.compare(entry, value) < 0;
                                     });
    // Duplicates are found by a full scan with plain case-insensitive comparison, not from the
    // position found above.
    exists = std::any_of(entries_.begin(), entries_.end(), [&](const QString& entry) {
        return entry.compare(text, Qt::CaseInsensitive) == 0;
    });
    return int(position - entries_.begin());
}

void THistoryList::Add(const QString& text) {
    bool exists = false;
    const int position = InsertPosition(text, exists);
    if (!exists)
        entries_.insert(position, text);
}

bool THistoryList::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString content = QString::fromUtf8(file.readAll());
    QStringList lines = content.split('\n');
    // A file ending in a newline would otherwise give an empty last entry; empty lines elsewhere
    // are still added.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the terminator of the last line
    // Cleared only after the open succeeds, so a failed load leaves the entries untouched.
    entries_.clear();
    for (QString line : lines) {
        // Lines ending in LF alone are accepted as well as CR LF.
        if (line.endsWith('\r'))
            line.chop(1);
        Add(line);
    }
    return true;
}

void THistoryList::SaveToFile(const QString& fileName) const {
    QByteArray content;
    for (const QString& entry : entries_)
        content += entry.toUtf8() + "\r\n";
    // SaveWholeFile leaves the old file intact on failure; the system's reason is then thrown as
    // an EAppError.
    if (const TResult saved = SaveWholeFile(fileName, content); !saved)
        throw EAppError(QString("Cannot write %1: %2").arg(fileName, saved.ErrorText()));
}
