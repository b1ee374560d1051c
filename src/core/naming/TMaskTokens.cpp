/*
 * Holds the fixed table of mask tokens with their captions and samples, and treats a mask as plain
 * text. A mask is split into its known tokens, tokens are joined back with a separator, and the
 * example name is built by replacing every token with its sample.
 */
#include "core/naming/TMaskTokens.h"

namespace {
constexpr TMaskToken tokens[] = {
    {"Full Description", "%FDes;", "Full Description"},
    {"Short Description", "%SDes;", "Short Description"},
    {"Artist", "%Art;", "Artist"},
    {"Album", "%Alb;", "Album"},
    {"Title", "%Tit;", "Title"},
    {"Track number", "%Trc;", "01"},
    {"Custom Text", "%Cst;", nullptr},
    {"SFX Series", "%Ser;", "SFX Series"},
    {"SFX CD", "%CD;", "SFX CD"},
    {"Year", "%Yea;", "Year"},
    {"Disc number", "%Disc;", "Disc 01"},
    {"SFX Producer", "%Prod;", "Producer"},
    {"Label", "%Label;", "Label"},
};

bool IsToken(const QString& text) {
    for (const TMaskToken& t : tokens) {
        // The match is exact and case-sensitive, so "%fdes;" is no token.
        if (text == QLatin1String(t.token))
            return true;
    }
    return false;
}
} // namespace

std::span<const TMaskToken> TMaskTokens::All() { return tokens; }

QStringList TMaskTokens::TokensOfMask(const QString& mask, const QString& separator) {
    QString rest = mask;
    // Example: mask "%Art; - %Tit;" with separator " - " becomes "%Art;%Tit;". The split gives
    // "%Art", "%Tit" and "", which become "%Art;", "%Tit;" and ";". The last is no token and is
    // dropped.
    if (!separator.isEmpty())
        rest.remove(separator, Qt::CaseInsensitive);
    QStringList found;
    for (const QString& piece : rest.split(u';')) {
        const QString token = piece + u';';
        if (IsToken(token) && !found.contains(token))
            found.append(token);
    }
    return found;
}

QString TMaskTokens::JoinTokens(const QStringList& tokens, const QString& separator) {
    return tokens.join(separator);
}

QString TMaskTokens::Example(const QString& mask, const QString& customText) {
    QString example = mask;
    for (const TMaskToken& t : tokens) {
        // A token with no sample ("%Cst;") shows the custom text, which may be empty.
        const QString sample = t.sample ? QString::fromLatin1(t.sample) : customText;
        // Every occurrence is replaced. For example, "%Art; - %Trc;" gives "/Artist - 01.wav".
        example.replace(QLatin1String(t.token), sample);
    }
    // The folder part stands as "/": the names are meant for this system's paths.
    return QStringLiteral("/") + example + QStringLiteral(".wav");
}
