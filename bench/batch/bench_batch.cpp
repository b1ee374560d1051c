// The rename and tag batch over 10,000 marked empty WAV files with all three tags, in the core
// and from the real main window on the offscreen platform, against the bare work in C in paired,
// alternating runs: a loop that renames each file and writes the same three chunks with one open,
// one walk of the chunks and one write (goal <= 1.5x), and a bare rename(2) loop. Prints medians
// with min and max, how long the window went without a repaint and how late a 10 ms timer came,
// and the core batch at 1,000 and 10,000 files, which must grow linearly.
#include "common/PairedRuns.h"
#include "core/app/TStandardErrorMessages.h"
#include "core/app/tsound.h"
#include "core/naming/LoadFolder.h"
#include "core/naming/TRenameBatch.h"
#include "core/tags/TTagger.h"
#include "core/tags/TagTemplates.h"
#include "gui/app/TBatchRunner.h"
#include "gui/app/TfMainForm.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfBatchDone.h"
#include "gui/naming/TfrRename.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int fileCount = 10000;
constexpr int rounds = 5;

QByteArray Minimal44() {
    auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray format = QByteArray::fromHex("0100020044ac000010b1020004001000");
    const QByteArray chunks = "fmt " + u32(16) + format + "data" + u32(0);
    return "RIFF" + u32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QString NameOf(int i) { return QStringLiteral("Rain on a tin roof %1.wav").arg(i, 5, 10, QLatin1Char('0')); }

void MakeFiles(const QString& folder, int count = fileCount) {
    const QByteArray wav = Minimal44();
    for (int i = 0; i < count; ++i) {
        QFile file(folder + "/" + NameOf(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
}

double Seconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e9; }

// rename(2) alone, to the names the batch would give.
double BareRenames() {
    QTemporaryDir dir;
    MakeFiles(dir.path());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < fileCount; ++i) {
        const QByteArray from = QFile::encodeName(dir.path() + "/" + NameOf(i));
        const QByteArray to = QFile::encodeName(dir.path() + QStringLiteral("/%1 - x.wav").arg(i));
        if (::rename(from.constData(), to.constData()) != 0)
            std::exit(1);
    }
    return Seconds(timer);
}

// What the batch appends to a file: the three chunks it wrote to one file of the kind.
QByteArray ChunksTheBatchWrites() {
    QTemporaryDir dir;
    MakeFiles(dir.path(), 1);
    TTagger tagger;
    tagger.WriteID3 = tagger.WriteBwav = tagger.WriteIXML = true;
    tsound sound;
    sound.path = dir.path() + "/" + NameOf(0);
    sound.Description = NameOf(0).chopped(4);
    sound.ID3.Title = sound.ID3.Comment = sound.Description;
    sound.ID3.Artist = "Nature";
    sound.ID3.Album = "Birds 2";
    sound.ID3.Publisher = "Acme";
    sound.bwav = "%SoundDescription;";
    sound.bWav2 = "%Publisher;";
    sound.bWav3 = "%CD;";
    MakeDefaultIxml(sound);
    if (!tagger.WriteTags(sound))
        std::exit(1);
    QFile file(sound.path);
    if (!file.open(QIODevice::ReadOnly))
        std::exit(1);
    return file.readAll().mid(Minimal44().size());
}

// The bare work in C: per file one rename, one open, one walk over the chunk headers, one
// write of the same chunks at the end with the RIFF size, one close.
double CChunkLoop(const QByteArray& chunks, int count = fileCount) {
    QTemporaryDir dir;
    MakeFiles(dir.path(), count);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const QByteArray from = QFile::encodeName(dir.path() + "/" + NameOf(i));
        const QByteArray to = QFile::encodeName(dir.path() + QStringLiteral("/%1 - x.wav").arg(i));
        if (::rename(from.constData(), to.constData()) != 0)
            std::exit(1);
        const int fd = ::open(to.constData(), O_RDWR | O_CLOEXEC);
        unsigned char header[12];
        if (fd < 0 || ::pread(fd, header, 12, 0) != 12)
            std::exit(1);
        quint64 end = 12;
        unsigned char chunk[8];
        while (::pread(fd, chunk, 8, off_t(end)) == 8)
            end += 8 + ((qFromLittleEndian<quint32>(chunk + 4) + 1) & ~1u);
        QByteArray tail(4, '\0');
        qToLittleEndian(quint32(end + quint64(chunks.size()) - 8), tail.data());
        if (::pwrite(fd, chunks.constData(), size_t(chunks.size()), off_t(end)) != chunks.size() ||
            ::pwrite(fd, tail.constData(), 4, 4) != 4)
            std::exit(1);
        ::close(fd);
    }
    return Seconds(timer);
}

// The core batch alone, at once: what the window adds is the difference.
double CoreBatch(int count = fileCount) {
    QTemporaryDir program;
    QTemporaryDir folder;
    MakeFiles(folder.path(), count);
    TSoundList sounds;
    TFileNameOptions naming;
    naming.Mask = "%Trc; - %FDes;";
    TPanelValues panel;
    panel.Series = "Nature";
    panel.CD = "Birds 2";
    panel.Publisher = "Acme";
    panel.DoBwav = panel.DoID3 = panel.DoiXML = true;
    LoadFolder(folder.path(), sounds, naming, true, {});
    TRenameBatch batch(sounds, naming, program.path() + "/RenameJournal.txt");
    batch.Panel = [&panel] { return panel; };
    batch.ApplyPanelFields();
    std::vector<int> rows(size_t(sounds.Count()));
    for (int i = 0; i < sounds.Count(); ++i)
        rows[size_t(i)] = i;
    QElapsedTimer timer;
    timer.start();
    const TBatchReport report = batch.ProcessMarked(rows);
    if (report.Ok != count)
        std::exit(1);
    return Seconds(timer);
}

struct TWindowRun {
    double seconds = 0;
    qint64 longestWithoutPaintMs = 0;
    qint64 latestTimerMs = 0;
    int paints = 0;
    QString report;
};

// Counts the list's paints and the longest time between two of them.
class TPaintWatch : public QObject {
public:
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longest = 0;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const qint64 now = clock.elapsed();
            if (last >= 0)
                longest = std::max(longest, now - last);
            last = now;
            ++paints;
        }
        return false;
    }
};

