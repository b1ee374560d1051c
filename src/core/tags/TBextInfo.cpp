/*
 * Builds the 338-byte bext text block and the 612-byte chunk payload around it. Build cuts each
 * text with Utf8Prefix and pads it with ZeroFilled to its field width. NewChunkPayload then pads
 * that block and stamps the version.
 */
#include "core/tags/TBextInfo.h"

#include <QtEndian>

namespace {
constexpr qsizetype descriptionField = 256;
constexpr qsizetype originatorField = 32;
constexpr qsizetype referenceField = 32;
constexpr qsizetype versionOffset = 346;
constexpr quint16 bextVersion = 1;

QByteArray ZeroFilled(const QByteArray& text, qsizetype fieldSize) {
    QByteArray field = text;
    // Every caller passes text no longer than fieldSize, so the count is never negative.
    field.append(fieldSize - text.size(), '\0');
    return field;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
} // namespace

QByteArray TBextInfo::Utf8Prefix(const QString& text, qsizetype maxBytes) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    qsizetype cut = maxBytes;
    // Steps back over UTF-8 continuation bytes. For "é" (C3 A9) with maxBytes 1, bytes[1] is A9,
    // so cut becomes 0 and nothing is kept.
    while (cut > 0 && IsContinuationByte(bytes[cut]))
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QByteArray TBextInfo::Build(const QString& description, const QString& originator,
                            const QString& reference) {
    QByteArray info;
    info.reserve(Size);
    info += ZeroFilled(Utf8Prefix(description, descriptionField - 1), descriptionField);
    info += ZeroFilled(Utf8Prefix(originator, originatorField), originatorField);
    info += ZeroFilled(Utf8Prefix(reference, referenceField), referenceField);
    // 256 + 32 + 32 gives 320 bytes so far, so the last 18 bytes stay zero.
    info.append(Size - info.size(), '\0'); // OriginationDate and OriginationTime
    return info;
}

QByteArray TBextInfo::NewChunkPayload(const QByteArray& info) {
    QByteArray payload = ZeroFilled(info.left(Size), PayloadSize);
    // 346 is Size plus the 8-byte time reference, which stays zero.
    qToLittleEndian(bextVersion, payload.data() + versionOffset);
    return payload;
}
