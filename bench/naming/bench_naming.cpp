// Names for 100,000 sounds by both builders, the numbering of colliding numbered names, and the
// scan and the whole load of a folder of 100,000 empty files against a readdir loop in C over
// the same folder, in paired, alternating runs with medians, min and max.
#include "common/PairedRuns.h"
#include "core/app/TFindFile.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/naming/FixDuplicates.h"
#include "core/naming/LoadFolder.h"
#include "core/naming/NameBuilders.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <dirent.h>
#include <ctime>
#include <functional>

namespace {
constexpr int soundCount = 100000;
constexpr int runs = 5;

// The median wall time of five runs; `cpuSeconds` gets the median processor time, which
// tells more than the wall time when other work shares the machine's two cores.
double MedianSeconds(const std::function<void()>& work, double* cpuSeconds = nullptr) {
    TTimings wall, cpu;
    for (int i = 0; i < runs; ++i) {
        const std::clock_t cpuStart = std::clock();
        wall.Seconds.push_back(TimeOnce(work));
        cpu.Seconds.push_back(double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    }
    if (cpuSeconds)
        *cpuSeconds = cpu.Median();
    return wall.Median();
}

// Many equal descriptions: 2,000 different texts, 50 sounds each.
void FillSounds(TSoundList& sounds) {
    for (int i = 0; i < soundCount; ++i) {
        auto* sound = new tsound;
        sound->Description = QStringLiteral("Door slam, heavy wooden %1").arg(i % 2000);
        sound->ID3.Track = QString::number(i % 99 + 1);
        sound->ID3.Artist = "Nature";
        sound->ID3.Album = "Birds 2";
        sounds.Add(sound);
    }
}

void MakeFiles(const QString& folder) {
    const char* extensions[] = {".wav", ".WAV", ".mp3", ".aif", ".txt"};
    for (int i = 0; i < soundCount; ++i) {
        QFile file(folder + QStringLiteral("/Sound %1").arg(i) + extensions[i % 5]);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(file.fileName()));
    }
}

// "Dog 1".."Dog <count>" followed by <count> times "Dog": the numbers the classic rule gives
// the plain "Dog"s are all taken, so each must be numbered on past them.
QStringList CollidingNames(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Dog %1").arg(i));
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("Dog"));
    return lines;
}

// The same number of lines, all different: FixDuplicates only groups them.
QStringList UniqueNames(int count) {
    QStringList lines;
    for (int i = 1; i <= 2 * count; ++i)
        lines.append(QStringLiteral("Dog %1").arg(i));
    return lines;
}

void PrintCollidingNumbering() {
    std::printf("FixDuplicates on numbered names that collide\n");
    for (int count : {2500, 25000}) {
        const QStringList collidingNames = CollidingNames(count);
        const QStringList uniqueNames = UniqueNames(count);
        const double colliding = MedianSeconds([&] {
            QStringList lines = collidingNames;
            FixDuplicates(lines);
        });
        const double unique = MedianSeconds([&] {
            QStringList lines = uniqueNames;
            FixDuplicates(lines);
        });
        std::printf("  \"Dog 1\"..\"Dog %d\" + %d x \"Dog\": %.4f s; %d different names: %.4f s "
                    "(%.1f x)\n",
                    count, count, colliding, 2 * count, unique, colliding / unique);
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
} // namespace

// "bench_naming names" skips the folder part.
int main(int argc, char** argv) {
    TSoundList sounds;
    FillSounds(sounds);
    TFileNameOptions naming;
    naming.Mask = "%FDes; - %Ser;"; // every name 50 times: the duplicate numbering works hard
    double importCpu = 0, renameCpu = 0;
    const double importSeconds =
        MedianSeconds([&] { BuildImportNames(sounds, naming, 25, sfwav); }, &importCpu);
    const double renameSeconds =
        MedianSeconds([&] { BuildRenameNames(sounds, naming, true); }, &renameCpu);
    std::printf("names of %d sounds (2,000 texts, 50 each)\n", soundCount);
    std::printf("  import builder: %.3f s wall, %.3f s cpu (target < 0.5 s)\n", importSeconds,
                importCpu);
    std::printf("  rename builder: %.3f s wall, %.3f s cpu (target < 0.5 s)\n", renameSeconds,
                renameCpu);
    std::printf("  example name:   %s\n", qPrintable(sounds.Items(soundCount - 1)->filename));
    PrintCollidingNumbering();

    if (argc > 1 && QByteArray(argv[1]) == "names")
        return 0;

    QTemporaryDir dir;
    MakeFiles(dir.path());
    constexpr int rounds = 5;
    std::printf("folder of %d empty files (4 of 5 sound files), %d paired rounds, alternating\n",
                soundCount, rounds);
    TFindFile finder;
    finder.SetPath(dir.path());
    finder.MultiMask = {"*.wav", "*.mp3", "*.aif"};
    const TPairedTimings scan = RunPaired(
        rounds, [&] { finder.SearchByMasks(); }, [&] { ReaddirCount(dir.path()); });
    PrintComparison("TFindFile scan against a readdir loop", "readdir loop (C)", scan, 3.0);
    TSoundList scanned;
    const TPairedTimings load = RunPaired(
        rounds, [&] { LoadFolder(dir.path(), scanned, naming, true, {}); },
        [&] { ReaddirCount(dir.path()); });
    PrintComparison("Whole load (records, names) against a readdir loop", "readdir loop (C)", load, 3.0);
    return 0;
}
