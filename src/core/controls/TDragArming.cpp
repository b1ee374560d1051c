/*
 * Compares each pointer move with the armed press point, and disarms once the move exceeds the
 * threshold on either axis.
 */
#include "core/controls/TDragArming.h"

#include <cstdlib>

bool TDragArming::BeginsDragAt(const QPoint& point) {
    if (!armed_)
        return false;
    const QPoint travel = point - pressPoint_;
    // A travel of exactly 20 pixels on both axes does not yet begin the drag.
    if (std::abs(travel.x()) <= Threshold && std::abs(travel.y()) <= Threshold)
        return false;
    armed_ = false;
    return true;
}
