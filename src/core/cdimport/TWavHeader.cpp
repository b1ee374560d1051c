/*
 * Builds and later completes a 44-byte little-endian PCM WAV header. Build writes 0 into both size
 * fields. Once the samples have been appended, PatchSizes seeks back to offsets 4 and 40 and fills
 * them in from the file's size.
 */
#include "core/cdimport/TWavHeader.h"

#include <QFileDevice>
#include <QtEndian>

namespace {
constexpr quint32 cdSampleRate = 44100;

void AppendUInt32(QByteArray& bytes, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void AppendUInt16(QByteArray& bytes, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

bool WriteUInt32At(QFileDevice& file, qint64 offset, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    return file.seek(offset) && file.write(raw, 4) == 4;
}
} // namespace

QByteArray TWavHeader::Build(int channels, int bitsPerSample) {
    // Bytes per frame: 2 channels × 16 bits / 8 gives 4. The byte rate below is then 4 × 44100 =
    // 176400.
    const quint16 blockAlign = quint16(channels * bitsPerSample / 8);
    QByteArray header;
    header.reserve(Size);
    header.append("RIFF");
    AppendUInt32(header, 0);
    header.append("WAVEfmt ");
    // Length of the fmt chunk's body for plain PCM.
    AppendUInt32(header, 16);
    AppendUInt16(header, 1); // PCM
    AppendUInt16(header, quint16(channels));
    AppendUInt32(header, cdSampleRate);
    AppendUInt32(header, blockAlign * cdSampleRate);
    AppendUInt16(header, blockAlign);
    AppendUInt16(header, quint16(bitsPerSample));
    header.append("data");
    AppendUInt32(header, 0);
    return header;
}

bool TWavHeader::PatchSizes(QFileDevice& file) {
    // For example, 44 header bytes plus 4000 sample bytes give a RIFF size of 4036 and a data size
    // of 4000.
    const qint64 size = file.size();
    return WriteUInt32At(file, RiffSizeOffset, quint32(size - 8)) &&
           WriteUInt32At(file, DataSizeOffset, quint32(size - Size));
}
