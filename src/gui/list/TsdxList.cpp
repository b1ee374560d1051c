/*
 * Shows the sound list as a QAbstractItemView that lays out its own rows, keeps its own selection
 * and maps mouse and keys to selecting, marking, expanding and dragging. Row positions come from a
 * TRowGeometry built from ItemHeight and the model's expanded rows; the scroll bar value is the
 * content y at the top of the viewport. selectionOrder_ holds the selected rows in the order they
 * were picked and is kept in step with the selection model by AddToSelection, RemoveFromSelection,
 * AddRangeToSelection and ClearSelection, each of which emits OnSelectionChange. Mouse input flows
 * press, move, release into the virtual ItemMouse hooks, which subclasses extend.
 */
#include "gui/list/TsdxList.h"

#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/list/TRowGeometry.h"
#include "core/list/TsdxListModel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {
// A drag starts once the pointer moves more than 40 pixels from the press on either axis.
constexpr int DragOutDistance = 40;
} // namespace

TsdxList::TsdxList(QWidget* parent) : QAbstractItemView(parent), model_(new TsdxListModel(this)) {
    setModel(model_);
    // Selection is this list's own business (see the click rules); the base class must not
    // change it from keys or clicks.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setTracking(true);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TsdxList::RefreshList() {
    // The rebuild may put sounds on new rows, so every stored row index is reset below; a kept
    // index would name another sound.
    if (sounds_)
        sounds_->SortByDescription();
    selectionOrder_.clear();
    anchorIndex_ = -1;
    currentRow_ = -1;
    pressRow_ = -1;
    dragArmed_ = false;
    model_->Rebuild(sounds_); // the reset also empties the selection model, silently
    // The scroll goes back to the top before Relayout sets the range for the new content.
    verticalScrollBar()->setValue(0);
    Relayout();
    emit AfterRefreshList();
}

void TsdxList::ClearItems() {
    selectionOrder_.clear();
    anchorIndex_ = -1;
    currentRow_ = -1;
    pressRow_ = -1;
    model_->Rebuild(nullptr);
    Relayout();
}

int TsdxList::Count() const { return model_->Count(); }

tsound* TsdxList::Sound(int row) const { return model_->Sound(row); }

TSoundRef TsdxList::SoundRef(int row) const { return model_->SoundRef(row); }

void TsdxList::SetLayout(const tListLayout& layout) {
    layout_ = layout;
    SetColumnWidth(layout.ColumnWidth);
    viewport()->update();
}

void TsdxList::SetColumnWidth(int width) {
    // The stored width is never under 30, whatever the layout or the drag gives.
    layout_.ColumnWidth = std::max(30, width);
    viewport()->update();
}

int TsdxList::ShownColumnWidth() const {
    // The stored width is cut back to what the viewport leaves beside DetailsWidth, but 30 still
    // wins when the viewport is too narrow.
    return std::max(30, std::min(layout_.ColumnWidth, viewport()->width() - DetailsWidth));
}

bool TsdxList::IsChecked(int row) const { return model_->IsChecked(row); }

void TsdxList::SetChecked(int row, bool checked) { model_->SetChecked(row, checked); }

QList<TSoundRef> TsdxList::MarkedSounds() const { return model_->CheckedSounds(); }

bool TsdxList::IsSelected(int row) const {
    return selectionModel()->isSelected(model_->index(row));
}

QList<TSoundRef> TsdxList::SelectedSounds() const {
    // The sounds come in the order the rows were selected, not in list order.
    QList<TSoundRef> sounds;
    sounds.reserve(qsizetype(selectionOrder_.size()));
    for (int row : selectionOrder_)
        sounds.append(SoundRef(row));
    return sounds;
}

TSoundRef TsdxList::FirstSelectedSound() const {
    // Gives null when nothing is selected.
    return selectionOrder_.empty() ? nullptr : SoundRef(selectionOrder_.front());
}

void TsdxList::AddToSelection(int row) {
    // This check keeps a row from entering the order list twice.
    if (IsSelected(row))
        return;
    selectionOrder_.push_back(row);
    selectionModel()->select(model_->index(row), QItemSelectionModel::Select);
    emit OnSelectionChange();
}

