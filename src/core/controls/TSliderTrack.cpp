/*
 * Maps a pointer x to a position and a knob edge, and a position to a knob edge. All rounding goes
 * through std::nearbyint.
 */
#include "core/controls/TSliderTrack.h"

#include <algorithm>
#include <cmath>

namespace {
int Rounded(double value) {
    return int(std::nearbyint(value));
}
} // namespace

TSliderTrack::TDragPoint TSliderTrack::DragAt(int x) const {
    // For example, width 200 and knob 20 give a run of 190. An x of 95 gives fraction 0.5,
    // position 50 and knob left round(95 − 10) = 85.
    const double run = width_ - knobWidth_ / 2.0;
    const double fraction = run > 0 ? std::clamp(x / run, 0.0, 1.0) : 0.0;
    TDragPoint point;
    point.Position = Rounded(fraction * MaxPosition);
    point.KnobLeft = std::max(0, Rounded(fraction * run - knobWidth_ / 2.0));
    return point;
}

int TSliderTrack::KnobLeftFor(int position) const {
    // Uses width minus knob as the span, so position 100 puts the knob flush with the right end.
    return Rounded(double(width_ - knobWidth_) * Limited(position) / MaxPosition);
}

int TSliderTrack::Limited(int position) {
    return std::clamp(position, 0, MaxPosition);
}
