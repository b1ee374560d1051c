/*
 * Wraps a libsndfile handle as a 16-bit PCM source that is counted in bytes. Open checks the
 * header and hands the handle to the object, which owns it from then on. Read decodes whole frames
 * into interleaved shorts and advances a byte position, and Seek moves to a frame boundary. Length
 * and position are kept as whole multiples of BlockAlign. A read that yields nothing shrinks the
 * length to the current position, so IsActive turns false from then on.
 */
#include "core/cdimport/TSoundFileSource.h"

#include <QFile>

#include <algorithm>

TSoundFileSource::TSoundFileSource(SNDFILE* file, const SF_INFO& info) : file_(file) {
    format_.Channels = info.channels;
    format_.SampleRate = info.samplerate;
    format_.BitsPerSample = 16;
    length_ = qint64(info.frames) * format_.BlockAlign();
}

std::unique_ptr<TSoundFileSource> TSoundFileSource::Open(const QString& path) {
    SF_INFO info{};
    const QByteArray encodedPath = QFile::encodeName(path);
    SNDFILE* file = sf_open(encodedPath.constData(), SFM_READ, &info);
    if (!file)
        return nullptr;
    // Rejects a header with no channel or no rate, so the format is never built from such values.
    if (info.channels < 1 || info.samplerate < 1) {
        sf_close(file);
        return nullptr;
    }
    return std::unique_ptr<TSoundFileSource>(new TSoundFileSource(file, info));
}

qint64 TSoundFileSource::Read(char* buffer, qint64 maxBytes) {
    if (failed_)
        return -1;
    // Only whole frames are read: the smaller of the request and the remaining bytes is rounded
    // down to a frame. A request below one frame returns 0 without reading.
    const qint64 frames = std::min(maxBytes, length_ - position_) / format_.BlockAlign();
    if (frames <= 0)
        return 0;
    const sf_count_t framesRead = sf_readf_short(file_.get(), reinterpret_cast<short*>(buffer), frames);
    if (framesRead <= 0) {
        // Fewer frames than the header promised: end here rather than play silence.
        failed_ = framesRead < 0;
        length_ = position_;
        return failed_ ? -1 : 0;
    }
    const qint64 bytes = framesRead * format_.BlockAlign();
    position_ += bytes;
    return bytes;
}

void TSoundFileSource::Seek(qint64 bytePosition) {
    // The target is clamped into the stream and rounded down to a frame. The position changes only
    // when libsndfile accepts the seek.
    const qint64 frame = std::clamp<qint64>(bytePosition, 0, length_) / format_.BlockAlign();
    if (sf_seek(file_.get(), frame, SEEK_SET) >= 0)
        position_ = frame * format_.BlockAlign();
}
