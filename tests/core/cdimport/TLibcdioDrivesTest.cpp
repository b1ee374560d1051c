/*
 * Checks TLibcdioDrives, which presents .cue/.bin disc images found in folders as CD drives and
 * reads them through libcdio. TCdImageWriter builds each image and returns the .bin bytes that the
 * reads are compared against; TTrack's first field is the track's length in 2352-byte sectors, and
 * a true third field makes it a data track. The tests cover listing and rescanning, track counts,
 * lengths, the CDDB id, and reading samples in plain and secure mode, with seeking, noise and
 * sectors that vanish mid-read.
 */
#include "common/QtPrinters.h"
#include "common/TTestDir.h"
#include "core/cdimport/TCdImageWriter.h"
#include "core/cdimport/TLibcdioDrives.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
using TTrack = TCdImageWriter::TTrack;

// Reads until Read gives 0 or less; a negative count stops the loop without appending. 10000 is
// not a multiple of 2352, so block ends fall inside sectors.
QByteArray ReadAll(IPcmSource& source) {
    QByteArray all;
    QByteArray block(10000, Qt::Uninitialized);
    for (qint64 count; (count = source.Read(block.data(), block.size())) > 0;)
        all.append(block.constData(), count);
    return all;
}

class TLibcdioDrivesTest : public ::testing::Test {
protected:
    TTestDir dir;
    // Built from dir, which is declared first and so already exists.
    QString discs = dir.File("discs");
};
} // namespace

TEST_F(TLibcdioDrivesTest, ImagesAreDrivesInNameOrderAndNeedTheirBin) {
    TCdImageWriter::Write(discs, "Birds", {TTrack{}});
    TCdImageWriter::Write(discs, "Alarms", {TTrack{}});
    dir.Write("discs/Lonely.cue", "FILE \"Lonely.bin\" BINARY\n");
    TLibcdioDrives drives(discs, false);

    ASSERT_TRUE(drives.Info(0));
    EXPECT_EQ(drives.Info(0)->Name, "Alarms.cue");
    EXPECT_EQ(drives.Info(0)->Vendor, "Disc image");
    EXPECT_EQ(drives.Info(0)->Product, "Alarms");
    ASSERT_TRUE(drives.Info(1));
    EXPECT_EQ(drives.Info(1)->Name, "Birds.cue");
    EXPECT_FALSE(drives.Info(2));
    EXPECT_FALSE(drives.IsDoorOpen(0));
}

// The folder list names discs twice but it is searched once, and the Birds.cue in shipped is
// dropped because discs, earlier in the list, has one.
TEST_F(TLibcdioDrivesTest, ImagesOfEveryFolderOnceAndFoundAnewOnRequest) {
    const QString shipped = dir.File("shipped");
    TCdImageWriter::Write(discs, "Birds", {TTrack{}});
    TCdImageWriter::Write(shipped, "Birds", {TTrack{}});
    TCdImageWriter::Write(shipped, "Demo", {TTrack{}});
    TLibcdioDrives drives(QStringList{discs, shipped, discs}, false);
    ASSERT_TRUE(drives.Info(1));
    EXPECT_EQ(drives.Info(0)->Name, "Birds.cue");
    EXPECT_EQ(drives.Info(1)->Name, "Demo.cue");
    EXPECT_FALSE(drives.Info(2));

    TCdImageWriter::Write(discs, "Alarms", {TTrack{}});
    // FindDrives returns a fresh scan and leaves the drives in use alone until UseDrives hands the
    // list over.
    const QList<TCdDrive> found = drives.FindDrives();
    EXPECT_FALSE(drives.Info(2)); // finding changes nothing
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].Path, QDir(discs).filePath("Alarms.cue"));
    EXPECT_EQ(found[1].Path, QDir(discs).filePath("Birds.cue")); // the first folder's copy
    EXPECT_EQ(found[2].Path, QDir(shipped).filePath("Demo.cue"));
    drives.UseDrives(found);
    EXPECT_EQ(drives.Info(0)->Name, "Alarms.cue");
    // Drive 2 is now shipped's Demo image, a single track.
    EXPECT_EQ(drives.TrackCount(2), 1);
}

// The cue's FILE line names another file, yet the samples come from Renamed.bin, the .bin with the
// cue's base name.
TEST_F(TLibcdioDrivesTest, SamplesComeFromTheBinNamedLikeTheCue) {
    const QByteArray bin = TCdImageWriter::Write(discs, "Renamed", {TTrack{10}});
    dir.Write("discs/Renamed.cue", "FILE \"elsewhere.bin\" BINARY\n  TRACK 01 AUDIO\n"
                                   "    INDEX 01 00:00:00\n");
    TLibcdioDrives drives(discs, false);
    std::unique_ptr<IPcmSource> source = drives.OpenTrack(0, 0, TCdReadMode::Plain);
    ASSERT_TRUE(source);
    EXPECT_TRUE(ReadAll(*source) == bin);
}

// Every query on a drive that does not exist gives its empty value: no info, -1 tracks, an empty
// id and no source.
TEST_F(TLibcdioDrivesTest, MissingImagesFolderGivesNoDrives) {
    TLibcdioDrives drives(dir.File("nowhere"), false);
    EXPECT_FALSE(drives.Info(0));
    EXPECT_EQ(drives.TrackCount(0), -1);
    EXPECT_EQ(drives.CddbId(0), "");
    EXPECT_EQ(drives.OpenTrack(0, 0, TCdReadMode::Plain), nullptr);
}

