/*
 * Lays out tiles in a wrapping flow inside a framed panel and tells Qt layouts how tall that flow
 * is for a given width, so the panel can take height-for-width. Insert, Remove and resize all end
 * in Arrange. Arrange can either just measure the height or also move each tile into place. The
 * list order of `tiles_` is the visual order, left to right and then line by line.
 */
#include "gui/naming/TTileArea.h"

#include "gui/naming/TNameShape.h"

#include <QResizeEvent>

namespace {
constexpr int gap = 4;
constexpr int preferredWidth = 520;
} // namespace

TTileArea::TTileArea(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TTileArea::Insert(qsizetype index, TNameShape* tile) {
    // A tile sits in at most one panel's list, so it is taken out of its former one first. When
    // that panel is this one, Remove runs before the insert, so `index` counts positions in the
    // list without the tile.
    if (auto* former = qobject_cast<TTileArea*>(tile->parentWidget()))
        former->Remove(tile);
    tiles_.insert(qBound(qsizetype(0), index, tiles_.size()), tile);
    tile->setParent(this);
    tile->show();
    Rearrange();
}

void TTileArea::Remove(TNameShape* tile) {
    if (tiles_.removeOne(tile))
        Rearrange();
}

QSize TTileArea::sizeHint() const { return {preferredWidth, Arrange(preferredWidth, false)}; }


void TTileArea::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Arrange(event->size().width(), true);
}

int TTileArea::Arrange(int width, bool move) const {
    int x = gap;
    int y = gap;
    int lineHeight = 0;
    for (TNameShape* tile : tiles_) {
        const QSize size = tile->size();
        // A line wraps only if it already holds a tile (`x > gap`), so a tile wider than the panel
        // gets a line of its own instead of an empty line above it. Example: width 100 and tiles
        // 40 wide. The first goes to x=4 and the second to x=48 (48+40+4=92 fits). The third would
        // end at 136, so it starts the next line.
        if (x > gap && x + size.width() + gap > width) {
            x = gap;
            y += lineHeight + gap;
            lineHeight = 0;
        }
        if (move)
            tile->move(x, y);
        x += size.width() + gap;
        lineHeight = qMax(lineHeight, size.height());
    }
    // An empty panel keeps the height of one line, so it stays a visible drop target.
    if (lineHeight == 0)
        lineHeight = fontMetrics().height() + 12;
    return y + lineHeight + gap;
}

void TTileArea::Rearrange() {
    Arrange(width(), true);
    // The tile count can change the needed height, so layouts are told to ask heightForWidth
    // again.
    updateGeometry();
}
