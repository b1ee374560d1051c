/*
 * Percent-encodes text for URLs and form bodies. UrlEncode swaps a fixed set of characters for
 * codes and keeps every other byte. FormBody builds name=value fields: each value goes through
 * UrlEncode, and then the whole field goes through FormEncodeField. FormEncodeField
 * percent-encodes the bytes after the first "=" by a second rule.
 */
#include "core/services/UrlEncoding.h"

namespace {
const char* const upperHex = "0123456789ABCDEF";

const char* UrlCode(char c) {
    switch (c) {
    case ' ': return "%20";
    case '"': return "%22";
    case '&': return "%26";
    case '(': return "%28";
    case ')': return "%29";
    case '.': return "%2e";
    case ',': return "%2c";
    case '-': return "%2d";
    case '?': return "%3F";
    case '\r': return "%0D";
    case '\n': return "%0A";
    default: return nullptr;
    }
}

bool NeedsFormCode(unsigned char c) {
    switch (c) {
    case '*': case '#': case '%': case '<': case '>': case ' ': case '[': case ']':
        return true;
    default:
        // Control bytes and the blank fall below 33.
        return c < 33 || c > 128;
    }
}
} // namespace

QByteArray UrlEncode(const QByteArray& text) {
    QByteArray encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        if (const char* code = UrlCode(c))
            encoded += code;
        else
            encoded += c;
    }
    return encoded;
}

QByteArray FormEncodeField(const QByteArray& field) {
    const qsizetype equals = field.indexOf('=');
    // A field without "=" is returned unchanged, and the part up to the first "=" is never
    // encoded.
    if (equals < 0)
        return field;
    QByteArray encoded = field.left(equals + 1);
    for (qsizetype i = equals + 1; i < field.size(); ++i) {
        const auto c = static_cast<unsigned char>(field[i]);
        if (NeedsFormCode(c)) {
            encoded += '%';
            // The high and low nibbles become upper-case hex digits, so "#" becomes "%23".
            encoded += upperHex[c >> 4];
            encoded += upperHex[c & 15];
        } else {
            encoded += char(c);
        }
    }
    return encoded;
}

QByteArray FormBody(const QList<QPair<QByteArray, QByteArray>>& fields) {
    QList<QByteArray> encoded;
    for (const auto& [name, value] : fields)
        encoded.append(FormEncodeField(name + "=" + UrlEncode(value)));
    return encoded.join('&');
}

// UrlEncode leaves "#" as it is, so it is coded here: "a#b c" gives "a%23b%20c".
QByteArray UrlQueryValue(const QByteArray& text) { return UrlEncode(text).replace('#', "%23"); }
