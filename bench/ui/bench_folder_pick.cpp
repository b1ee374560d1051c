// Picks a folder of 100,000 sound files in the main window's folder tree (offscreen platform)
// and compares the time from the pick to the painted list with the bare work, in paired,
// alternating runs: a C loop over readdir, and `ls -1` sorting in the same collation. Prints
// medians with min and max, the ratios and the goals (<= 1.0x ls, <= 3x readdir), how often the
// window got to repaint, the memory per listed sound (goal <= 800 bytes), and the pick at 1,000,
// 10,000 and 100,000 files, which must grow linearly.
// "bench_folder_pick FOLDER" uses (and on the first run fills) FOLDER, so that a profiler can
// watch the picks without the making of 100,000 files.
#include "common/PairedRuns.h"
#include "common/ResidentMemory.h"
#include "core/app/TSoundList.h"
#include "core/app/TStandardErrorMessages.h"
#include "gui/app/TfMainForm.h"
#include "gui/controls/DarkLook.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TFolderBrowseModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <dirent.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int fileCount = 100000;
constexpr int rounds = 5;

void MakeFiles(const QString& folder, int count) {
    const char* extensions[] = {".wav", ".WAV", ".mp3", ".aif"};
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/Rain on a tin roof, take %1").arg(i) + extensions[i % 4]);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(file.fileName()));
    }
}

// The bare work in C: the folder's entries read, nothing kept.
long ReaddirCount(const QString& folder) {
    DIR* entries = ::opendir(QFile::encodeName(folder).constData());
    long count = 0;
    while (entries && ::readdir(entries))
        ++count;
    if (entries)
        ::closedir(entries);
    return count;
}

// `ls -1` of the folder, sorting in the collation the program uses; its output thrown away.
void ListWithLs(const QString& folder) {
    QProcess ls;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", QLocale().name() + ".UTF-8");
    ls.setProcessEnvironment(environment);
    ls.setStandardOutputFile(QProcess::nullDevice());
    ls.start("ls", {"-1", folder});
    ls.waitForFinished(-1);
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// Counts the event loop's turns while work runs: a window that never gets one is frozen.
struct TEventLoopWatch {
    QTimer ticker;
    QElapsedTimer sinceTick;
    int ticks = 0;
    qint64 longestGapMs = 0;

    TEventLoopWatch() {
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            ++ticks;
            longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
            sinceTick.restart();
        });
    }
    void Start() {
        ticks = 0;
        longestGapMs = 0;
        sinceTick.start();
        ticker.start();
    }
    void Stop() {
        longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
        ticker.stop();
    }
};

// Notes when the list was first painted with rows, and every count line painted.
struct TPaintWatch : QObject {
    TfMainForm& form;
    QElapsedTimer sincePick;
    double firstRowsSeconds = 0;
    QStringList countLines;

    explicit TPaintWatch(TfMainForm& mainForm) : form(mainForm) {
        form.SoundList()->viewport()->installEventFilter(this);
        form.CountLine()->installEventFilter(this);
    }
    void Start() {
        firstRowsSeconds = 0;
        countLines.clear();
        sincePick.start();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !sincePick.isValid())
            return false;
        if (watched == form.CountLine()) {
            if (countLines.isEmpty() || countLines.back() != form.CountLine()->text())
                countLines.append(form.CountLine()->text());
        } else if (form.SoundList()->Count() > 0 && firstRowsSeconds == 0) {
            firstRowsSeconds = sincePick.nsecsElapsed() / 1e9;
        }
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyDarkLook(app);

    QTemporaryDir programFolder;
    QTemporaryDir temporary;
    QTemporaryDir empty;
    const QString soundFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(soundFolder);
    if (QDir(soundFolder).isEmpty())
        MakeFiles(soundFolder, fileCount);