TWindowRun BatchInTheWindow() {
    QTemporaryDir program;
    QTemporaryDir folder;
    MakeFiles(folder.path());
    TStandardErrorMessages messages;
    TfMainForm form(program.path(), nullptr, messages);
    form.StartUp();
    form.RenameNaming.Mask = "%Trc; - %FDes;";
    form.ShowRenameMode();
    form.show();
    QFile pick(program.path() + "/pick.xml");
    if (!pick.open(QIODevice::WriteOnly))
        std::exit(1);
    pick.write("<Trackmothsettings><Renamer><LastFolder>" + folder.path().toUtf8() +
               "</LastFolder></Renamer></Trackmothsettings>");
    pick.close();
    form.LoadSettings(pick.fileName());
    while (form.ListingFolder()) // the folder is read on a worker
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    TfrRename* panel = form.frRename();
    for (QCheckBox* box : {panel->chkSFXbwav, panel->chkSfxId3, panel->chksfxIXML})
        box->setChecked(true);
    panel->editSeries->setText("Nature");
    panel->editCD->setText("Birds 2");
    panel->editPublisher->setText("Acme");
    form.Action("acMarkAll")->trigger();
    QCoreApplication::processEvents();

    TWindowRun run;
    form.BatchRunner()->RunReport = [&run](TfBatchDone& report) { run.report = report.lblStats->text(); };
    TPaintWatch watch;
    form.SoundList()->viewport()->installEventFilter(&watch);
    QElapsedTimer ticks;
    qint64 lastTick = -1;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = ticks.elapsed();
        if (lastTick >= 0)
            run.latestTimerMs = std::max(run.latestTimerMs, now - lastTick - 10);
        lastTick = now;
    });
    QElapsedTimer batch;
    // Started from the event loop, as a click on "Process marked" is.
    QTimer::singleShot(0, [&] {
        watch.clock.start();
        ticks.start();
        timer.start();
        batch.start();
        form.Action("acProcSel")->trigger();
        run.seconds = Seconds(batch);
        timer.stop();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    run.longestWithoutPaintMs = watch.longest;
    run.paints = watch.paints;
    return run;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray chunks = ChunksTheBatchWrites();
    std::printf("%d empty WAV files, all three tags (%lld bytes of chunks each), renamed by "
                "\"%%Trc; - %%FDes;\"; %d paired rounds, alternating\n\n",
                fileCount, (long long)chunks.size(), rounds);
    const TPairedTimings core = RunPairedTimed(rounds, [] { return CoreBatch(); }, [&] { return CChunkLoop(chunks); });
    PrintComparison("Batch in the core against the C loop", "rename + chunks loop (C)", core, 1.5);
    TWindowRun lastWindow;
    const TPairedTimings window = RunPairedTimed(
        rounds,
        [&] {
            lastWindow = BatchInTheWindow();
            return lastWindow.seconds;
        },
        [&] { return CChunkLoop(chunks); });
    PrintComparison("Batch from the main window against the C loop", "rename + chunks loop (C)", window, 1.5);
    const TPairedTimings renames = RunPairedTimed(rounds, [] { return CoreBatch(); }, [] { return BareRenames(); });
    PrintComparison("Batch in the core against rename(2) alone", "rename loop (C)", renames, 0);
    std::printf("  window: %d list repaints, longest gap %lld ms; a 10 ms timer came at most %lld ms late\n",
                lastWindow.paints, static_cast<long long>(lastWindow.longestWithoutPaintMs),
                static_cast<long long>(lastWindow.latestTimerMs));
    std::printf("  report: %s\n", qPrintable(QString(lastWindow.report).replace('\n', " / ")));

    constexpr int growthRounds = 3;
    std::printf("\nGrowth of the core batch (median of %d):\n", growthRounds);
    for (const int count : {1000, fileCount, 10 * fileCount}) {
        TTimings timings;
        for (int round = 0; round < growthRounds; ++round)
            timings.Seconds.push_back(CoreBatch(count));
        std::printf("  %6d files: %8.4f s, %6.2f us per file\n", count, timings.Median(),
                    timings.Median() / count * 1e6);
    }
    return 0;
}
