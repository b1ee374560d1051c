/*
 * Writes and reads the rename journal. Each event becomes one tab-separated line whose paths are
 * escaped so that any bytes survive the round trip, and an unbuffered file hands each line to the
 * system at once. Begin truncates the journal for a new batch; Intend, Complete and Abandon append
 * move, done and failed lines. Read pairs each done or failed line with the latest pending move of
 * the same paths and keeps unparsable lines. Rewrite writes the remaining entries back, or removes
 * the file when nothing is left.
 */
#include "core/naming/TRenameJournal.h"

#include "core/app/DiskPath.h"
#include "core/app/FileReplacement.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Lowercase digits for the "\xHH" escapes; HexValue reads either case back.
constexpr char hexDigits[] = "0123456789abcdef";

// The length of the UTF-8 sequence a lead byte announces; 0 for a byte that leads none.
qsizetype AnnouncedLength(unsigned char lead) {
    // Other bytes of 0x80 and above (continuation bytes, 0xC0, 0xC1, 0xF5 and up) lead no
    // sequence, so Escaped writes them as "\xHH".
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

QByteArray Escaped(const QByteArray& path) {
    QByteArray text;
    text.reserve(path.size());
    // ASCII bytes are copied except the four that would break a line or field or start an escape.
    // A multibyte sequence is copied whole only when it is complete and IsValidUtf8 accepts it.
    // Otherwise only its lead byte is escaped and the scan resumes at the following byte.
    for (qsizetype at = 0; at < path.size();) {
        const auto byte = static_cast<unsigned char>(path[at]);
        if (byte < 0x80) {
            switch (byte) {
            case '\\': text.append("\\\\"); break;
            case '\t': text.append("\\t"); break;
            case '\n': text.append("\\n"); break;
            case '\r': text.append("\\r"); break;
            default: text.append(char(byte));
            }
            ++at;
            continue;
        }
        const qsizetype length = AnnouncedLength(byte);
        if (length > 0 && at + length <= path.size() && IsValidUtf8(path.mid(at, length))) {
            text.append(path.mid(at, length));
            at += length;
        } else {
            // High nibble first: the byte 0xE9 becomes "\xe9".
            text.append("\\x").append(hexDigits[byte >> 4]).append(hexDigits[byte & 0xF]);
            ++at;
        }
    }
    return text;
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// False for a lone backslash, an unknown escape or a NUL byte: such a field was not written here.
bool Unescape(const QByteArray& text, QByteArray& path) {
    path.clear();
    path.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\0')
            return false;
        if (text[i] != '\\') {
            path.append(text[i]);
            continue;
        }
        // A backslash as the last byte has nothing to escape.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\': path.append('\\'); break;
        case 't': path.append('\t'); break;
        case 'n': path.append('\n'); break;
        case 'r': path.append('\r'); break;
        case 'x': {
            // A digit past the end of the field counts as missing and refuses the field.
            const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
            // Escaped writes "\x" only for bytes of 0x80 and above, so "\x00" cannot come from it.
            if (high < 0 || low < 0 || (high == 0 && low == 0))
                return false;
            path.append(char(high * 16 + low));
            // Skips the two digits; the loop's own step then moves past the second one.
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return true;
}

bool ParsePath(const QByteArray& field, QByteArray& path) {
    // Only absolute paths are accepted.
    return Unescape(field, path) && path.startsWith('/');
}

QByteArray LineOf(const char* kind, const QByteArray& from, const QByteArray& to) {
    // Example: "move", "/a<tab>b", "/c" gives the line move, tab, "/a\tb", tab, "/c", line feed.
    // The escaped tab keeps the field count at three.
    return QByteArray(kind) + '\t' + Escaped(from) + '\t' + Escaped(to) + '\n';
}

// The last entry begun with these paths whose end is not on record yet.
qsizetype PendingEntry(const QList<TRenameJournal::TEntry>& entries, const QByteArray& from,
                       const QByteArray& to) {
    // The search runs backwards, so a repeated move of the same paths pairs its end with the
    // latest unmatched begin.
    for (qsizetype i = entries.size() - 1; i >= 0; --i)
        if (!entries[i].Done && entries[i].From == from && entries[i].To == to)
            return i;
    return -1;
}

// Takes one line into `contents`; false when it is no line of a journal.
bool TakeLine(const QByteArray& line, TRenameJournal::TContents& contents) {
    const QByteArrayList fields = line.split('\t');
    TRenameJournal::TEntry entry;
    // The comma expression appends the entry, which keeps its default Done = true, and then yields
    // true.
    if (fields.size() == 2) // a rename done, as earlier versions wrote it
        return ParsePath(fields[0], entry.From) && ParsePath(fields[1], entry.To) &&
               (contents.Entries.append(entry), true);
    if (fields.size() != 3 || !ParsePath(fields[1], entry.From) || !ParsePath(fields[2], entry.To))
        return false;
    if (fields[0] == "move") {
        entry.Done = false;
        contents.Entries.append(entry);
        return true;
    }
    // A done or failed line with no pending move of the same paths counts as unreadable.
    const qsizetype pending = PendingEntry(contents.Entries, entry.From, entry.To);
    if (pending < 0)
        return false;
    if (fields[0] == "done")
        contents.Entries[pending].Done = true;
    else if (fields[0] == "failed")
        contents.Entries.removeAt(pending);
    else
        return false;
    return true;
}

QString WriteError(const QFileDevice& file, const QString& path) {
    return QStringLiteral("Cannot write the rename journal \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}
} // namespace

TRenameJournal::TRenameJournal(QString path) : path_(std::move(path)) {}

TResult TRenameJournal::Begin() {
    // Closes any earlier journal; Truncate then drops the last batch's lines.
    file_.close();
    file_.setFileName(path_);
    // A failure here shows up as the open error below.
    QDir().mkpath(QFileInfo(path_).path());
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return TResult::Error(WriteError(file_, path_));
    return TResult::Ok();
}

TResult TRenameJournal::Write(const QByteArray& line) {
    // Unbuffered: the line is handed to the system by this one write.
    if (!file_.isOpen() || file_.write(line) != line.size())
        return TResult::Error(WriteError(file_, path_));
    return TResult::Ok();
}

TResult TRenameJournal::Intend(const QByteArray& from, const QByteArray& to) {
    return Write(LineOf("move", from, to));
}

TResult TRenameJournal::Complete(const QByteArray& from, const QByteArray& to) {
    return Write(LineOf("done", from, to));
}

TResult TRenameJournal::Abandon(const QByteArray& from, const QByteArray& to) {
    return Write(LineOf("failed", from, to));
}

TRenameJournal::TContents TRenameJournal::Read(const QString& path) {
    TContents contents;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    // The line feed ending the last line leaves an empty last piece, which the isEmpty test skips.
    const QByteArrayList lines = file.readAll().split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1); // a real carriage return is written escaped; this one came from an editor
        if (!line.isEmpty() && !TakeLine(line, contents))
            contents.UnreadableLines.append(line);
    }
    return contents;
}

TResult TRenameJournal::Rewrite(const QString& path, const TContents& contents) {
    // With nothing to keep the file is removed; a file that is already gone is no error.
    if (contents.Entries.isEmpty() && contents.UnreadableLines.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            return TResult::Error(
                QStringLiteral("Cannot remove \"%1\"").arg(QDir::toNativeSeparators(path)));
        return TResult::Ok();
    }
    QByteArray text;
    // Unreadable lines come first, byte for byte, so Read finds them unreadable again.
    for (const QByteArray& line : contents.UnreadableLines)
        text += line + '\n';
    for (const TEntry& entry : contents.Entries) {
        // Each entry becomes a move line, plus a done line when done. A pending entry stays
        // pending when the file is read back, and failed lines are never needed because Read
        // already dropped those entries.
        text += LineOf("move", entry.From, entry.To);
        if (entry.Done)
            text += LineOf("done", entry.From, entry.To);
    }
    if (const TResult saved = SaveWholeFile(path, text); !saved)
        return TResult::Error(QStringLiteral("Cannot write the rename journal \"%1\". %2")
                                  .arg(QDir::toNativeSeparators(path), saved.ErrorText()));
    return TResult::Ok();
}