void TsdxList::RemoveFromSelection(int row) {
    // A row missing from the order list is still deselected, collapsed and signalled.
    auto place = std::find(selectionOrder_.begin(), selectionOrder_.end(), row);
    if (place != selectionOrder_.end())
        selectionOrder_.erase(place);
    selectionModel()->select(model_->index(row), QItemSelectionModel::Deselect);
    SetExpanded(row, false);
    emit OnSelectionChange();
}

void TsdxList::ClearSelection() {
    selectionModel()->clearSelection();
    selectionOrder_.clear();
    anchorIndex_ = -1;
    // Relayout runs only when collapsing changed some row height.
    if (!model_->ExpandedRows().empty()) {
        model_->CollapseAll();
        Relayout();
    }
    emit OnSelectionChange();
}

void TsdxList::AddRangeToSelection(int from, int to) {
    // Clamps and orders the ends: from 8 to 3 in a 5-row list gives rows 3 to 4; an empty list
    // gives first 0 and last -1, and nothing happens.
    const int first = std::max(0, std::min(from, to));
    const int last = std::min(Count() - 1, std::max(from, to));
    if (first > last)
        return;
    // The order list gets the new rows in list order; the selection model gets one range,
    // which keeps even 100,000 rows to a fraction of a millisecond.
    std::vector<char> selected(size_t(Count()), 0);
    for (int row : selectionOrder_)
        selected[size_t(row)] = 1;
    for (int row = first; row <= last; ++row) {
        if (!selected[size_t(row)])
            selectionOrder_.push_back(row);
    }
    const QItemSelection range(model_->index(first), model_->index(last));
    selectionModel()->select(range, QItemSelectionModel::Select);
    emit OnSelectionChange();
}

bool TsdxList::IsExpanded(int row) const { return model_->IsExpanded(row); }

void TsdxList::SelectAll() { AddRangeToSelection(0, Count() - 1); }

void TsdxList::MarkAll() { model_->SetAllChecked(true); }

void TsdxList::UnmarkAll() { model_->SetAllChecked(false); }

void TsdxList::MarkSelected() { model_->SetChecked(selectionOrder_, true); }

void TsdxList::DeselectAll() { ClearSelection(); }

void TsdxList::ConnectCommands(const std::function<QAction*(const char*)>& actionNamed) {
    // Each name is tied to a slot of this list; a name the window has no action for is skipped.
    const std::pair<const char*, void (TsdxList::*)()> commands[] = {
        {"acSelAll", &TsdxList::SelectAll},     {"acMarkAll", &TsdxList::MarkAll},
        {"acUnmarkAll", &TsdxList::UnmarkAll},  {"acMarkSel", &TsdxList::MarkSelected},
        {"acDeselAll", &TsdxList::DeselectAll},
    };
    for (const auto& [name, command] : commands) {
        if (QAction* action = actionNamed(name))
            connect(action, &QAction::triggered, this, command);
    }
}

// repaint paints at once, while InvalidateAll's update only schedules a paint.
void TsdxList::PaintAll() { viewport()->repaint(); }

void TsdxList::InvalidateAll() { viewport()->update(); }

void TsdxList::SetItemsEnabled(bool enabled) {
    // Turning items on or off drops any pending press and drag.
    itemsEnabled_ = enabled;
    pressRow_ = -1;
    dragArmed_ = false;
    viewport()->update();
}

TRowGeometry TsdxList::Geometry() const {
    // The geometry is built anew on every call from the current expanded rows, so it always
    // matches the model.
    return TRowGeometry(Count(), ItemHeight(false), ItemHeight(true), model_->ExpandedRows());
}

QRect TsdxList::ItemRect(int row) const {
    const TRowGeometry rows = Geometry();
    return QRect(0, rows.Top(row), viewport()->width(), rows.Height(row));
}

int TsdxList::ItemAt(int contentY) const { return Geometry().RowAt(contentY); }

int TsdxList::ContentHeight() const { return Geometry().ContentHeight(); }

QRect TsdxList::visualRect(const QModelIndex& index) const {
    if (!index.isValid())
        return QRect();
    // Content coordinates become viewport coordinates by taking off the scroll value.
    return ItemRect(index.row()).translated(0, -verticalOffset());
}

