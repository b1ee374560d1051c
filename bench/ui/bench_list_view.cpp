// Fills the sound list view with 100,000 records on the offscreen platform and prints how long
// the rebuild, the commands and one progress repaint take, and what the rows cost in memory.
// Targets: first frame and each command under 100 ms; the memory per listed sound, record and
// row together, under 800 bytes (500 as the stretch). Timings are medians of five runs.
#include "common/PairedRuns.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "gui/list/TCDripperList.h"
#include "gui/list/tListLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <malloc.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {
constexpr int Records = 100000;

// The median of five runs of `work`, in milliseconds.
double Milliseconds(const std::function<void()>& work) {
    TTimings timings;
    for (int run = 0; run < 5; ++run)
        timings.Seconds.push_back(TimeOnce(work));
    return timings.Median() * 1e3;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

void FillSounds(TSoundList& sounds) {
    std::mt19937 random(5);
    for (int i = 0; i < Records; ++i) {
        auto sound = std::make_unique<tsound>();
        sound->Description = QString("Effect %1 door slam").arg(random() % 1000000, 6, 10, QChar('0'));
        sound->filename = sound->Description + ".wav";
        sound->LengthSek = float(random() % 600);
        sound->Status = ssCdTrack;
        sounds.Add(std::move(sound));
    }
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TSoundList sounds;
    const size_t heapEmpty = HeapInUse();
    FillSounds(sounds);
    const double recordBytes = double(HeapInUse() - heapEmpty) / Records;
    TCDripperList list;
    list.SetLayout(tListLayout::MainWindowLayout());
    list.resize(1000, 700);
    list.show();
    QApplication::processEvents();
    // In the program the window has painted text before a list is filled: load the fonts and
    // paint one row first, so the figure below is the list's own work.
    TSoundList warmUp;
    warmUp.Add(std::make_unique<tsound>());
    list.SetSoundList(&warmUp);
    list.RefreshList();
    list.viewport()->repaint();
    list.SetSoundList(&sounds);

    const size_t heapBefore = HeapInUse();
    QElapsedTimer firstClock;
    firstClock.start();
    list.RefreshList();
    list.viewport()->repaint();
    const double firstFrame = double(firstClock.nsecsElapsed()) / 1e6;
    const double rowBytes = double(HeapInUse() - heapBefore) / list.Count();
    // The records are in order now, as a folder scan or an earlier rebuild leaves them.
    const double firstFrameInOrder = Milliseconds([&] {
        list.RefreshList();
        list.viewport()->repaint();
    });

    // A command again on rows it has changed does less: each is timed once, from the state
    // the one before left.
    auto command = [&](void (TsdxList::*run)()) {
        return TimeOnce([&] {
            (list.*run)();
            list.viewport()->repaint();
        }) * 1e3;
    };
    const double selectAll = command(&TsdxList::SelectAll);
    const double markAll = command(&TsdxList::MarkAll);
    const double deselectAll = command(&TsdxList::DeselectAll);

    // 100 rows change state, a few of them on screen: one tick of the import's progress timer.
    for (int row = 0; row < Records; row += Records / 100)
        list.Sound(row)->Status = ssWaiting;
    for (int row = 0; row < 10; ++row)
        list.Sound(row)->Status = ssRipping;
    const double progress = Milliseconds([&] {
        list.RepaintChanged();
        list.viewport()->repaint();
    });

    std::printf("rows shown:                         %d\n", list.Count());
    std::printf("collation locale:                   %s\n", qPrintable(QLocale().name()));
    std::printf("RefreshList to first frame:\n");
    std::printf("  records in random order:          %.1f ms\n", firstFrame);
    std::printf("  records already in order:         %.1f ms\n", firstFrameInOrder);
    std::printf("Select all:                         %.2f ms\n", selectAll);
    std::printf("Mark all:                           %.2f ms\n", markAll);
    std::printf("Deselect all:                       %.2f ms\n", deselectAll);
    std::printf("progress repaint, 100 rows changed: %.2f ms\n", progress);
    std::printf("memory per listed sound:            %.1f bytes (record %.1f, row %.1f; goal <= 800, "
                "stretch 500)\n", recordBytes + rowBytes, recordBytes, rowBytes);
    return 0;
}
