// The import's conversion stages against the bare tools in paired, alternating runs (medians
// with min and max), the resampler's memory on a long track, and a whole 10-track import
// showing the conversions overlapping the rips.
#include "common/BorrowedSound.h"
#include "common/PairedRuns.h"
#include "common/ResidentMemory.h"
#include "core/app/tsound.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TCDcontrolRipper.h"
#include "core/cdimport/TCdImageWriter.h"
#include "core/cdimport/TFakeAudioOutput.h"
#include "core/cdimport/TJobHandler.h"
#include "core/cdimport/TLameEnc.h"
#include "core/cdimport/TLameProgram.h"
#include "core/cdimport/TLibcdioDrives.h"
#include "core/cdimport/TSineWav.h"
#include "core/cdimport/TSoxrResampler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Runs the event loop until `done`, calling `sample` every few milliseconds.
void WaitFor(const bool& done, const std::function<void()>& sample = {}) {
    // Each pass handles pending events first, so a callback that sets `done` runs on this thread;
    // the 2 ms sleep keeps the loop from spinning, and it also sets how often `sample` sees the
    // process.
    while (!done) {
        QCoreApplication::processEvents();
        if (sample)
            sample();
        QThread::msleep(2);
    }
}

// Seconds one stage job takes, from Start to its end on this thread.
double RunStage(IConversionStage& stage, tsound& sound, const TOutputFormat& format,
                const std::function<void()>& sample = {}, const QString& ripPath = {}) {
    bool done = false;
    // `done` is a local captured by reference, so this only holds because RunStage does not return
    // before the stage has called back.
    stage.SetOnDone([&] { done = true; });
    QElapsedTimer clock;
    clock.start();
    // The job reaches `sound` through BorrowedSound, and the wait below keeps the caller's tsound
    // alive until the stage is done.
    stage.Start(std::make_shared<TsdxJob>(TsdxJob{jkResample, jsWaiting, BorrowedSound(sound), 0, ripPath}), format,
                false);
    WaitFor(done, sample);
    // A failed conversion is only printed; its time is still returned and enters the medians.
    if (sound.Status != ssDone)
        std::printf("  conversion of %s FAILED\n", qPrintable(sound.path));
    // elapsed() counts whole milliseconds, so each time is in seconds at 1 ms resolution.
    return clock.elapsed() / 1000.0;
}

double RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Both output channels go to the null device, so nothing piles up unread in the QProcess while
    // the tool runs.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // The clock starts before start(), so the bare tool's time includes starting its process, as
    // the stage's time includes starting its job.
    clock.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    return clock.elapsed() / 1000.0;
}

constexpr int rounds = 5;

void CompareResampler(const QTemporaryDir& dir, const QString& source) {
    const TPairedTimings t = RunPairedTimed(
        rounds,
        [&] {
            // QFile::copy does not overwrite an existing file, so the previous round's result is
            // removed first; the copy comes before RunStage starts its clock and is not timed.
            QFile::remove(dir.filePath("stage.wav"));
            QFile::copy(source, dir.filePath("stage.wav"));
            tsound sound;
            sound.path = dir.filePath("stage.wav");
            TSoxrResampler stage;
            return RunStage(stage, sound, {sfwav, 256, 24, 48000});
        },
        [&] { return RunProgram("sox", {source, "-b", "24", dir.filePath("sox.wav"), "rate", "-v", "48000"}); });
    PrintComparison("Resampler, 60 s to 48 kHz/24-bit, against sox", "sox rate -v", t, 1.0);
}

void CompareEncoder(const QTemporaryDir& dir, const QString& source) {
    const TPairedTimings t = RunPairedTimed(
        rounds,
        [&] {
            // As in an import: the rip waits under a name of its own beside the MP3 to be.
            tsound sound;
            sound.path = dir.filePath("stage.mp3");
            // The MP3 of the previous round is removed, so each round writes a new one.
            QFile::remove(sound.path);
            const QString ripPath = TLameEnc::RipNameFor(sound.path);
            // The source is put where the encoder stage looks for the rip, the name RipNameFor
            // gives, and that path is handed to the job.
            QFile::copy(source, ripPath);
            TLameEnc stage(std::make_unique<TLameProgram>());
            return RunStage(stage, sound, {sfmp3, 192, 16, 44100}, {}, ripPath);
        },
        [&] { return RunProgram("lame", {"-h", "-b", "192", source, dir.filePath("bare.mp3")}); });
    PrintComparison("MP3, 60 s at 192 kbit/s, against bare lame", "lame -h -b 192", t, 1.05);
}

