/*
 * Tests TCDcontrol against fake drives and a fake audio output. It covers starting without sound
 * output, listing drives directly and on a worker thread, track names and lengths, door and disc
 * id, and the preview player's play, stop, toggle, seek and volume, including preview calls made
 * while a rip runs. The fixture hands both fakes to TCDcontrol and keeps raw pointers to set their
 * data and read back what was asked. The recording message and exit objects let tests check that
 * no message was shown and no exit requested.
 */
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TFakeAudioOutput.h"
#include "core/cdimport/TFakeCdDrives.h"
#include "core/cdimport/TRecordingExit.h"
#include "core/cdimport/WaitForRipEnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

namespace {
class TCDcontrolTest : public ::testing::Test {
protected:
    TCDcontrolTest() {
        auto drivesOwned = std::make_unique<TFakeCdDrives>();
        auto outputOwned = std::make_unique<TFakeAudioOutput>();
        drives = drivesOwned.get();
        output = outputOwned.get();
        drives->Drives = {{"/dev/sr0", "ACME", "CDR-1"}};
        cd = std::make_unique<TCDcontrol>(std::move(drivesOwned), std::move(outputOwned));
    }

    // Declared before cd, so the recorders outlive the control object.
    TRecordingMessages messages;
    TRecordingExit exits;
    TFakeCdDrives* drives;
    TFakeAudioOutput* output;
    std::unique_ptr<TCDcontrol> cd;
};
} // namespace

TEST(TCDcontrolStart, WithoutSoundOutputTheProgramGoesOnAndPreviewsDoNotPlay) {
    TRecordingMessages messages;
    TRecordingExit exits;
    auto drives = std::make_unique<TFakeCdDrives>();
    drives->Drives = {{"/dev/sr0", "ACME", "CDR-1"}};
    drives->TrackBytes = {176400};
    // An output that cannot open, so the control starts with a failed output result.
    auto outputOwned = std::make_unique<TFakeAudioOutput>(false);
    TFakeAudioOutput* output = outputOwned.get();
    TCDcontrol cd(std::move(drives), std::move(outputOwned));

    EXPECT_EQ(cd.OutputResult().ErrorText(), "Can't initialize device");
    EXPECT_TRUE(messages.Messages.isEmpty()); // the caller shows it, once
    EXPECT_TRUE(exits.ExitCodes.isEmpty());
    // A failed output creates no player, and the preview reports not playing.
    EXPECT_FALSE(cd.PlayTrack(0));
    EXPECT_FALSE(cd.IsPreviewPlaying());
    EXPECT_EQ(output->PlayersCreated, 0);

    // After the output becomes openable, the next PlayTrack opens it and the result turns to
    // success.
    output->CanOpen = true; // a sound server started later
    EXPECT_TRUE(cd.PlayTrack(0));
    EXPECT_TRUE(cd.OutputResult());
    EXPECT_TRUE(cd.IsPreviewPlaying());
}

TEST_F(TCDcontrolTest, NoDriveListsNoneAndGoesOn) {
    drives->Drives.clear();
    QStringList lines;
    EXPECT_EQ(cd->ListDrives(lines), 0);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_TRUE(exits.ExitCodes.isEmpty());
}

// The semaphore holds the fake's drive lookup until released, so the test can check that requests
// return before any answer arrives.
TEST_F(TCDcontrolTest, DrivePluggedInLaterIsFoundOnAWorkerThread) {
    drives->Drives.clear();
    drives->Attached = {{"/dev/sr1", "USB", "Slim"}};
    QSemaphore gate;
    drives->Gate = &gate;
    QObject window;
    auto gone = std::make_unique<QObject>();
    QList<QStringList> answers;
    bool goneAnswered = false;

    cd->ListDrivesInBackground(&window, [&](const QStringList& lines) { answers.append(lines); });
    // The receiver of the second request is deleted before the lookup ends, so only the first and
    // third requests get an answer.
    cd->ListDrivesInBackground(gone.get(), [&](const QStringList&) { goneAnswered = true; });
    cd->ListDrivesInBackground(&window, [&](const QStringList& lines) { answers.append(lines); });
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers.isEmpty()); // the caller did not wait for the drive
    gate.release();
    QElapsedTimer clock;
    clock.start();
    // Waits up to 10 seconds, processing events in 10 ms slices, until both answers have arrived
    // through the event loop.
    while (answers.size() < 2 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    const QStringList expected{"/dev/sr1: USB - Slim"};
    EXPECT_EQ(answers, QList<QStringList>({expected, expected})); // one listing answers both
    EXPECT_FALSE(goneAnswered);
    // The lookup ran on a thread other than the test's.
    EXPECT_NE(drives->FoundOn, QThread::currentThread());
    // After the background listing, a direct listing finds the attached drive.
    EXPECT_EQ(cd->ListDrives(), expected);
}

TEST_F(TCDcontrolTest, ListsDrivesUpToTheFirstGapAndSelectsDriveZero) {
    drives->Drives.append({"Birds.cue", "Disc image", "Birds"});
    // Drive 1 is selected before listing, and the listing resets the selection to 0.
    cd->SelectDrive(1);
    QStringList lines{"kept"};
    // Indexes 0, 1 and 2 are asked, and index 2 has no drive, so the count is 2. The lines are
    // appended after the existing entry as "path: vendor - product".
    EXPECT_EQ(cd->ListDrives(lines), 2);
    EXPECT_EQ(lines, (QStringList{"kept", "/dev/sr0: ACME - CDR-1", "Birds.cue: Disc image - Birds"}));
    EXPECT_EQ(drives->InfoAsked, (QList<int>{0, 1, 2}));
    EXPECT_EQ(cd->SelectedDrive(), 0);
    EXPECT_TRUE(exits.ExitCodes.isEmpty());
}