    // The same files under a second name: a pick of the other name reads the folder anew.
    const QString sameFolder = empty.filePath("same");
    QFile::link(QDir(soundFolder).absolutePath(), sameFolder);

    TStandardErrorMessages messages;

    TfMainForm form(programFolder.path(), nullptr, messages);
    form.StartUp();
    form.ShowRenameMode();
    form.show();
    QApplication::processEvents();
    auto* tree = form.FolderTree();
    auto* model = static_cast<TFolderBrowseModel*>(tree->model());
    auto pick = [&](const QString& folder) {
        tree->setCurrentIndex(model->index(folder));
        while (form.ListingFolder()) // the folder is read on a worker; its rows come whole
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        form.SoundList()->viewport()->repaint();
    };
    pick(programFolder.path());
    // The tree reads the folders on the way when asked for one, and lays out and paints its
    // rows later: let it finish, as it has long finished when a user picks.
    tree->scrollTo(model->index(soundFolder));
    tree->scrollTo(model->index(sameFolder));
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 1500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    TEventLoopWatch watch;
    TPaintWatch paints(form);
    // Each pick alternates between the two names, so every pick reads the folder anew.
    int picks = 0;
    auto pickAnew = [&](const QString& folder, const QString& other) {
        paints.Start();
        pick(picks++ % 2 ? other : folder);
    };
    std::printf("A folder of %d sound files, %d paired rounds, alternating; collation %s\n\n", fileCount,
                rounds, qPrintable(QLocale().name()));

    // Memory first, from an empty list: the heap and the resident set the records and rows take.
    pick(programFolder.path());
    const size_t heapBefore = HeapInUse();
    const long residentBefore = ResidentKib();
    watch.Start();
    pickAnew(soundFolder, sameFolder);
    watch.Stop();
    const int listed = form.Sounds().Count();
    const double bytesPerSound = double(HeapInUse() - heapBefore) / listed;
    const double residentPerSound = (ResidentKib() - residentBefore) * 1024.0 / listed;

    const TPairedTimings againstLs = RunPaired(
        rounds, [&] { pickAnew(soundFolder, sameFolder); }, [&] { ListWithLs(soundFolder); });
    PrintComparison("Pick to painted rows against ls -1", "ls -1 (same collation)", againstLs, 1.0);
    const TPairedTimings againstReaddir = RunPaired(
        rounds, [&] { pickAnew(soundFolder, sameFolder); }, [&] { ReaddirCount(soundFolder); });
    PrintComparison("Pick to painted rows against a readdir loop", "readdir loop (C)", againstReaddir, 3.0);
    std::printf("  the window meanwhile: %d event loop turns, longest gap %lld ms; count lines %s\n",
                watch.ticks, (long long)watch.longestGapMs, qPrintable(paints.countLines.join(" | ")));
    std::printf("\nMemory per listed sound (%d sounds): %.0f bytes heap, %.0f bytes resident "
                "(goal <= 800, stretch 500)\n", listed, bytesPerSound, residentPerSound);

    // Growth: the same pick at three sizes; the time per file must stay about the same.
    std::printf("\nGrowth (median of %d picks):\n", rounds);
    QTemporaryDir growth;
    for (const int count : {1000, 10000, fileCount}) {
        QString folder = soundFolder;
        QString other = sameFolder;
        if (count < fileCount) {
            folder = growth.filePath(QString::number(count));
            QDir().mkpath(folder);
            MakeFiles(folder, count);
            other = growth.filePath(QString::number(count) + "-same");
            QFile::link(folder, other);
            tree->scrollTo(model->index(folder));
            tree->scrollTo(model->index(other));
        }
        TTimings timings;
        for (int round = 0; round < rounds; ++round)
            timings.Seconds.push_back(TimeOnce([&] { pickAnew(folder, other); }));
        std::printf("  %6d files: %8.4f s, %6.2f us per file\n", count, timings.Median(),
                    timings.Median() / count * 1e6);
    }
    return 0;
}