void MeasureResamplerMemory(const QTemporaryDir& dir) {
    tsound sound;
    sound.path = dir.filePath("ten-minutes.wav");
    TSineWav::Write(sound.path, 44100, 600, 1000.0);
    TSoxrResampler stage;
    const long before = ResidentKib();
    // `peak` starts at the resident size before the stage, and each call of the sampling lambda
    // raises it, so a peak that falls between two samples is missed.
    long peak = before;
    const double seconds =
        RunStage(stage, sound, {sfwav, 256, 24, 48000}, [&] { peak = std::max(peak, ResidentKib()); });
    std::printf("resampler 10-minute track: %.2f s, resident before %ld KiB, peak %ld KiB (+%ld KiB)\n",
                seconds, before, peak, peak - before);
}

// Imports the ten tracks of the image in `discs` into `folder`; seconds taken.
double Import(const QString& discs, const QString& folder, const TOutputFormat& format,
              std::vector<std::unique_ptr<tsound>>& sounds) {
    TCDcontrol cd(std::make_unique<TLibcdioDrives>(discs, false), std::make_unique<TFakeAudioOutput>());
    TCDcontrolRipper ripper(cd);
    TJobHandler handler(ripper);
    // ResetJobs comes before the format and the jobs are set, and OnFinished is assigned before
    // StartJobs, so no job starts or ends unseen.
    handler.ResetJobs();
    handler.SetOutputFormat(format);
    sounds.clear();
    for (int i = 0; i < 10; ++i) {
        auto sound = std::make_unique<tsound>();
        // The number is zero-padded to two digits: i = 0 gives "Track 01.wav", i = 9 gives "Track
        // 10.wav".
        sound->path = QString("%1/Track %2.wav").arg(folder).arg(i + 1, 2, 10, QChar('0'));
        handler.AddRipJob(BorrowedSound(*sound), i);
        sounds.push_back(std::move(sound));
    }
    bool finished = false;
    handler.OnFinished = [&] { finished = true; };
    QElapsedTimer clock;
    clock.start();
    handler.StartJobs();
    WaitFor(finished);
    return clock.elapsed() / 1000.0;
}

void MeasureOverlap(const QTemporaryDir& dir) {
    // 75 sectors a second: 30 s is 2,250 sectors per track.
    constexpr int trackSectors = 30 * 75;
    QList<TCdImageWriter::TTrack> tracks;
    for (int i = 0; i < 10; ++i)
        tracks.append({trackSectors, 440.0 + 100 * i, false});
    TCdImageWriter::Write(dir.filePath("discs"), "TenTracks", tracks);
    QDir(dir.path()).mkpath("rips");
    QDir(dir.path()).mkpath("import");

    std::vector<std::unique_ptr<tsound>> sounds;
    // With the default format the import only rips; the rips that land in `sounds` are then
    // converted one after another with one stage, which gives both parts alone.
    const double ripSeconds = Import(dir.filePath("discs"), dir.filePath("rips"), {}, sounds);
    double convertSeconds = 0;
    TSoxrResampler stage;
    for (auto& sound : sounds)
        convertSeconds += RunStage(stage, *sound, {sfwav, 256, 24, 48000});
    const double importSeconds =
        Import(dir.filePath("discs"), dir.filePath("import"), {sfwav, 256, 24, 48000}, sounds);
    std::printf("import of 10 x 30 s to 48 kHz/24-bit: %.2f s; rips alone %.2f s + conversions "
                "alone %.2f s = %.2f s; overlap saved %.2f s\n",
                importSeconds, ripSeconds, convertSeconds, ripSeconds + convertSeconds,
                ripSeconds + convertSeconds - importSeconds);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString source = dir.filePath("sixty-seconds.wav");
    // One 60 s source at 44.1 kHz serves both comparisons; each side copies or reads it, and none
    // changes it.
    TSineWav::Write(source, 44100, 60, 1000.0);
    CompareResampler(dir, source);
    CompareEncoder(dir, source);
    MeasureResamplerMemory(dir);
    MeasureOverlap(dir);
    return 0;
}
