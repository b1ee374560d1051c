/*
 * Maps the job handler's counters onto the progress bar's range, position and label.
 */
#include "core/cdimport/TImportProgress.h"

#include <algorithm>

TImportProgress TImportProgress::Compute(int ripJobs, int ripsDone, int convIndex, int percent,
                                         bool converts) {
    TImportProgress progress;
    progress.Maximum = ripJobs * (converts ? 200 : 100);
    // Rips and conversions count 100 each: 3 jobs, 2 ripped, conversion 2 at 40% give
    // (2+2-1)*100+40 = 340 of 600.
    const int position = converts ? (ripsDone + convIndex - 1) * 100 + percent
                                  : ripsDone * 100 + percent;
    progress.Position = std::clamp(position, 0, progress.Maximum);
    progress.Label = QString("Ripping: %1/%2").arg(ripsDone + 1).arg(ripJobs);
    return progress;
}
