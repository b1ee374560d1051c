/*
 * Measures and cuts text by grapheme clusters, the characters a reader sees. Utf8Length counts
 * UTF-8 bytes per UTF-16 unit, taking a surrogate pair as one four-byte code point.
 * LeadingUtf8Bytes walks the grapheme boundaries, adding each cluster's bytes until the budget
 * overflows. When even the first cluster is too long, it falls back to CodePointCut.
 */
#include "core/naming/TextCuts.h"

#include <QTextBoundaryFinder>

namespace {
// The length, in UTF-16 units, of the longest run of whole code points from the start that
// fits into `maxBytes`.
qsizetype CodePointCut(const QString& text, qsizetype maxBytes) {
    qsizetype position = 0;
    qsizetype bytes = 0;
    while (position < text.size()) {
        // A high surrogate followed by a low one is one code point of two units; a lone surrogate
        // is taken as one unit.
        const qsizetype units = text.at(position).isHighSurrogate() && position + 1 < text.size() &&
                                        text.at(position + 1).isLowSurrogate()
                                    ? 2
                                    : 1;
        const qsizetype length = Utf8Length(QStringView(text).mid(position, units));
        // With maxBytes 5 and the text "é€a", é adds 2 and € adds 3, reaching 5; the letter a
        // would make 6, so the cut ends after €.
        if (bytes + length > maxBytes)
            break;
        bytes += length;
        position += units;
    }
    return position;
}
} // namespace

qsizetype Utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else {
            // A lone surrogate becomes a replacement character: at most three bytes.
            bytes += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}

QString LeadingCharacters(const QString& text, qsizetype count) {
    if (text.size() <= count)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count; ++taken) {
        const qsizetype next = characters.toNextBoundary();
        // A negative boundary means the text has fewer than `count` graphemes, since combining
        // marks fill several units; the whole text is returned.
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

QString LeadingUtf8Bytes(const QString& text, qsizetype maxBytes) {
    // No UTF-16 unit takes more than three bytes.
    if (text.size() * 3 <= maxBytes || Utf8Length(text) <= maxBytes)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype bytes = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0;
         next = characters.toNextBoundary()) {
        bytes += Utf8Length(QStringView(text).mid(end, next - end));
        if (bytes > maxBytes)
            break;
        end = next;
    }
    // The end is still 0 only when the first grapheme alone exceeds maxBytes. Then the cut goes
    // between code points, and is empty when even the first code point does not fit.
    if (end == 0)
        end = CodePointCut(text, maxBytes);
    return text.left(end);
}
