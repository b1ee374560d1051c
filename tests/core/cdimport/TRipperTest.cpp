/*
 * Checks ripping through TCDcontrol: RipTrack opens a track on a drive, writes it as a WAV file in
 * the background, and reports through OnStatus, OnRipDone, RipError, RipReport and the status
 * text. Errors found before writing come back at once in RipTrack's TResult and leave no file;
 * errors during writing show in RipError once WaitForRipEnd returns. Most tests rip a real image
 * read by libcdio and paranoia, one uses TFakeCdDrives, and TFileSizeLimit stands in for a full
 * disk.
 */
#include "common/QtPrinters.h"
#include "common/TTestDir.h"
#include "core/cdimport/TAccurateRipSum.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TCdImageWriter.h"
#include "core/cdimport/TFakeAudioOutput.h"
#include "core/cdimport/TFakeCdDrives.h"
#include "core/cdimport/TFileSizeLimit.h"
#include "core/cdimport/TLibcdioDrives.h"
#include "core/cdimport/WaitForRipEnd.h"

#include <QDir>

#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {
using TTrack = TCdImageWriter::TTrack;

// WAV header fields are little-endian.
quint32 UInt32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}
quint16 UInt16At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// A disc image of a 750-sector (1,764,000-byte) tone and a data track, ripped by the real
// libcdio and paranoia reads.
class TRipperTest : public ::testing::Test {
protected:
    TRipperTest() {
        bin = TCdImageWriter::Write(dir.File("discs"), "Disc", {TTrack{750}, TTrack{300, 0, true}});
        cd = std::make_unique<TCDcontrol>(std::make_unique<TLibcdioDrives>(dir.File("discs"), false),
                                          std::make_unique<TFakeAudioOutput>());
        // Collects every status text in order, the final one included.
        cd->OnStatus = [this] { statuses.append(cd->StatusText()); };
        cd->OnRipDone = [this] { ++ripsDone; };
    }

    // EXPECT rather than ASSERT, so the caller still gets whatever was written and can check it.
    QByteArray Rip(const QString& name, int track) {
        const TResult started = cd->RipTrack(dir.File(name), track);
        EXPECT_TRUE(started) << started.ErrorText().toStdString();
        EXPECT_TRUE(WaitForRipEnd(*cd));
        return dir.Read(name);
    }

    TTestDir dir;
    QByteArray bin;
    std::unique_ptr<TCDcontrol> cd;
    QStringList statuses;
    int ripsDone = 0;
};
} // namespace

