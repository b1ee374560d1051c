/*
 * Writes sine-tone WAV files through libsndfile and reads them back for tests. Write fills one
 * second of stereo frames at a time, with the same sample in both channels. Info opens a file only
 * to report its header fields. MeasureFrequency loads the whole file and estimates the tone's
 * frequency from rising zero crossings of the first channel.
 */
#include "core/cdimport/TSineWav.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

bool TSineWav::Write(const QString& path, int sampleRate, double seconds, double frequency) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // In one-second blocks, so a long tone needs little memory.
    const auto frames = sf_count_t(std::llround(seconds * sampleRate));
    // One second of interleaved stereo frames, so sampleRate × 2 doubles; the last pass may use
    // only part of it.
    std::vector<double> block(size_t(sampleRate) * 2);
    bool written = true;
    // A short write ends the loop, and written stays false for the result.
    for (sf_count_t start = 0; start < frames && written; start += sampleRate) {
        // For example, 0.5 s at 44100 Hz gives 22050 frames, so a single pass of 22050 frames.
        const sf_count_t count = std::min<sf_count_t>(sampleRate, frames - start);
        for (sf_count_t i = 0; i < count; ++i) {
            // Time comes from the absolute frame index, so the phase runs on unbroken across block
            // boundaries.
            const double t = double(start + i) / sampleRate;
            block[size_t(i) * 2] = block[size_t(i) * 2 + 1] = 0.5 * std::sin(2 * std::numbers::pi * frequency * t);
        }
        written = sf_writef_double(file, block.data(), count) == count;
    }
    // The file is closed even after a failed write, and the result is true only if the writes and
    // the close both succeeded.
    return sf_close(file) == 0 && written;
}

TSineWav::TInfo TSineWav::Info(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    // An empty TInfo, whose Opened stays false.
    if (!file)
        return {};
    sf_close(file);
    return {true, info.samplerate, info.channels, info.format, info.frames};
}

double TSineWav::MeasureFrequency(const QString& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    // 0 means unreadable, the same value as a tone with too few crossings.
    if (!file)
        return 0;
    // The whole file as interleaved frames, so memory grows with its length.
    std::vector<double> samples(size_t(info.frames) * size_t(info.channels));
    sf_readf_double(file, samples.data(), info.frames);
    sf_close(file);

    // Armed well below zero, so dither noise around a crossing counts once.
    bool armed = false;
    double first = -1;
    double last = -1;
    int crossings = 0;
    double previous = 0;
    for (sf_count_t i = 0; i < info.frames; ++i) {
        const double value = samples[size_t(i) * size_t(info.channels)];
        if (value < -0.25)
            armed = true;
        if (armed && i > 0 && previous < 0 && value >= 0) {
            // Linear interpolation between the two samples. For example, previous −0.1 and value
            // 0.3 put the crossing 0.1 / 0.4 = 0.25 of a frame after frame i − 1.
            const double time = (double(i - 1) + previous / (previous - value)) / info.samplerate;
            if (first < 0)
                first = time;
            last = time;
            ++crossings;
            armed = false;
        }
        previous = value;
    }
    // N crossings span N − 1 periods. For example, 11 crossings from 0.001 s to 0.011 s give 10 /
    // 0.01 = 1000 Hz; fewer than two crossings give 0.
    return crossings > 1 ? (crossings - 1) / (last - first) : 0;
}
