/*
 * Tests TSoxrResampler, the stage that converts a job's ripped .part file to an output format.
 * Start returns at once, and the end arrives through the done callback while the event loop runs.
 * The fixture's sound holds the final track path, and its waiting jkResample job points at the
 * rip. The tests check the states set during and after the work, the output name, the rip being
 * removed, a failed rip being kept, jobs run in turn and progress copied into CopyCount.
 */
#include "common/BorrowedSound.h"
#include "common/TTestDir.h"
#include "core/app/tsound.h"
#include "core/cdimport/RunStageJob.h"
#include "core/cdimport/TSineWav.h"
#include "core/cdimport/TSoxrResampler.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {
// WAV at 24 bits and 48000 Hz, as the checks on the output show.
const TOutputFormat wav48k24{sfwav, 256, 24, 48000};

class TSoxrResamplerTest : public ::testing::Test {
protected:
    TSoxrResamplerTest() {
        sound.path = dir.File("Track 01.wav");
        // The job borrows the fixture's sound, so the stage's changes to its status and CopyCount
        // show up in sound.
        job = std::make_shared<TsdxJob>(TsdxJob{jkResample, jsWaiting, BorrowedSound(sound), 0, rip});
    }
    // Only file names in the folder, so the tests can check exactly which files remain.
    QStringList Files() const { return QDir(dir.Path()).entryList(QDir::Files); }

    TTestDir dir;
    // dir is declared before rip, so it exists when this path is built.
    const QString rip = dir.File("Track 01.wav.part"); // where the ripper wrote
    tsound sound;
    std::shared_ptr<TsdxJob> job;
    TSoxrResampler stage;
};
} // namespace

TEST_F(TSoxrResamplerTest, ConvertedFileIsWrittenBesideAndTheRipRemoved) {
    dir.Write("Track 01.wav", "an earlier take");
    ASSERT_TRUE(TSineWav::Write(rip, 44100, 0.5, 1000.0));
    // Set to a non-zero value so the test can see it reset to 0.
    sound.CopyCount = 37;
    bool done = false;
    stage.SetOnDone([&] { done = true; });

    stage.Start(job, wav48k24, false);
    // Sampled right after Start and before any event is processed, so these states must be set
    // synchronously.
    const bool sawRunning = stage.Busy() && sound.Status == ssConverting && job->JobState == jsRunning;
    QElapsedTimer clock;
    clock.start();
    // A 60 s limit, so a conversion that never ends fails the test instead of hanging it.
    while (!done && clock.elapsed() < 60000) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }

    EXPECT_TRUE(sawRunning);
    // The earlier "Track 01.wav" is not overwritten: the output gets its own name beside it, and
    // the rip "Track 01.wav.part" is gone.
    EXPECT_EQ(Files(), QStringList({"Track 01.wav", "Track 01.wav 2.part"}));
    EXPECT_EQ(dir.Read("Track 01.wav"), "an earlier take") << "the job handler puts it in place";
    EXPECT_EQ(stage.LastResult().Output, dir.File("Track 01.wav 2.part"));
    const TSineWav::TInfo info = TSineWav::Info(stage.LastResult().Output);
    EXPECT_EQ(info.SampleRate, 48000);
    EXPECT_EQ(info.Format, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
    EXPECT_EQ(sound.Status, ssDone);
    EXPECT_EQ(sound.CopyCount, 0);
    EXPECT_EQ(job->JobState, jsDone);
    EXPECT_FALSE(stage.Busy());
    EXPECT_EQ(stage.Percent(), 100);
}

TEST_F(TSoxrResamplerTest, FailedConversionKeepsTheRipUnderItsIncompleteName) {
    const QByteArray ripped = "RIFF....WAVE but cut short";
    dir.Write("Track 01.wav", "an earlier take");
    dir.Write("Track 01.wav.part", ripped);

    // The rip is a cut-short WAV, so the conversion fails, yet the job must still end as jsDone.
    ASSERT_TRUE(RunStageJob(stage, job, wav48k24, false));

    EXPECT_EQ(sound.Status, sserror);
    EXPECT_EQ(job->JobState, jsDone);
    // The rip is renamed with its bytes intact, and the earlier take is untouched.
    EXPECT_EQ(stage.LastResult().KeptAs, dir.File("Track 01 (incomplete).wav"));
    EXPECT_EQ(dir.Read("Track 01 (incomplete).wav"), ripped);
    EXPECT_EQ(dir.Read("Track 01.wav"), "an earlier take");
    EXPECT_EQ(Files(), QStringList({"Track 01 (incomplete).wav", "Track 01.wav"}));
}

TEST_F(TSoxrResamplerTest, JobsRunOneAfterAnother) {
    tsound second;
    second.path = dir.File("Track 02.wav");
    const QString secondRip = dir.File("Track 02.wav.part");
    ASSERT_TRUE(TSineWav::Write(rip, 44100, 0.2, 1000.0));
    ASSERT_TRUE(TSineWav::Write(secondRip, 44100, 0.2, 1000.0));

    ASSERT_TRUE(RunStageJob(stage, job, {sfwav, 256, 16, 96000}, false));
    // Kept before the second job replaces LastResult.
    const QString first = stage.LastResult().Output;
    // A second job on the same stage, queued after the first has finished.
    ASSERT_TRUE(RunStageJob(stage, std::make_shared<TsdxJob>(TsdxJob{jkResample, jsWaiting, BorrowedSound(second), 1, secondRip}),
                            {sfwav, 256, 16, 96000}, false));

    EXPECT_EQ(TSineWav::Info(first).SampleRate, 96000);
    EXPECT_EQ(TSineWav::Info(stage.LastResult().Output).SampleRate, 96000);
    EXPECT_EQ(second.Status, ssDone);
}

TEST_F(TSoxrResamplerTest, ProgressTimerCopiesThePercentIntoTheSound) {
    // A 20-second tone gives the progress several chances to change before the conversion ends.
    ASSERT_TRUE(TSineWav::Write(rip, 44100, 20.0, 1000.0));
    TSoxrResampler fastTicking(nullptr, 5);
    QList<int> seen;
    bool done = false;
    fastTicking.SetOnDone([&] { done = true; });

    fastTicking.Start(job, {sfwav, 256, 64, 96000}, false);
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 60000) {
        QCoreApplication::processEvents();
        if (seen.isEmpty() || seen.last() != sound.CopyCount)
            seen.append(sound.CopyCount);
        QThread::msleep(1);
    }

    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 0) << "progress shown while converting";
    // Every value but the last must rise, because the last is the reset to 0 at the end.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end() - 1));
    EXPECT_EQ(sound.CopyCount, 0) << "back to 0 at the end";
}