TEST_F(TRipperTest, RippedFileHoldsTheHeaderAndTheImageSamples) {
    const QByteArray wav = Rip("one.wav", 0);

    // 44 bytes of header plus 750 × 2352 = 1,764,000 bytes of samples.
    ASSERT_EQ(wav.size(), 1764044);
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size is the file size less 8: 1,764,044 − 8.
    EXPECT_EQ(UInt32At(wav, 4), 1764036u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(UInt32At(wav, 16), 16u);
    EXPECT_EQ(UInt16At(wav, 20), 1);
    EXPECT_EQ(UInt16At(wav, 22), 2);
    EXPECT_EQ(UInt32At(wav, 24), 44100u);
    // 44100 frames a second × 4 bytes a frame.
    EXPECT_EQ(UInt32At(wav, 28), 176400u);
    // 2 channels × 2 bytes.
    EXPECT_EQ(UInt16At(wav, 32), 4);
    EXPECT_EQ(UInt16At(wav, 34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(UInt32At(wav, 40), 1764000u);
    EXPECT_TRUE(wav.mid(44) == bin.left(1764000));
    EXPECT_EQ(ripsDone, 1);
    EXPECT_FALSE(cd->Ripping());
    EXPECT_EQ(cd->RipError(), "");
    // Track 1 of the disc and its last audio track: both ends are left out of the sums.
    TAccurateRipSum sum(1764000, true, true);
    sum.Add(bin.constData(), 1764000);
    // The secure read's report and the sum's text, joined by "; ".
    EXPECT_EQ(cd->RipReport(), "Secure rip: no corrections; " + sum.Text());
}

TEST_F(TRipperTest, StatusTextsAndAProgressCounterThatCarriesOver) {
    // 177 blocks: progress after blocks 51, 102 and 153; 24 blocks stay counted.
    Rip("first.wav", 0);
    // Percents are truncated: 51 / 177 = 28.8 gives 28, 102 / 177 = 57.6 gives 57, and 153 / 177 =
    // 86.4 gives 86; no 100% status is sent.
    EXPECT_EQ(statuses, (QStringList{"Starting..", "Ripped 28%", "Ripped 57%", "Ripped 86%",
                                     "Closing file ...", "Done"}));
    // Percent stays at the last value sent.
    EXPECT_EQ(cd->Percent(), 86);

    // The next rip's first update comes after 27 blocks.
    statuses.clear();
    Rip("second.wav", 0);
    // 27 / 177 = 15.3, shown as 15; with the 24 blocks carried over from the first rip, 24 + 27 =
    // 51.
    EXPECT_EQ(statuses.mid(0, 2), (QStringList{"Starting..", "Ripped 15%"}));
}

// A cancelled rip still calls OnRipDone once and ends with "Done".
TEST_F(TRipperTest, CancelLeavesAValidShorterFile) {
    ASSERT_TRUE(cd->RipTrack(dir.File("cut.wav"), 0));
    cd->CancelRip();
    ASSERT_TRUE(WaitForRipEnd(*cd));
    const QByteArray wav = dir.Read("cut.wav");

    ASSERT_GT(wav.size(), 44);
    EXPECT_LT(wav.size(), 1764044);
    // Both header sizes are patched to the length actually written, and the samples are an exact
    // prefix of the track.
    EXPECT_EQ(UInt32At(wav, 4), quint32(wav.size() - 8));
    EXPECT_EQ(UInt32At(wav, 40), quint32(wav.size() - 44));
    EXPECT_TRUE(wav.mid(44) == bin.left(wav.size() - 44));
    EXPECT_EQ(ripsDone, 1);
    EXPECT_EQ(statuses.last(), "Done");
}

// The folder does not exist, so the file cannot be created; RipTrack fails at once, nothing is
// written and no rip is left running.
TEST_F(TRipperTest, UncreatableFileIsAnErrorBeforeWritingAndClearsRipping) {
    const QString path = dir.File("missing folder/x.wav");
    const TResult started = cd->RipTrack(path, 0);
    EXPECT_TRUE(started.ErrorText().startsWith("Cannot create file \"" + path + "\"."))
        << started.ErrorText().toStdString();
    EXPECT_FALSE(cd->Ripping());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(ripsDone, 0);

    // Previews work again.
    cd->PlayTrack(0);
    // A failed start must not leave previews blocked.
    EXPECT_TRUE(cd->IsPreviewPlaying());
}

TEST_F(TRipperTest, HeaderThatCannotBeWrittenLeavesNoFileUnderTheName) {
    const QString path = dir.File("full.wav");
    TResult started;
    {
        // A 10-byte limit is too small for the 44-byte header; the limit is lifted when the block
        // ends.
        TFileSizeLimit diskFull(10);
        started = cd->RipTrack(path, 0);
    }
    EXPECT_EQ(started.ErrorText().toStdString(),
              QString("Cannot write file \"%1\". File too large").arg(path).toStdString());
    // What was written is removed, so no broken WAV sits under the name.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(cd->Ripping());
    EXPECT_EQ(ripsDone, 0);

    // A device is never removed, even though the process may be allowed to.
    EXPECT_EQ(cd->RipTrack("/dev/full", 0).ErrorText(), "Cannot write file \"/dev/full\". No space left on device");
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
}

TEST_F(TRipperTest, WriteErrorKeepsTheSystemsReasonAndTheFileName) {
    const QString path = dir.File("half.wav");
    {
        TFileSizeLimit diskFull(500000);
        ASSERT_TRUE(cd->RipTrack(path, 0));
        ASSERT_TRUE(WaitForRipEnd(*cd));
    }
    EXPECT_EQ(cd->RipError().toStdString(),
              QString("Cannot write file \"%1\". File too large").arg(path).toStdString());
    EXPECT_EQ(ripsDone, 1);
    const QByteArray wav = dir.Read("half.wav");
    // The file stops exactly at the limit, and its header gives 500,000 − 44 bytes of samples.
    ASSERT_EQ(wav.size(), 500000);
    EXPECT_EQ(UInt32At(wav, 40), 500000u - 44) << "the part written is a valid, shorter WAV";
}

// Track numbers are 0-based here but 1-based, with two digits, in the messages. The disc-gone case
// deletes the image, so it has to come last.
TEST_F(TRipperTest, TrackThatCannotBeOpenedIsAnErrorAndWritesNothing) {
    const struct {
        int Track;
        bool DiscGone;
        const char* Error;
    } cases[] = {
        {1, false, "Cannot open Track 02 for ripping: it is a data track"},
        {5, false, "Cannot open Track 06 for ripping: the disc has no such track"},
        {0, true, "Cannot open Track 01 for ripping: there is no readable disc in the drive"},
    };
    for (const auto& c : cases) {
        if (c.DiscGone)
            QDir(dir.File("discs")).removeRecursively();
        EXPECT_EQ(cd->RipTrack(dir.File("none.wav"), c.Track).ErrorText().toStdString(), c.Error);
        EXPECT_FALSE(QFileInfo::exists(dir.File("none.wav"))) << c.Error;
        EXPECT_FALSE(cd->Ripping()) << c.Error;
    }
    EXPECT_EQ(ripsDone, 0);
}

// Two tracks of 176,400 bytes, one second each; the fake's read error and report pass through to
// the rip.
TEST(TRipperReadTest, UnreadableSectorsAreTheTracksRipErrorAndCorrectionsItsReport) {
    TTestDir dir;
    auto drives = std::make_unique<TFakeCdDrives>();
    drives->TrackBytes = {176400, 176400};
    drives->ReadError = "3 sectors could not be read, the first at 00:00 of the track";
    drives->ReadReport = "Secure rip: 1 jitter correction";
    TCDcontrol cd(std::move(drives), std::make_unique<TFakeAudioOutput>());

    ASSERT_TRUE(cd.RipTrack(dir.File("two.wav"), 1));
    ASSERT_TRUE(WaitForRipEnd(cd));

    // The read error gets the track's name in front and also becomes the status text.
    EXPECT_EQ(cd.RipError(), "Track 02: 3 sectors could not be read, the first at 00:00 of the track");
    EXPECT_EQ(cd.RipReport(), "Secure rip: 1 jitter correction");
    EXPECT_EQ(cd.StatusText(), cd.RipError());
}

TEST_F(TRipperTest, NextRipCanStartFromTheDoneNotification) {
    int started = 0;
    // Starting the next rip from inside the done callback must work; the second WaitForRipEnd
    // waits for that chained rip.
    cd->OnRipDone = [&] {
        if (++started == 1) {
            EXPECT_TRUE(cd->RipTrack(dir.File("chained.wav"), 0));
        }
    };
    ASSERT_TRUE(cd->RipTrack(dir.File("first.wav"), 0));
    ASSERT_TRUE(WaitForRipEnd(*cd));
    ASSERT_TRUE(WaitForRipEnd(*cd));
    EXPECT_EQ(started, 2);
    EXPECT_EQ(dir.Read("chained.wav").size(), 1764044);
}

TEST(TRipperImageTest, ReadPastTheEndOfTheImageIsAnErrorInBothReadModes) {
    // The cue declares a second track of 750 sectors; the .bin ends after 375 of them (a cut
    // download). Paranoia would hand out silence for the rest.
    TTestDir dir;
    const QByteArray bin = TCdImageWriter::Write(dir.File("discs"), "Disc", {TTrack{750}, TTrack{750}, TTrack{300}});
    QFile cut(dir.File("discs/Disc.bin"));
    // 1125 sectors: the first track's 750 and 375 of the second.
    ASSERT_TRUE(cut.resize(qint64(1125) * TCdImageWriter::SectorBytes));
    for (const TCdReadMode mode : {TCdReadMode::Plain, TCdReadMode::Secure}) {
        const char* name = mode == TCdReadMode::Secure ? "secure" : "plain";
        TCDcontrol cd(std::make_unique<TLibcdioDrives>(dir.File("discs"), false),
                      std::make_unique<TFakeAudioOutput>());
        cd.SetRipReadMode(mode);
        const TResult started = cd.RipTrack(dir.File(QString(name) + ".wav"), 1);
        ASSERT_TRUE(started) << name << ": " << started.ErrorText().toStdString();
        ASSERT_TRUE(WaitForRipEnd(cd)) << name;
        // In both modes the short .bin must surface as a read error naming a sector, and the rip
        // must not end as done.
        EXPECT_EQ(cd.RipError(), "Track 02: Read error at sector 1126") << name;
        EXPECT_NE(cd.StatusText(), "Done") << name;
    }
}
