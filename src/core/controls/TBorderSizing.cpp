/*
 * Pure geometry for sizing a frameless window. EdgesAt finds the edges under the pointer,
 * CursorFor turns them into a cursor shape, and Resized computes the geometry from the geometry at
 * the press plus the pointer's travel.
 */
#include "core/controls/TBorderSizing.h"

#include <algorithm>

Qt::Edges TBorderSizing::EdgesAt(const QPoint& position, const QSize& size) {
    Qt::Edges edges;
    // Each zone is 5 pixels wide. On a window narrower than 10 pixels, a point can lie in both the
    // left and the right zone.
    if (position.x() < EdgeZone)
        edges |= Qt::LeftEdge;
    if (position.x() >= size.width() - EdgeZone)
        edges |= Qt::RightEdge;
    if (position.y() < EdgeZone)
        edges |= Qt::TopEdge;
    if (position.y() >= size.height() - EdgeZone)
        edges |= Qt::BottomEdge;
    return edges;
}

Qt::CursorShape TBorderSizing::CursorFor(Qt::Edges edges) {
    // Corners are tested before single edges; otherwise left plus top would fall to the horizontal
    // cursor.
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        return Qt::SizeBDiagCursor;
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    if (edges & (Qt::TopEdge | Qt::BottomEdge))
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

QRect TBorderSizing::Resized(const QRect& start, Qt::Edges edges, const QPoint& travel,
                             const QSize& minimum) {
    QRect geometry = start;
    // Bottom and right grow by the travel, with the minimum as a floor. A height of 100, travel
    // −80 and a minimum of 50 give 50.
    if (edges & Qt::BottomEdge)
        geometry.setHeight(std::max(minimum.height(), start.height() + travel.y()));
    if (edges & Qt::RightEdge)
        geometry.setWidth(std::max(minimum.width(), start.width() + travel.x()));
    // Top and left move the edge itself, and only while the result stays strictly above the
    // minimum. With height 100 and minimum 50, a travel of 40 moves the top (60 > 50), but a
    // travel of 50 leaves it (50 is not above 50).
    if ((edges & Qt::TopEdge) && start.height() - travel.y() > minimum.height())
        geometry.setTop(start.top() + travel.y());
    if ((edges & Qt::LeftEdge) && start.width() - travel.x() > minimum.width())
        geometry.setLeft(start.left() + travel.x());
    return geometry;
}
