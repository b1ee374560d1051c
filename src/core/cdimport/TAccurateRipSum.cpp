/*
 * Keeps a running CRC32 over every byte, and the AccurateRip v1 and v2 sums over the checked
 * sample range. A sample split between blocks is held in partial_ until its four bytes are
 * together.
 */
#include "core/cdimport/TAccurateRipSum.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {
// Five sectors of 2352 bytes, in 4-byte stereo samples: 2940 samples.
constexpr quint32 skippedSamples = 5 * 2352 / 4;

// zlib's CRC32 (the same polynomial and framing) works on words and tables of its own.
quint32 UpdateCrc(quint32 crc, const char* data, qint64 bytes) {
    return quint32(crc32_z(crc, reinterpret_cast<const Bytef*>(data), size_t(bytes)));
}
} // namespace

TAccurateRipSum::TAccurateRipSum(qint64 trackBytes, bool firstTrack, bool lastTrack) {
    const quint32 samples = quint32(trackBytes / 4);
    checkFrom_ = firstTrack ? skippedSamples : 0;
    // For a last track of 10000 samples the range ends at 7060. A track of at most 2940 samples
    // gets 0, which is below the first position 1, so nothing of it is checked.
    checkTo_ = lastTrack ? (samples > skippedSamples ? samples - skippedSamples : 0) : samples;
}

void TAccurateRipSum::Add(const char* data, qint64 bytes) {
    crc_ = UpdateCrc(crc_, data, bytes);
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    qint64 i = 0;
    // Finishes a sample left split by the previous block before the aligned ones. Example: with 2
    // bytes held, a 7-byte block spends 2 bytes finishing that sample, adds 1 whole sample, and
    // holds its last byte.
    while (partialBytes_ > 0 && i < bytes) {
        partial_[partialBytes_++] = in[i++];
        if (partialBytes_ == 4) {
            AddSamples(partial_, 1);
            partialBytes_ = 0;
        }
    }
    const qint64 whole = (bytes - i) / 4;
    AddSamples(in + i, whole);
    i += whole * 4;
    for (; i < bytes; ++i)
        partial_[partialBytes_++] = in[i];
}

void TAccurateRipSum::AddSamples(const unsigned char* in, qint64 count) {
    quint32 position = position_;
    qint64 k = 0;
    // Samples before the checked range only count their places.
    if (position < checkFrom_) {
        const qint64 skip = std::min<qint64>(count, qint64(checkFrom_) - position);
        k += skip;
        position += quint32(skip);
    }
    const qint64 checked =
        position <= checkTo_ ? std::min<qint64>(count - k, qint64(checkTo_) - position + 1) : 0;
    quint32 v1 = v1_;
    quint32 v2 = v2_;
    for (const qint64 end = k + checked; k < end; ++k, ++position) {
        const quint32 sample = qFromLittleEndian<quint32>(in + 4 * k);
        v1 += position * sample;
        const quint64 product = quint64(position) * sample;
        // v2 adds the high and low halves of the 64-bit product, and each sum wraps modulo 2^32.
        v2 += quint32(product >> 32) + quint32(product);
    }
    v1_ = v1;
    v2_ = v2;
    position_ = position + quint32(count - k);
}

QString TAccurateRipSum::Text() const {
    auto hex = [](quint32 value) { return QString("%1").arg(value, 8, 16, QChar('0')).toUpper(); };
    return QString("AccurateRip v1 %1, v2 %2, CRC32 %3").arg(hex(V1()), hex(V2()), hex(Crc32()));
}

quint32 TAccurateRipSum::Crc32Of(const char* data, qint64 bytes) { return UpdateCrc(0, data, bytes); }
