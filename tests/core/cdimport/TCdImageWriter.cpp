/*
 * Builds a cue/bin disc image for tests. Write lays the tracks one after another into a single bin
 * buffer. For each track it picks a block filled with 0x5a for data, seeded noise, or a sine tone.
 * It also records where each track starts in the cue sheet as minutes:seconds:frames. It then
 * creates the folder if needed and writes both files; any failed write stops the test run through
 * qFatal.
 */
#include "core/cdimport/TCdImageWriter.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <random>

namespace {
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
} // namespace

QByteArray TCdImageWriter::SineSectors(int sectors, double frequency) {
    // Each 2352-byte sector holds 588 frames of 16-bit stereo, so 75 sectors give 44100 frames,
    // which is one second at 44100 Hz.
    const int frames = sectors * SectorBytes / 4;
    QByteArray samples(qsizetype(frames) * 4, Qt::Uninitialized);
    char* out = samples.data();
    for (int frame = 0; frame < frames; ++frame, out += 4) {
        // The left channel peaks at 12000 and the right carries it inverted at half that, so the
        // two channels never hold equal samples.
        const auto left = qint16(12000 * std::sin(2 * std::numbers::pi * frequency * frame / 44100));
        qToLittleEndian(left, out);
        qToLittleEndian(qint16(-left / 2), out + 2);
    }
    return samples;
}

QByteArray TCdImageWriter::NoiseSectors(int sectors, quint32 seed) {
    std::mt19937 random(seed);
    QByteArray samples(qsizetype(sectors) * SectorBytes, Qt::Uninitialized);
    // 2352 is a multiple of 4, so every step writes one whole 32-bit value inside the buffer.
    for (qsizetype i = 0; i < samples.size(); i += 4)
        qToLittleEndian(quint32(random()), samples.data() + i);
    return samples;
}

QString TCdImageWriter::CueTime(int sector) {
    // There are 75 frames per second, so sector 4575 gives 01:01:00.
    return QString::asprintf("%02d:%02d:%02d", sector / (75 * 60), sector / 75 % 60, sector % 75);
}

QByteArray TCdImageWriter::Write(const QString& folder, const QString& name,
                                 const QList<TTrack>& tracks) {
    QByteArray bin;
    QString cue = QString("FILE \"%1.bin\" BINARY\n").arg(name);
    for (int i = 0; i < tracks.size(); ++i) {
        const TTrack& track = tracks[i];
        cue += QString::asprintf("  TRACK %02d %s\n", i + 1, track.IsData ? "MODE1/2352" : "AUDIO");
        // The start is the bytes written so far divided by the sector size, so the first track
        // starts at 00:00:00 with no pregap.
        cue += "    INDEX 01 " + CueTime(int(bin.size() / SectorBytes)) + "\n";
        // A NoiseSeed of 0 selects the sine tone, so a seed of 0 can never give noise.
        if (track.IsData)
            bin += QByteArray(qsizetype(track.Sectors) * SectorBytes, '\x5a');
        else if (track.NoiseSeed != 0)
            bin += NoiseSectors(track.Sectors, track.NoiseSeed);
        else
            bin += SineSectors(track.Sectors, track.Frequency);
    }
    QDir().mkpath(folder);
    WriteFile(folder + "/" + name + ".bin", bin);
    WriteFile(folder + "/" + name + ".cue", cue.toLatin1());
    return bin;
}
