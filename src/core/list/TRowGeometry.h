#pragma once

#include <vector>

// Where the rows of the sound list lie: every row is `plain` pixels high, an expanded row
// `tall`; `expanded` holds the expanded rows in ascending order. Lookups cost a binary search
// or a walk over the expanded rows only, whatever the number of rows.
class TRowGeometry {
public:
    TRowGeometry(int count, int plain, int tall, const std::vector<int>& expanded)
        : count_(count), plain_(plain), tall_(tall), expanded_(expanded) {}

    int Top(int row) const;
    int Height(int row) const;
    // The row at `y` (from the top of the content), or -1 below the last row or above the first.
    int RowAt(int y) const;
    int ContentHeight() const;

    // The row a key moves the current row to (Up, Down, PageUp, PageDown, Home, End), with
    // `page` rows to a page; -1 for any other key or an empty list. From no current row (-1)
    // Up and Down go to the first row.
    static int RowForKey(int key, int count, int current, int page);

private:
    int count_;
    int plain_;
    int tall_;
    const std::vector<int>& expanded_;
};