void TsdxList::scrollTo(const QModelIndex& index, ScrollHint) {
    if (!index.isValid())
        return;
    const QRect rect = ItemRect(index.row());
    QScrollBar* bar = verticalScrollBar();
    // Scrolls as little as possible: a row above the view goes to the top, one below to the
    // bottom, e.g. a 300-high view at 0 with a row spanning 320 to 351 scrolls to 52.
    if (rect.top() < bar->value())
        bar->setValue(rect.top());
    else if (rect.bottom() >= bar->value() + viewport()->height())
        bar->setValue(rect.bottom() + 1 - viewport()->height());
}

QModelIndex TsdxList::indexAt(const QPoint& point) const {
    const int row = RowAtViewport(point);
    return row < 0 ? QModelIndex() : model_->index(row);
}

void TsdxList::StartItemDrag() {
    dragArmed_ = false;
    std::vector<int> rows = selectionOrder_;
    std::sort(rows.begin(), rows.end());
    QStringList files;
    for (int row : rows)
        files.append(Sound(row)->path);
    emit OnStartItemDrag(files);
}

void TsdxList::Relayout() {
    updateGeometries();
    viewport()->update();
}

// Gives no index, so the base class moves nothing; keyPressEvent handles navigation.
QModelIndex TsdxList::moveCursor(CursorAction, Qt::KeyboardModifiers) { return QModelIndex(); }

int TsdxList::verticalOffset() const { return verticalScrollBar()->value(); }

QRegion TsdxList::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        const QRect first = ItemRect(range.top());
        const QRect last = ItemRect(range.bottom());
        const QRect covered(first.topLeft(), last.bottomRight());
        // Each range is joined into one rectangle from its first to its last row and cut to the
        // visible area.
        region += covered.translated(0, -verticalOffset()).intersected(viewport()->rect());
    }
    return region;
}

void TsdxList::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    const int visible = viewport()->height();
    // The range lets the last row reach the bottom: 1000 pixels of content in a 300-high view
    // gives 0 to 700.
    bar->setRange(0, std::max(0, ContentHeight() - visible));
    bar->setPageStep(visible);
    // A single scroll step is one collapsed row.
    bar->setSingleStep(ItemHeight(false));
    QAbstractItemView::updateGeometries();
}

void TsdxList::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // With items disabled, every row is painted without State_Enabled.
    const QStyle::State baseState = itemsEnabled_ ? option.state : option.state & ~QStyle::State_Enabled;
    // Starts at the row under the top of the dirty area, or row 0 when none is found there, and
    // stops at the first row below it.
    for (int row = std::max(0, ItemAt(area.top() + verticalOffset())); row < Count(); ++row) {
        const QRect rect = visualRect(model_->index(row));
        if (rect.top() > area.bottom())
            break;
        option.rect = rect;
        // The state is reset for each row so one row's selected flag does not carry over to the
        // next.
        option.state = baseState;
        if (IsSelected(row))
            option.state |= QStyle::State_Selected;
        itemDelegate()->paint(&painter, option, model_->index(row));
    }
}

void TsdxList::mousePressEvent(QMouseEvent* event) {
    const int row = RowAtViewport(event->position().toPoint());
    if (!itemsEnabled_ || row < 0)
        return;
    pressRow_ = row;
    // A press left of MarkButtonRight toggles the mark and skips ItemMouseDown, so neither
    // selection nor drag is touched.
    pressOnMark_ = event->position().x() <= MarkButtonRight;
    if (pressOnMark_)
        ToggleMark(row); // any button; the selection stays as it is
    else
        ItemMouseDown(row, event);
}

void TsdxList::mouseMoveEvent(QMouseEvent* event) {
    if (!itemsEnabled_)
        return;
    // While a press is held, moves go to the pressed row even after the pointer leaves it;
    // otherwise to the row under the pointer, which may be -1.
    ItemMouseMove(pressRow_ >= 0 ? pressRow_ : RowAtViewport(event->position().toPoint()), event);
}

void TsdxList::mouseReleaseEvent(QMouseEvent* event) {
    const int row = pressRow_;
    const bool onMark = pressOnMark_;
    pressRow_ = -1;
    pressOnMark_ = false;
    // The row is checked against Count again because the list may have shrunk between press and
    // release.
    if (!itemsEnabled_ || row < 0 || row >= Count() || onMark)
        return;
    ItemMouseUp(row, event);
}

void TsdxList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The signal is raised only when the second press lands on a row and not on its mark button.
    mousePressEvent(event); // the second press of a double click is a press as well
    if (pressRow_ >= 0 && !pressOnMark_)
        emit ItemDblClick(Sound(pressRow_));
}

