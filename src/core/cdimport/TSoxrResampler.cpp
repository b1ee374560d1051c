/*
 * A conversion stage that runs TSoxrConverter on each job's rip and writes the result into a side
 * file. The converter's progress callback stores a rounded percentage in the atomic percent_. A
 * timer copies that value into the job's sound at each tick, until the stage is no longer busy.
 */
#include "core/cdimport/TSoxrResampler.h"

#include "core/app/tsound.h"
#include "core/cdimport/OutputFilePlacement.h"
#include "core/cdimport/TSoxrConverter.h"

#include <QFile>

#include <cmath>

TSoxrResampler::TSoxrResampler(QObject* parent, int progressInterval) : TConversionStage(parent) {
    progressTimer_.setInterval(progressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, &TSoxrResampler::ProgressTimerTimer);
}

TSoxrResampler::~TSoxrResampler() { WaitForWorker(); }

void TSoxrResampler::Start(std::shared_ptr<TsdxJob> job, const TOutputFormat& format,
                           bool writeTags) {
    // The timer starts before the base Start, so ticks cover the whole conversion.
    progressTimer_.start();
    TConversionStage::Start(std::move(job), format, writeTags);
}

TConversionResult TSoxrResampler::Convert(const TConversionInput& input) {
    // A side name of the stage's own: no file of the user's is written or removed.
    const QString converted = SideNameFor(input.Path);
    const QString error = TSoxrConverter::Convert(
        input.RipPath, converted, input.Format.SampleRate, input.Format.BitDepth,
        [this](qint64 done, qint64 total) {
            // For example, 8192 of 16384 frames gives 50. A count of zero done, or an unknown
            // total, leaves the last value in place.
            if (done != 0 && total > 0)
                percent_ = int(std::nearbyint(double(done) / double(total) * 100.0));
        });
    if (!error.isEmpty()) {
        QFile::remove(converted);
        // The rip at CD format is whole, but not what was asked for.
        if (input.RipPath == input.Path)
            return {false, error, input.Path, {}};
        return {false, error, KeepUnder(input.RipPath, IncompleteNameFor(input.Path)), {}};
    }
    // Removes the intermediate rip only after success, and only when it is not the final path
    // itself.
    if (input.RipPath != input.Path)
        QFile::remove(input.RipPath);
    return {true, {}, {}, converted};
}

void TSoxrResampler::ProgressTimerTimer() {
    // The timer stops itself once the stage is idle, so it ticks only while work is pending.
    if (!Busy()) {
        progressTimer_.stop();
        return;
    }
    JobSound()->CopyCount = percent_;
}
