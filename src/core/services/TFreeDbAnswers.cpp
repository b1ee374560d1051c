/*
 * Turns freedb answer bodies into plain results. ParseQuery reads the status and the first tokens
 * with TCommaText; ParseMatches reads the match lines of a multi-match answer; ParseRead hands the
 * lines of a "210" read answer to ParseEntry, which gathers the keyed values and unescapes them.
 * IsCategory and IsDiscId gate what may later be put into a read URL.
 */
#include "core/services/TFreeDbAnswers.h"

#include "core/services/TCommaText.h"
#include "core/services/TextLines.h"

#include <map>

namespace {
bool IsBlank(char c) { return c > 0 && c <= ' '; }

// The next blank-separated word of `line` from `at`, which moves past it and the blanks after.
QByteArray NextWord(const QByteArray& line, qsizetype& at) {
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    const qsizetype start = at;
    while (at < line.size() && !IsBlank(line[at]))
        ++at;
    const QByteArray word = line.mid(start, at - start);
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    return word;
}

// The track number of a "TTITLEn" key, or -1.
int TitleNumber(const QByteArray& key) {
    // Accepts "TTITLE" followed by one to four characters that toInt reads as a non-negative
    // number: "TTITLE12" gives 12, while "TTITLE" and "TTITLE12345" give -1.
    if (!key.startsWith("TTITLE") || key.size() == 6 || key.size() > 10)
        return -1;
    bool ok = false;
    const int number = key.mid(6).toInt(&ok);
    return ok && number >= 0 ? number : -1;
}
} // namespace

bool TFreeDbAnswers::IsCategory(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 32)
        return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-'))
            return false;
    return true;
}

bool TFreeDbAnswers::IsDiscId(const QByteArray& text) {
    if (text.size() != 8)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

TFreeDbAnswers::TQuery TFreeDbAnswers::ParseQuery(const QByteArray& body) {
    TQuery query;
    const QList<QByteArray> tokens = TCommaText::Split(body);
    const QByteArray status = tokens.value(0);
    // Only the first token decides the kind. Anything other than 202, 4xx, 210 or 211 counts as a
    // single match only when tokens two and three look like a category and a disc id, as in "200
    // rock 7a0c3b09 Artist / Album"; otherwise the result stays NoResponse.
    if (status == "202") {
        query.Result = TQuery::NoResults;
    } else if (status.startsWith('4')) {
        query.Result = TQuery::Refused;
    } else if (status == "210" || status == "211") {
        query.Matches = ParseMatches(body);
        // A 210 or 211 answer whose lines hold no usable match is reported as no response, rather
        // than as an empty list for the user to choose from.
        query.Result = query.Matches.isEmpty() ? TQuery::NoResponse : TQuery::Several;
    } else if (tokens.size() >= 3 && IsCategory(tokens[1]) && IsDiscId(tokens[2])) {
        query.Result = TQuery::Single;
        query.Category = tokens[1];
        query.DiscId = tokens[2];
    }
    return query;
}

QList<TFreeDbMatch> TFreeDbAnswers::ParseMatches(const QByteArray& body) {
    QList<TFreeDbMatch> matches;
    const QList<QByteArray> lines = SplitTextLines(body);
    for (qsizetype i = 1; i < lines.size() && matches.size() < MaxMatches; ++i) {
        const QByteArray& line = lines[i];
        if (line.trimmed() == ".")
            break;
        qsizetype at = 0;
        TFreeDbMatch match;
        match.Line = line;
        match.Category = NextWord(line, at);
        match.DiscId = NextWord(line, at);
        // A malformed or blank line is skipped rather than ending the list, so it costs only
        // itself.
        if (!IsCategory(match.Category) || !IsDiscId(match.DiscId))
            continue;
        // The title is what follows the disc id and the blanks after it, with trailing blanks
        // trimmed.
        match.Title = QString::fromUtf8(line.mid(at)).trimmed();
        matches.append(match);
    }
    return matches;
}

TFreeDbAnswers::TRead TFreeDbAnswers::ParseRead(const QByteArray& body) {
    TRead read;
    // ParseRead tests raw prefixes, not tokens. Any body starting with '4' is NotFound, and any
    // start other than 4, 211 or 210, "200" included, gives NoEntry.
    if (body.startsWith('4')) {
        read.Result = TRead::NotFound;
    } else if (body.startsWith("211")) {
        read.Result = TRead::SeveralFound;
    } else if (body.startsWith("210")) {
        QList<QByteArray> lines = SplitTextLines(body);
        // Drops the status line so that ParseEntry sees only the entry's own lines.
        lines.removeFirst();
        read.Result = TRead::Found;
        read.Entry = ParseEntry(lines);
    }
    return read;
}

QString TFreeDbAnswers::Unescape(const QByteArray& value) {
    QByteArray text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that is the last byte is kept as it is. Otherwise the escape is resolved:
        // "\n" and "\t" become a blank, "\\" becomes one backslash, and any other escaped
        // character stands for itself.
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 'n' || next == 't' ? ' ' : next;
    }
    return QString::fromUtf8(text);
}

TFreeDbEntry TFreeDbAnswers::ParseEntry(const QList<QByteArray>& lines) {
    // A long value goes over several lines of the same key; together they are the value.
    std::map<QByteArray, QByteArray> values;
    std::map<int, QByteArray> titles;
    for (const QByteArray& line : lines) {
        if (line.trimmed() == ".")
            break;
        const qsizetype equals = line.indexOf('=');
        // Comment lines are skipped, and so are lines with no '=' or with '=' in first place,
        // which would leave an empty key.
        if (line.startsWith('#') || equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        // Values of a repeated key are joined in line order, so "TTITLE0=Long " followed by
        // "TTITLE0=name" gives "Long name". Keys other than track titles, DTITLE, DYEAR and DGENRE
        // are ignored.
        const int number = TitleNumber(key);
        if (number >= 0)
            titles[number] += value;
        else if (key == "DTITLE" || key == "DYEAR" || key == "DGENRE")
            values[key] += value;
    }
    TFreeDbEntry entry;
    const QString discTitle = Unescape(values["DTITLE"]);
    // A missing DTITLE reads as empty. The split is at the first " / ", so "A / B / C" gives the
    // artist "A" and the album "B / C".
    const qsizetype separator = discTitle.indexOf(" / ");
    // A title without " / " names the artist and the album alike.
    entry.Artist = separator < 0 ? discTitle : discTitle.left(separator);
    entry.Album = separator < 0 ? discTitle : discTitle.mid(separator + 3);
    entry.Year = Unescape(values["DYEAR"]);
    entry.Genre = Unescape(values["DGENRE"]);
    // Titles run from track 0 up to the first gap: with TTITLE0, TTITLE1 and TTITLE3 present, only
    // two titles are taken.
    for (int n = 0;; ++n) {
        const auto found = titles.find(n);
        if (found == titles.end())
            break;
        entry.Titles.append(Unescape(found->second));
    }
    return entry;
}