void TsdxList::wheelEvent(QWheelEvent* event) {
    // One notch (120) moves 12 pixels.
    QScrollBar* bar = verticalScrollBar();
    // The vertical delta is divided by 10, and a positive delta (wheel away) scrolls up.
    bar->setValue(bar->value() - event->angleDelta().y() / 10);
    event->accept();
}

void TsdxList::keyPressEvent(QKeyEvent* event) {
    // Navigation keys move the selection as in any list; every other key (Space plays) is the
    // window's, through its actions.
    const int row = itemsEnabled_ ? RowForKey(event->key()) : -1;
    if (row < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    MoveSelectionTo(row, event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

int TsdxList::RowForKey(int key) const {
    // A page is at least one row: a 300-high viewport with 32-pixel rows gives 9.
    const int page = std::max(1, viewport()->height() / ItemHeight(false));
    return TRowGeometry::RowForKey(key, Count(), currentRow_, page);
}

void TsdxList::MoveSelectionTo(int row, bool extend) {
    // The anchor is saved first because ClearSelection resets it.
    const int anchor = anchorIndex_;
    ClearSelection();
    if (extend && anchor >= 0 && anchor < Count()) {
        AddRangeToSelection(anchor, row);
        anchorIndex_ = anchor;
    } else {
        AddToSelection(row);
        anchorIndex_ = row;
    }
    currentRow_ = row;
    scrollTo(model_->index(row));
    viewport()->update();
}

void TsdxList::contextMenuEvent(QContextMenuEvent* event) {
    if (contextMenu_ && itemsEnabled_)
        contextMenu_->exec(event->globalPos());
}

void TsdxList::ItemMouseDown(int row, QMouseEvent* event) {
    dragArmed_ = true;
    pressPos_ = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    // A right press focuses the list and arms the drag but leaves the selection for the context
    // menu.
    if (event->button() == Qt::RightButton)
        return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (IsSelected(row)) {
        // Ctrl on a selected row removes it and leaves the anchor where it was.
        if (ctrl)
            RemoveFromSelection(row);
        // a plain click on a selected row waits for the release
    } else {
        // Only a press without Ctrl and Shift clears the old selection, so Shift adds its range to
        // what is already selected.
        if (!ctrl && !shift)
            ClearSelection();
        if (shift && anchorIndex_ >= 0 && anchorIndex_ < Count()) {
            AddRangeToSelection(anchorIndex_, row);
        } else {
            AddToSelection(row);
            // Only a plain click expands the new row.
            if (!ctrl && !shift)
                SetExpanded(row, true);
        }
        // The clicked row becomes the anchor, after a Shift range as well.
        anchorIndex_ = row;
    }
    currentRow_ = row;
    Relayout();
}

void TsdxList::ItemMouseMove(int, QMouseEvent* event) {
    if (!dragArmed_)
        return;
    const QPoint moved = event->position().toPoint() - pressPos_;
    // StartItemDrag clears dragArmed_, so one press starts at most one drag.
    if (std::abs(moved.x()) > DragOutDistance || std::abs(moved.y()) > DragOutDistance)
        StartItemDrag();
}

void TsdxList::ItemMouseUp(int row, QMouseEvent* event) {
    dragArmed_ = false;
    if (event->button() == Qt::RightButton)
        return;
    emit OnItemClick(row);
    const bool withModifier = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    // A plain release on a row of a larger selection narrows it to that row; doing this on
    // release, not on press, lets a drag carry the whole selection.
    if (IsSelected(row) && !withModifier && selectionOrder_.size() > 1) {
        ClearSelection();
        AddToSelection(row);
        anchorIndex_ = row; // the row last clicked stays the anchor of a following Shift+click
    }
}

int TsdxList::RowAtViewport(const QPoint& point) const {
    // Viewport y plus the scroll value gives content y.
    return ItemAt(point.y() + verticalOffset());
}

void TsdxList::ToggleMark(int row) { model_->SetChecked(row, !model_->IsChecked(row)); }

void TsdxList::SetExpanded(int row, bool expanded) {
    // An unchanged state returns early, so no relayout is made.
    if (model_->IsExpanded(row) == expanded)
        return;
    model_->SetExpanded(row, expanded);
    Relayout();
}
