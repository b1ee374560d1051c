/*
 * Row positions come from one plain height plus the extra height of each expanded row above. Only
 * the sorted list of expanded rows is ever searched. RowForKey is a stateless keyboard helper of
 * its own.
 */
#include "core/list/TRowGeometry.h"

#include <Qt>

#include <algorithm>

int TRowGeometry::Top(int row) const {
    // lower_bound counts the expanded rows before `row`: with plain 20, tall 60 and row 2
    // expanded, row 5 starts at 5*20 + 1*40 = 140.
    const auto expandedAbove = std::lower_bound(expanded_.begin(), expanded_.end(), row);
    return row * plain_ + int(expandedAbove - expanded_.begin()) * (tall_ - plain_);
}

int TRowGeometry::Height(int row) const {
    return std::binary_search(expanded_.begin(), expanded_.end(), row) ? tall_ : plain_;
}

int TRowGeometry::RowAt(int y) const {
    if (y < 0)
        return -1;
    int extra = 0; // height added by expanded rows above y
    // Walks the expanded rows in ascending order, adding their extra height; a y before an
    // expanded row's top lies among plain rows and is found by the division below.
    for (int row : expanded_) {
        const int top = row * plain_ + extra;
        if (y < top)
            break;
        if (y < top + tall_)
            return row;
        extra += tall_ - plain_;
    }
    const int row = (y - extra) / plain_;
    return row < count_ ? row : -1;
}

int TRowGeometry::ContentHeight() const {
    return count_ * plain_ + int(expanded_.size()) * (tall_ - plain_);
}

int TRowGeometry::RowForKey(int key, int count, int current, int page) {
    if (count == 0)
        return -1;
    const int last = count - 1;
    switch (key) {
    case Qt::Key_Up:
        return current < 0 ? 0 : std::max(0, current - 1);
    case Qt::Key_Down:
        return current < 0 ? 0 : std::min(last, current + 1);
    case Qt::Key_PageUp:
        // From no current row (-1), PageUp clamps to row 0, and PageDown counts from row 0.
        return std::max(0, current - page);
    case Qt::Key_PageDown:
        return std::min(last, std::max(0, current) + page);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return -1;
    }
}
