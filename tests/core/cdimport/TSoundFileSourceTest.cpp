/*
 * Tests TSoundFileSource and TPcmSourceDevice with a mono 16-bit WAV whose sample values count up
 * from 0, so the bytes read can be compared with the bytes written. WriteMonoWav builds the
 * header, appends the samples and then patches the sizes in the finished file. The tests read
 * everything, seek into the middle and read the rest, and read the same data through a QIODevice.
 */
#include "common/TTestDir.h"
#include "core/cdimport/TPcmSourceDevice.h"
#include "core/cdimport/TSoundFileSource.h"
#include "core/cdimport/TWavHeader.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
// A mono 16-bit WAV of `frames` rising sample values.
QString WriteMonoWav(const TTestDir& dir, const QString& name, int frames, QByteArray& samples) {
    // Two bytes per mono 16-bit frame.
    samples.resize(qsizetype(frames) * 2);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian(qint16(i), samples.data() + 2 * i);
    const QString path = dir.Write(name, TWavHeader::Build(1, 16) + samples);
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    // The header is written before the file's full size is known, so PatchSizes is given the file
    // once the samples are in it.
    TWavHeader::PatchSizes(file);
    return path;
}
} // namespace

TEST(TSoundFileSource, DecodesAWavFileAndSeeks) {
    TTestDir dir;
    QByteArray samples;
    auto source = TSoundFileSource::Open(WriteMonoWav(dir, "tone.wav", 1000, samples));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Format().Channels, 1);
    EXPECT_EQ(source->Format().SampleRate, 44100);
    // Length is in bytes: 1000 frames × 2 bytes.
    EXPECT_EQ(source->Length(), 2000);

    QByteArray read(2000, '\0');
    EXPECT_EQ(source->Read(read.data(), 2000), 2000);
    EXPECT_TRUE(read == samples);
    // Once every byte is read, the source is no longer active.
    EXPECT_FALSE(source->IsActive());

    source->Seek(1001); // rounds down to a whole frame
    EXPECT_EQ(source->Position(), 1000);
    // From byte 1000, only 1000 of the 2000 bytes remain, which are the second half of the
    // samples.
    EXPECT_EQ(source->Read(read.data(), 2000), 1000);
    EXPECT_TRUE(read.left(1000) == samples.mid(1000));
}

TEST(TSoundFileSource, FileThatIsNoSoundGivesNoSource) {
    TTestDir dir;
    EXPECT_EQ(TSoundFileSource::Open(dir.Write("text.wav", "not a sound")), nullptr);
    // A path with no file behind it also gives no source.
    EXPECT_EQ(TSoundFileSource::Open(dir.File("missing.wav")), nullptr);
}

TEST(TPcmSourceDevice, HandsTheSourceBytesToAReader) {
    TTestDir dir;
    QByteArray samples;
    auto source = TSoundFileSource::Open(WriteMonoWav(dir, "tone.wav", 500, samples));
    ASSERT_TRUE(source);
    TPcmSourceDevice device(*source);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    // 500 frames × 2 bytes.
    EXPECT_EQ(device.bytesAvailable(), 1000);
    EXPECT_TRUE(device.readAll() == samples);
    EXPECT_TRUE(device.atEnd());
}
