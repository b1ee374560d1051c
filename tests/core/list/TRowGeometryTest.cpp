/*
 * Checks the row layout where listed rows are taller than the rest, and the key moves over the
 * rows.
 */
#include "core/list/TRowGeometry.h"

#include <Qt>

#include <gtest/gtest.h>

TEST(TRowGeometry, RowsBelowAnExpandedRowMoveDownByItsGrowth) {
    const std::vector<int> expanded = {2, 5};
    // Ten rows of 16 pixels, with rows 2 and 5 at 63, so each adds 47: row 3 starts at 3*16+47=95,
    // and row 6 at 6*16+94=190.
    const TRowGeometry rows(10, 16, 63, expanded);
    const struct {
        int Row, Top, Height;
    } cases[] = {{0, 0, 16}, {2, 32, 63}, {3, 95, 16}, {5, 127, 63}, {6, 190, 16}, {9, 238, 16}};
    for (const auto& c : cases) {
        EXPECT_EQ(rows.Top(c.Row), c.Top) << c.Row;
        EXPECT_EQ(rows.Height(c.Row), c.Height) << c.Row;
        EXPECT_EQ(rows.RowAt(c.Top), c.Row) << c.Row;
        // RowAt must give the row for its first and for its last pixel.
        EXPECT_EQ(rows.RowAt(c.Top + c.Height - 1), c.Row) << c.Row;
    }
    EXPECT_EQ(rows.ContentHeight(), 10 * 16 + 2 * 47);
    // A position at the content's end or above the top belongs to no row.
    EXPECT_EQ(rows.RowAt(rows.ContentHeight()), -1);
    EXPECT_EQ(rows.RowAt(-1), -1);
}

TEST(TRowGeometry, KeysMoveTheCurrentRowWithinTheList) {
    const struct {
        int Key, Count, Current, Expected;
    } cases[] = {{Qt::Key_Up, 10, -1, 0},        {Qt::Key_Down, 10, -1, 0},   {Qt::Key_Up, 10, 0, 0},
                 {Qt::Key_Down, 10, 9, 9},       {Qt::Key_PageDown, 10, 7, 9}, {Qt::Key_PageUp, 10, 2, 0},
                 {Qt::Key_PageDown, 10, -1, 4},  {Qt::Key_Home, 10, 5, 0},    {Qt::Key_End, 10, 5, 9},
                 {Qt::Key_Down, 0, -1, -1},      {Qt::Key_A, 10, 3, -1}};
    // The page step is 4. With no current row, Up and Down go to row 0 and PageDown to row 4;
    // moves stop at the list's ends, and an empty list or an unhandled key gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(TRowGeometry::RowForKey(c.Key, c.Count, c.Current, 4), c.Expected)
            << c.Key << " from " << c.Current;
}