TEST_F(TLibcdioDrivesTest, TracksLengthsAndDataTrack) {
    TCdImageWriter::Write(discs, "Mixed", {TTrack{4500}, TTrack{4499}, TTrack{300, 0, true}});
    TLibcdioDrives drives(discs, false);

    EXPECT_EQ(drives.TrackCount(0), 3);
    // 4500 sectors × 2352 bytes = 10,584,000.
    EXPECT_EQ(drives.TrackLength(0, 0), 10584000);
    EXPECT_EQ(drives.TrackLength(0, 1), 4499 * 2352);
    // The data track has no audio length and cannot be opened as PCM.
    EXPECT_EQ(drives.TrackLength(0, 2), -1);
    EXPECT_EQ(drives.OpenTrack(0, 2, TCdReadMode::Plain), nullptr);
}

TEST_F(TLibcdioDrivesTest, DiscIdOfThreeTracks) {
    TCdImageWriter::Write(discs, "Three", {TTrack{375}, TTrack{526}, TTrack{225}});
    TLibcdioDrives drives(discs, false);
    // Traced as a CDDB id: the tracks start at frames 150, 525 and 1051 and the lead-out is at
    // 1276. The start seconds 2, 7 and 14 have digits summing to 14 (0e), the play time is 1126 /
    // 75 = 15 seconds (000f), there are 03 tracks, and the last field is 1276 / 75 = 17 seconds.
    EXPECT_EQ(drives.CddbId(0), "0e000f03 3 150 525 1051 17");
}

TEST_F(TLibcdioDrivesTest, BothReadModesDeliverTheImageBytes) {
    const QByteArray bin =
        TCdImageWriter::Write(discs, "Two", {TTrack{100, 440}, TTrack{130, 1000}});
    TLibcdioDrives drives(discs, false);
    // The second track begins after the first one's 100 sectors and runs to the end of the .bin.
    const QByteArray secondTrack = bin.mid(100 * 2352);

    for (TCdReadMode mode : {TCdReadMode::Secure, TCdReadMode::Plain}) {
        std::unique_ptr<IPcmSource> source = drives.OpenTrack(0, 1, mode);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->Length(), secondTrack.size());
        EXPECT_TRUE(ReadAll(*source) == secondTrack);
        // Once all bytes are read, the source reports itself inactive.
        EXPECT_FALSE(source->IsActive());
    }
}

TEST_F(TLibcdioDrivesTest, SeekContinuesFromTheNewPosition) {
    const QByteArray bin = TCdImageWriter::Write(discs, "Seek", {TTrack{200}});
    TLibcdioDrives drives(discs, false);
    std::unique_ptr<IPcmSource> source = drives.OpenTrack(0, 0, TCdReadMode::Secure);
    ASSERT_TRUE(source);

    source->Seek(150 * 2352 + 6);
    // 150 × 2352 + 6 is rounded down to a multiple of the 4-byte stereo frame, which gives
    // 352,804.
    EXPECT_EQ(source->Position(), 150 * 2352 + 4); // whole frames only
    EXPECT_TRUE(ReadAll(*source) == bin.mid(150 * 2352 + 4));
}

TEST_F(TLibcdioDrivesTest, SecureReadsOfNoiseDiscsAreExact) {
    // Noise gives paranoia no clue to the byte order; several of these seeds fooled its guess.
    for (quint32 seed = 1; seed <= 8; ++seed) {
        const QString folder = dir.File(QString("noise%1").arg(seed));
        const QByteArray bin = TCdImageWriter::Write(folder, "Noise", {TTrack{300, 0, false, seed}});
        // Each seed gets its own folder and drive, so no image is read from an earlier one.
        TLibcdioDrives drives(folder, false);
        std::unique_ptr<IPcmSource> source = drives.OpenTrack(0, 0, TCdReadMode::Secure);
        ASSERT_TRUE(source);
        EXPECT_TRUE(ReadAll(*source) == bin) << "seed " << seed;
        EXPECT_EQ(source->ErrorText(), "") << "seed " << seed;
        EXPECT_EQ(source->ReadReport(), "Secure rip: no corrections") << "seed " << seed;
    }
}

TEST_F(TLibcdioDrivesTest, SectorsThatCannotBeReadAreReported) {
    // The image loses its last 50 sectors while the track is open, as a drive fails on a
    // scratch: paranoia gives up on them after its retries and fills in silence.
    TCdImageWriter::Write(discs, "Cut", {TTrack{200}});
    TLibcdioDrives drives(discs, false);
    std::unique_ptr<IPcmSource> source = drives.OpenTrack(0, 0, TCdReadMode::Secure);
    ASSERT_TRUE(source);
    // Cut after opening, to 150 sectors: sectors 150 to 199 are gone, and sector 150 at 75 sectors
    // a second lies 00:02 into the track.
    ASSERT_TRUE(QFile::resize(discs + "/Cut.bin", 150 * 2352));

    ReadAll(*source);

    EXPECT_EQ(source->ErrorText().toStdString(),
              "50 sectors could not be read, the first at 00:02 of the track");
    EXPECT_FALSE(source->IsActive());
}
