/*
 * Plays an IPcmSource through a QAudioSink that pulls bytes on its own schedule through a
 * TPcmSourceDevice wrapping the same source. Because the sink reads ahead of what has been heard,
 * the source's own read position runs ahead of playback. The heard position is therefore estimated
 * from the sink's processed time, counted from startPosition_. Stop and SetPosition seek the
 * source to the point to resume from, so the next Play restarts there.
 */
#include "gui/cdimport/TQtAudioPlayer.h"

#include <algorithm>

namespace {
QAudioFormat SinkFormat(const TPcmFormat& format) {
    QAudioFormat sinkFormat;
    sinkFormat.setSampleRate(format.SampleRate);
    sinkFormat.setChannelCount(format.Channels);
    // Any depth other than 8 bits is played as signed 16-bit samples.
    sinkFormat.setSampleFormat(format.BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return sinkFormat;
}
} // namespace

TQtAudioPlayer::TQtAudioPlayer(const QAudioDevice& device, std::unique_ptr<IPcmSource> source)
    : source_(std::move(source)), sourceDevice_(*source_),
      sink_(std::make_unique<QAudioSink>(device, SinkFormat(source_->Format()))) {
    sourceDevice_.open(QIODevice::ReadOnly);
}

// Stops the sink before the members are destroyed, so nothing pulls from the device while it is
// torn down.
TQtAudioPlayer::~TQtAudioPlayer() { sink_->stop(); }

bool TQtAudioPlayer::Play() {
    if (IsPlaying())
        return true;
    if (!source_->IsActive())
        return false;
    // The sink counts processed time from start(), so the source position at this moment is the
    // base for Position().
    startPosition_ = source_->Position();
    sink_->start(&sourceDevice_);
    // A start that fails shows only in the sink's error state, so success is judged by that state.
    return sink_->error() == QAudio::NoError;
}

void TQtAudioPlayer::Stop() {
    // Read before stopping: once stopped, Position() returns the source's read position, which is
    // ahead of what was heard.
    const qint64 heard = Position();
    sink_->stop();
    // The sink had pulled ahead of what was heard; resume from what was heard.
    source_->Seek(heard);
}

bool TQtAudioPlayer::HasPlayedToTheEnd() const {
    // The sink goes idle when it runs out of data, so the end is reached only when it is idle and
    // the source has nothing left.
    return sink_->state() == QAudio::IdleState && !source_->IsActive();
}

bool TQtAudioPlayer::IsPlaying() const {
    const QAudio::State state = sink_->state();
    // Idle with samples left is a short underrun, not the end.
    return state == QAudio::ActiveState ||
           (state == QAudio::IdleState && !HasPlayedToTheEnd());
}

qint64 TQtAudioPlayer::Position() const {
    if (HasPlayedToTheEnd())
        return source_->Length();
    if (sink_->state() == QAudio::StoppedState)
        return source_->Position();
    const TPcmFormat format = source_->Format();
    // For example, if BytesPerSecond is 176400, 500000 microseconds processed gives 88200 bytes
    // played.
    const qint64 played = qint64(sink_->processedUSecs()) * format.BytesPerSecond() / 1000000;
    // The source's position caps the estimate, because the sink cannot have played bytes it has
    // not read.
    const qint64 position = std::min(startPosition_ + played, source_->Position());
    // Rounds down to a whole sample frame; with a BlockAlign of 4, position 88202 becomes 88200.
    return position - position % format.BlockAlign();
}

void TQtAudioPlayer::SetPosition(qint64 bytePosition) {
    // Taken before stopping, since a stopped sink never counts as playing.
    const bool wasPlaying = IsPlaying();
    sink_->stop();
    source_->Seek(bytePosition);
    if (wasPlaying)
        Play();
}

void TQtAudioPlayer::SetVolume(float volume) { sink_->setVolume(std::clamp(volume, 0.0f, 1.0f)); }
