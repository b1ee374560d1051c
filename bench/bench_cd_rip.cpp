// Rips a generated 10-minute disc image of a tone with secure (paranoia) and with plain reads and
// compares each with tools doing the bare work on the same image, in paired, alternating runs:
// the secure rip with cd-paranoia (where installed) and with a plain read of the image's bytes,
// the plain rip with dd. Prints medians with min and max, the ratios and the goals, whether each
// rip holds the disc's exact samples, what the secure read reported, and the peak memory of a
// process that does nothing but one rip.
#include "common/PairedRuns.h"
#include "common/PeakMemory.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TCdImageWriter.h"
#include "core/cdimport/TLibcdioDrives.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int trackSeconds = 600;
constexpr int wavHeaderBytes = 44;
constexpr int rounds = 5;

class TSilentOutput : public IAudioOutput {
public:
    bool Init() override { return true; }
    std::unique_ptr<IAudioPlayer> CreatePlayer(std::unique_ptr<IPcmSource>) override { return nullptr; }
};

// "exact", or how far the rip is from the disc's samples.
QString Exactness(const QString& wavPath, const QByteArray& disc) {
    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly))
        return "no file";
    const QByteArray samples = file.readAll().mid(wavHeaderBytes);
    return samples == disc ? QString("exact") : QString("NOT exact (%1 of %2 bytes)").arg(samples.size()).arg(disc.size());
}

// One rip of the disc's track 1 through the program's drive access; the report of the read.
QString Rip(const QString& discFolder, TCdReadMode mode, const QString& target) {
    TCDcontrol cd(std::make_unique<TLibcdioDrives>(discFolder, false), std::make_unique<TSilentOutput>());
    QEventLoop loop;
    cd.OnRipDone = [&] { loop.quit(); };
    cd.SetRipReadMode(mode);
    if (const TResult started = cd.RipTrack(target, 0); !started)
        return started.ErrorText();
    loop.exec();
    return cd.RipReport();
}

// The bare read: the image's bytes read in 64 KiB blocks and written to `target`.
void CopyBytes(const QString& from, const QString& target) {
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY);
    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    static char buffer[65536];
    ssize_t got;
    while (in >= 0 && out >= 0 && (got = ::read(in, buffer, sizeof buffer)) > 0)
        if (::write(out, buffer, size_t(got)) != got)
            break;
    ::close(in);
    ::close(out);
}

void RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
}

// The child's part: one rip, then its own peak memory.
int RipOnlyAndPrintPeak(const QString& discFolder, const QString& mode, const QString& target) {
    Rip(discFolder, mode == "plain" ? TCdReadMode::Plain : TCdReadMode::Secure, target);
    std::printf("%ld\n", OwnPeakKib());
    return 0;
}

long PeakOfChildRip(const QString& discFolder, const char* mode, const QString& target) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--rip-only", discFolder, mode, target});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toLong();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == "--rip-only")
        return RipOnlyAndPrintPeak(args[2], args[3], args[4]);

    QTemporaryDir dir;
    const QString discFolder = dir.filePath("tones");
    const QByteArray disc = TCdImageWriter::Write(discFolder, "TenMinutes", {{trackSeconds * 75, 440.0, false}});
    const QString image = discFolder + "/TenMinutes.bin";
    const QString cue = discFolder + "/TenMinutes.cue";
    const QString ours = dir.filePath("ours.wav");
    const QString theirs = dir.filePath("theirs.wav");
    auto clean = [&] {
        QFile::remove(ours);
        QFile::remove(theirs);
    };
    std::printf("A %d-minute track of a disc image, %d paired rounds, alternating\n\n", trackSeconds / 60, rounds);

    const QString secureReport = Rip(discFolder, TCdReadMode::Secure, ours);
    std::printf("secure rip: %s; %s\n", qPrintable(Exactness(ours, disc)), qPrintable(secureReport));
    Rip(discFolder, TCdReadMode::Plain, theirs);
    std::printf("plain rip:  %s\n", qPrintable(Exactness(theirs, disc)));
    {
        // The tone repeats exactly every 4,410 samples (44 periods of 440 Hz in 0.1 s), so
        // paranoia may first match two reads a whole number of periods apart and report the
        // shift it then corrects; noise repeats nowhere and a perfect image of it reports none.
        const QString noiseFolder = dir.filePath("noise");
        const QByteArray noise =
            TCdImageWriter::Write(noiseFolder, "TenMinutesNoise", {{trackSeconds * 75, 0, false, 6}});
        const QString report = Rip(noiseFolder, TCdReadMode::Secure, theirs);
        std::printf("secure rip of noise: %s; %s\n\n", qPrintable(Exactness(theirs, noise)), qPrintable(report));
        QFile::remove(theirs);
        QDir(noiseFolder).removeRecursively();
    }

    const QString paranoia = QStandardPaths::findExecutable("cd-paranoia");
    if (!paranoia.isEmpty()) {
        const TPairedTimings t = RunPaired(
            rounds, [&] { Rip(discFolder, TCdReadMode::Secure, ours); },
            [&] { RunTool(paranoia, {"-q", "-d", cue, "1", theirs}); }, clean);
        PrintComparison("Secure rip against cd-paranoia on the same image", "cd-paranoia", t, 1.0);
    } else {
        std::printf("Secure rip against cd-paranoia: cd-paranoia is not installed\n");
    }
    const TPairedTimings secureRead = RunPaired(
        rounds, [&] { Rip(discFolder, TCdReadMode::Secure, ours); }, [&] { CopyBytes(image, theirs); }, clean);
    PrintComparison("Secure rip against a plain read of the image's bytes", "read + write (C)", secureRead, 3.0);
    const TPairedTimings plain = RunPaired(
        rounds, [&] { Rip(discFolder, TCdReadMode::Plain, ours); },
        [&] { RunTool("dd", {"if=" + image, "of=" + theirs, "bs=64k", "status=none"}); }, clean);
    PrintComparison("Plain rip against dd", "dd bs=64k", plain, 2.0);

    clean();
    std::printf("\nPeak resident memory of a process that only rips (goal: no copy of the track)\n");
    std::printf("  secure %ld KiB, plain %ld KiB; the track is %lld KiB\n",
                PeakOfChildRip(discFolder, "secure", ours), PeakOfChildRip(discFolder, "plain", theirs),
                qint64(disc.size()) / 1024);
    return 0;
}