// With 12 drives, asking stops at index 9, giving 10 lines.
TEST_F(TCDcontrolTest, AsksTenDrivesAtMost) {
    for (int i = 1; i < 12; ++i)
        drives->Drives.append({QString("d%1").arg(i), "V", "P"});
    EXPECT_EQ(cd->ListDrives().size(), 10);
    EXPECT_EQ(drives->InfoAsked.last(), 9);
}

// 10584000 / 176400 = 60 seconds and 10583999 gives 59, so lengths round down. A track length of
// -1 marks a data track, which keeps -1 and gets "(data)" in its name.
TEST_F(TCDcontrolTest, TrackNamesAndLengthsWithADataTrack) {
    drives->TrackBytes = QList<qint64>(12, 10584000);
    drives->TrackBytes[1] = 10583999;
    drives->TrackBytes.append(-1);
    QStringList names;
    TTrackLengthArray lengths;
    cd->ReadTrackList(names, lengths);

    ASSERT_EQ(names.size(), 13);
    EXPECT_EQ(names.first(), "Track 01");
    EXPECT_EQ(names[11], "Track 12");
    EXPECT_EQ(names[12], "Track 13 (data)");
    EXPECT_EQ(lengths[0], 60);
    EXPECT_EQ(lengths[1], 59);
    EXPECT_EQ(lengths[12], -1);
}

// With no track data, the count is -1, both lists stay empty, and the disc id is empty.
TEST_F(TCDcontrolTest, EmptyDriveGivesNothing) {
    QStringList names;
    TTrackLengthArray lengths;
    cd->ReadTrackList(names, lengths);
    EXPECT_EQ(cd->GetTrackCount(), -1);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(lengths.isEmpty());
    EXPECT_EQ(cd->GetDiscId(), "");
}

TEST_F(TCDcontrolTest, DoorAndDiscIdComeFromTheSelectedDrive) {
    drives->DoorOpen = true;
    drives->DiscId = "0e000f03 3 150 525 1051 17";
    EXPECT_TRUE(cd->IsDoorOpen());
    EXPECT_EQ(cd->GetDiscId(), "0e000f03 3 150 525 1051 17");
}

TEST_F(TCDcontrolTest, PreviewPlaysStopsAndToggles) {
    drives->TrackBytes = {176400, 352800};
    cd->PlayTrack(1);
    ASSERT_TRUE(output->LastPlayer);
    EXPECT_TRUE(cd->IsPreviewPlaying());
    // The preview stream is exactly as long as the track's bytes.
    EXPECT_EQ(output->LastPlayer->Length(), 352800);

    cd->StopPreview();
    EXPECT_FALSE(cd->IsPreviewPlaying());
    // Toggling after a stop opens a second player for the last track played.
    cd->TogglePreview(); // plays the last track again, from a new stream
    EXPECT_EQ(output->PlayersCreated, 2);
    EXPECT_EQ(output->LastPlayer->Length(), 352800);
    EXPECT_TRUE(cd->IsPreviewPlaying());
    cd->TogglePreview();
    EXPECT_FALSE(cd->IsPreviewPlaying());
}

TEST_F(TCDcontrolTest, SeekVolumeAndPercent) {
    drives->TrackBytes = {1000};
    // With no stream yet, the percentage reads 100.
    EXPECT_EQ(cd->PreviewPercent(), 100); // no stream yet
    cd->PlayTrack(0);
    // Seeking to 25 on a 1000-byte track reads back as 25.
    cd->SeekPreview(25);
    EXPECT_EQ(cd->PreviewPercent(), 25);
    cd->SetPreviewVolume(0.343f);
    EXPECT_FLOAT_EQ(output->LastPlayer->Volume, 0.343f);

    cd->StopPreview();
    cd->SeekPreview(50); // only a playing preview moves
    EXPECT_EQ(cd->PreviewPercent(), 25);

    cd->TogglePreview(); // a new stream keeps the volume
    EXPECT_EQ(output->PlayersCreated, 2);
    EXPECT_FLOAT_EQ(output->LastPlayer->Volume, 0.343f);
}

// Track 0 lasts 60 seconds, so the rip is still running while every preview call below is made.
TEST_F(TCDcontrolTest, PreviewCallsDuringARipChangeNothing) {
    TTestDir dir;
    drives->TrackBytes = {176400 * 60, 176400};
    cd->PlayTrack(1);
    ASSERT_TRUE(cd->RipTrack(dir.File("rip.wav"), 0));
    ASSERT_TRUE(cd->Ripping()); // the end of the rip waits for the event loop

    cd->StopPreview();
    cd->TogglePreview();
    cd->PlayTrack(0);
    cd->SeekPreview(50);
    cd->SetPreviewVolume(0.5f);
    // None of the calls took effect: no new player, track 1 still playing from position 0, and the
    // volume still 1.0.
    EXPECT_EQ(output->PlayersCreated, 1);
    EXPECT_TRUE(output->LastPlayer->Playing);
    EXPECT_EQ(output->LastPlayer->Length(), 176400);
    EXPECT_EQ(output->LastPlayer->Position(), 0);
    EXPECT_FLOAT_EQ(output->LastPlayer->Volume, 1.0f);

    // Once the rip has ended, StopPreview works again.
    ASSERT_TRUE(WaitForRipEnd(*cd));
    cd->StopPreview();
    EXPECT_FALSE(cd->IsPreviewPlaying());
}
