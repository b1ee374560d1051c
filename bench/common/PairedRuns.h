#pragma once

// Paired, alternating runs of our work and a baseline doing the bare work, and the line that
// compares them: medians with min and max, the ratio and the goal. Alternating order (baseline
// first in every other round) spreads cache and frequency effects over both sides.
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

struct TTimings {
    std::vector<double> Seconds;

    double Median() const {
        std::vector<double> sorted = Seconds;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n == 0 ? 0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return Seconds.empty() ? 0 : *std::min_element(Seconds.begin(), Seconds.end()); }
    double Max() const { return Seconds.empty() ? 0 : *std::max_element(Seconds.begin(), Seconds.end()); }
};

inline double TimeOnce(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e9;
}

struct TPairedTimings {
    TTimings Ours;
    TTimings Baseline;
    double Ratio() const { return Baseline.Median() > 0 ? Ours.Median() / Baseline.Median() : 0; }
};

// `prepare` runs before every single run (outside the timing), e.g. to restore the files.
inline TPairedTimings RunPaired(int rounds, const std::function<void()>& ours,
                                const std::function<void()>& baseline,
                                const std::function<void()>& prepare = {}) {
    TPairedTimings timings;
    for (int round = 0; round < rounds; ++round) {
        const bool baselineFirst = round % 2 == 1;
        for (int side = 0; side < 2; ++side) {
            const bool runBaseline = (side == 0) == baselineFirst;
            if (prepare)
                prepare();
            (runBaseline ? timings.Baseline : timings.Ours).Seconds.push_back(
                TimeOnce(runBaseline ? baseline : ours));
        }
    }
    return timings;
}

// As RunPaired, for work that needs a setup of its own: each side times itself and returns
// the seconds of its work alone.
inline TPairedTimings RunPairedTimed(int rounds, const std::function<double()>& ours,
                                     const std::function<double()>& baseline) {
    TPairedTimings timings;
    for (int round = 0; round < rounds; ++round) {
        const bool baselineFirst = round % 2 == 1;
        for (int side = 0; side < 2; ++side) {
            const bool runBaseline = (side == 0) == baselineFirst;
            (runBaseline ? timings.Baseline : timings.Ours).Seconds.push_back(runBaseline ? baseline() : ours());
        }
    }
    return timings;
}

inline void PrintTimings(const char* label, const TTimings& timings) {
    std::printf("  %-34s median %8.3f s  (min %8.3f, max %8.3f, %zu runs)\n", label,
                timings.Median(), timings.Min(), timings.Max(), timings.Seconds.size());
}

// "<what>: ours ..., baseline ..., ratio 1.23x (goal <= 1.50x) met"; a goal <= 0 is none.
inline void PrintComparison(const char* what, const char* baselineName, const TPairedTimings& t,
                            double goal) {
    std::printf("%s\n", what);
    PrintTimings("Trackmoth", t.Ours);
    PrintTimings(baselineName, t.Baseline);
    if (goal <= 0)
        std::printf("  ratio %.2fx the baseline (for comparison, no goal)\n", t.Ratio());
    else
        std::printf("  ratio %.2fx the baseline (goal <= %.2fx): %s\n", t.Ratio(), goal,
                    t.Ratio() <= goal ? "met" : "MISSED");
}
