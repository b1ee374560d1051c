/*
 * Extends the sound list with the CD row painter, an import-progress repaint and a column line the
 * user drags. WakePainter queues RepaintChanged, which repaints only the rows the model hands over
 * and pulls a row being ripped into view. Column dragging runs through the item mouse hooks: a
 * press near the line sets columnDragging_, moves resize the column and set the cursor, and the
 * release clears the flag.
 */
#include "gui/list/TCDripperList.h"

#include "core/app/tsound.h"
#include "core/list/TsdxListModel.h"
#include "gui/list/TsdxCDListItemDelegate.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {
// Only FollowRipping uses this: a ripping row whose top lies more than 48 pixels below the view is
// left alone.
constexpr int PaintMargin = 48; // rows further than this outside the view are not painted
} // namespace

TCDripperList::TCDripperList(QWidget* parent) : TsdxList(parent) {
    setItemDelegate(new TsdxCDListItemDelegate(Model(), this, this));
}

void TCDripperList::WakePainter() {
    // With AutoConnection the call runs at once when made on the GUI thread and is queued there
    // when made from another thread.
    QMetaObject::invokeMethod(this, &TCDripperList::RepaintChanged, Qt::AutoConnection);
}

void TCDripperList::RepaintChanged() {
    for (int row : Model()->TakeRowsToRepaint()) {
        viewport()->update(visualRect(Model()->index(row)));
        if (Sound(row)->Status == ssRipping)
            FollowRipping(row);
    }
}

void TCDripperList::FollowRipping(int row) {
    const QRect rect = visualRect(Model()->index(row));
    const int visible = viewport()->height();
    // Follows only a row that is partly cut off at the bottom: with a 400-pixel view, a row at top
    // 360 qualifies (360 + 50 > 400 and 360 <= 448), and a 32-high row there (bottom 391) scrolls
    // by max(0, 391 + 1 - 400) + 4 = 4.
    if (rect.top() + 50 <= visible || rect.top() > visible + PaintMargin)
        return;
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + std::max(0, rect.bottom() + 1 - visible) + 4);
}

void TCDripperList::ItemMouseDown(int row, QMouseEvent* event) {
    // The base class handles selection and arms the item drag before the column grip is checked.
    TsdxList::ItemMouseDown(row, event);
    if (NearColumnLine(event->position().toPoint().x()))
        columnDragging_ = true;
}

void TCDripperList::ItemMouseMove(int row, QMouseEvent* event) {
    TsdxList::ItemMouseMove(row, event);
    const int x = event->position().toPoint().x();
    if (NearColumnLine(x) || columnDragging_)
        viewport()->setCursor(Qt::SizeHorCursor);
    else
        viewport()->unsetCursor();
    if (columnDragging_)
        SetColumnWidth(x); // never below 30
}

void TCDripperList::ItemMouseUp(int row, QMouseEvent* event) {
    // Cleared before the base class runs, so a drag ends even when the base release returns early.
    columnDragging_ = false;
    TsdxList::ItemMouseUp(row, event);
}

bool TCDripperList::NearColumnLine(int x) const { return std::abs(x - ShownColumnWidth()) < ColumnGrip; }
