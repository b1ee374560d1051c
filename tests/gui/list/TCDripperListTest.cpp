/*
 * Exercises the sound list widget against a real bound TSoundList: rebuilding from the list, the
 * mouse model of selection, expansion, marking and the draggable column line, keyboard moves,
 * command actions and painting. The fixture adds ten sounds in reverse order and shows an 800 by
 * 400 list, so every test starts from a sorted, exposed list with 32-pixel rows. Rows are located
 * through visualRect each time because an expanded row grows and pushes the later rows down.
 * Selected() reports rows in row order, while SelectedItems() keeps the order rows joined the
 * selection.
 */
#include "gui/list/TCDripperList.h"

#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/list/TsdxListModel.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {
constexpr int RowCount = 10;

class TCDripperListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added in reverse so that the rebuild has to sort them.
        for (int i = RowCount - 1; i >= 0; --i) {
            auto sound = std::make_unique<tsound>();
            // A leading zero makes the text order of descriptions match the numeric order, so row
            // n holds "Sound n" after sorting.
            sound->Description = QString("Sound %1").arg(i, 2, 10, QChar('0'));
            sound->path = QString("/sounds/%1.wav").arg(i);
            sounds.Add(std::move(sound));
        }
        list.resize(800, 400);
        list.SetSoundList(&sounds);
        list.RefreshList();
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // A point inside `row` at x (viewport coordinates), wherever earlier clicks moved the row.
    QPoint At(int row, int x = 200) const {
        // Only the row's vertical centre comes from the list; the caller picks x to hit the mark
        // button, the description or the column line.
        return QPoint(x, list.visualRect(list.Model()->index(row)).center().y());
    }
    void Click(int row, Qt::KeyboardModifiers modifiers = {}, int x = 200,
               Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(list.viewport(), button, modifiers, At(row, x));
    }
    // Sends a move event that reports the left button held, which the drag and column-line tests
    // rely on between press and release.
    void MoveTo(QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, list.viewport()->mapToGlobal(point),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
    }
    // Scans every row, so the result is ascending whatever order the rows were selected in.
    std::vector<int> Selected() const {
        std::vector<int> rows;
        for (int row = 0; row < list.Count(); ++row) {
            if (list.IsSelected(row))
                rows.push_back(row);
        }
        return rows;
    }

    TSoundList sounds;
    TCDripperList list;
};
} // namespace

TEST_F(TCDripperListTest, RefreshListSortsByDescription) {
    ASSERT_EQ(list.Count(), RowCount);
    for (int row = 0; row < RowCount; ++row)
        EXPECT_EQ(list.Sound(row)->Description, QString("Sound %1").arg(row, 2, 10, QChar('0')));
    EXPECT_EQ(list.Sound(0), sounds.Items(0)); // the bound list itself is sorted
}

TEST_F(TCDripperListTest, RefreshListOfAnEmptyListStillNotifies) {
    QSignalSpy refreshed(&list, &TsdxList::AfterRefreshList);
    Click(2);
    sounds.Clear();
    list.RefreshList();
    // The signal fires even though no rows remain, and the earlier selection and anchor go with
    // the rows.
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.SelectedItems().empty());
    EXPECT_EQ(list.AnchorIndex(), -1);
    EXPECT_TRUE(list.isVisible());
}

TEST_F(TCDripperListTest, HundredFiftyThousandRecordsGiveHundredThousandRows) {
    for (int i = 0; i < 150000 - RowCount; ++i)
        sounds.Add(std::make_unique<tsound>());
    list.RefreshList();
    // Rows stop at MaxRows; the extra records stay in the sound list without a row, and SelectAll
    // reaches the last shown row.
    EXPECT_EQ(list.Count(), TsdxListModel::MaxRows);
    list.SelectAll();
    EXPECT_EQ(list.SelectedItems().size(), size_t(TsdxListModel::MaxRows));
    EXPECT_TRUE(list.IsSelected(TsdxListModel::MaxRows - 1));
}

TEST_F(TCDripperListTest, MarkButtonTogglesWithoutTouchingTheSelection) {
    Click(1);
    Click(3, Qt::ControlModifier);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // x values 10 and 16 both fall on the mark button, and either mouse button toggles it.
        Click(5, {}, 10, button);
        EXPECT_TRUE(list.IsChecked(5));
        Click(3, {}, 10, button); // a selected row among several: the selection stays whole
        EXPECT_TRUE(list.IsChecked(3));
        EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
        Click(5, {}, 16, button);
        Click(3, {}, 16, button);
        EXPECT_FALSE(list.IsChecked(5));
        EXPECT_FALSE(list.IsChecked(3));
    }
    EXPECT_EQ(list.AnchorIndex(), 3);
    // Each row was toggled twice per pass, so nothing ends marked.
    EXPECT_EQ(list.MarkedSounds().size(), 0);
}

TEST_F(TCDripperListTest, PlainClickSelectsExpandsAndMovesTheAnchor) {
    Click(3);
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    EXPECT_TRUE(list.IsExpanded(3));
    // An expanded row is 63 pixels high instead of 32, so row 4 starts at 3 × 32 + 63 = 159.
    EXPECT_EQ(list.visualRect(list.Model()->index(3)).height(), 63);
    EXPECT_EQ(list.visualRect(list.Model()->index(4)).top(), 3 * 32 + 63); // pushed down
    EXPECT_EQ(list.AnchorIndex(), 3);

    Click(5);
    EXPECT_EQ(Selected(), (std::vector<int>{5}));
    EXPECT_FALSE(list.IsExpanded(3));
    EXPECT_TRUE(list.IsExpanded(5));
    EXPECT_EQ(list.AnchorIndex(), 5);
}

TEST_F(TCDripperListTest, ShiftClickAddsRangesFromTheAnchor) {
    Click(3);
    Click(7, Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5, 6, 7}));
    // Shift-click moves the anchor to the clicked row but leaves that row unexpanded.
    EXPECT_EQ(list.AnchorIndex(), 7);
    EXPECT_FALSE(list.IsExpanded(7));
    Click(1, Qt::ShiftModifier); // upwards from the moved anchor, keeping the earlier rows
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(list.AnchorIndex(), 1);
    // SelectedItems lists rows in the order they joined: the first range 3 to 7, then 1 and 2 from
    // the second.
    EXPECT_EQ(list.SelectedItems(), (std::vector<int>{3, 4, 5, 6, 7, 1, 2}));
    // FirstSelectedSound follows that order, giving row 3 rather than the lowest selected row.
    EXPECT_EQ(list.FirstSelectedSound().get(), list.Sound(3));
}

TEST_F(TCDripperListTest, CtrlClickAddsAndRemovesCollapsing) {
    Click(2);
    Click(4, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    EXPECT_FALSE(list.IsExpanded(4)); // only a plain click expands
    Click(2, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
    EXPECT_FALSE(list.IsExpanded(2));
    // Leaving the selection gives the row back the plain 32-pixel height.
    EXPECT_EQ(list.visualRect(list.Model()->index(2)).height(), 32);
}

TEST_F(TCDripperListTest, PlainClickOnOneOfSeveralSelectedReducesOnRelease) {
    Click(1);
    Click(4, Qt::ShiftModifier);
    QSignalSpy clicked(&list, &TsdxList::OnItemClick);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, At(2));
    // On press the whole selection survives, so a drag of several rows could still start from it.
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 3, 4}));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, At(2));
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_FALSE(list.IsExpanded(2));
    // The reduction on release counts as a single item click.
    EXPECT_EQ(clicked.count(), 1);
    Click(5, Qt::ShiftModifier); // the clicked row stays the anchor
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(TCDripperListTest, ColumnLineDragStopsAt30) {
    list.SetLayout(tListLayout::MainWindowLayout());
    // The main window layout sets the stored column width to 529.
    ASSERT_EQ(list.ColumnWidth(), 529);
    // A press two pixels right of the line at 529 grabs it.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, At(6, 531));
    EXPECT_TRUE(list.IsDraggingColumn());
    MoveTo(At(6, 300));
    EXPECT_EQ(list.ColumnWidth(), 300);
    MoveTo(At(6, 10));
    // Dragging left past the minimum stops at 30 pixels.
    EXPECT_EQ(list.ColumnWidth(), 30);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, At(6, 10));
    EXPECT_FALSE(list.IsDraggingColumn());
    MoveTo(At(6, 200));
    // After release, moves no longer resize the column.
    EXPECT_EQ(list.ColumnWidth(), 30);

    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, At(6, 40)); // 10 pixels off the line
    EXPECT_FALSE(list.IsDraggingColumn());
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, At(6, 40));
    list.SetColumnWidth(-5); // a broken setting cannot hide the description column
    EXPECT_EQ(list.ColumnWidth(), 30);
}

TEST_F(TCDripperListTest, CommandsFromTheWindowsActions) {
    std::map<std::string, QAction*> actions;
    for (const char* name : {"acSelAll", "acMarkAll", "acUnmarkAll", "acMarkSel", "acDeselAll"})
        actions[name] = new QAction(name, &list);
    // The map's at() would throw for any name beyond these five, so the lookup must only be asked
    // for them.
    list.ConnectCommands([&actions](const char* name) { return actions.at(name); });

    Click(2);
    Click(5, Qt::ControlModifier);
    actions["acMarkSel"]->trigger();
    // Marking the selection marks rows 2 and 5, reported in row order.
    EXPECT_EQ(list.MarkedSounds(), (QList<TSoundRef>{list.SoundRef(2), list.SoundRef(5)}));
    actions["acSelAll"]->trigger();
    EXPECT_EQ(Selected().size(), size_t(RowCount));
    actions["acMarkAll"]->trigger();
    EXPECT_EQ(list.MarkedSounds().size(), RowCount);
    actions["acDeselAll"]->trigger();
    EXPECT_TRUE(Selected().empty());
    // Deselect all also collapses the row the plain click had expanded and clears the anchor.
    EXPECT_FALSE(list.IsExpanded(2));
    EXPECT_EQ(list.AnchorIndex(), -1);
    actions["acUnmarkAll"]->trigger();
    EXPECT_TRUE(list.MarkedSounds().isEmpty());
}

TEST_F(TCDripperListTest, ShortcutsReachTheCommands) {
    QWidget window;
    // Shortcuts of these actions fire only while the window holding them is active, so the list
    // must sit inside that window.
    list.setParent(&window);
    auto* selectAll = new QAction("Select all", &window);
    selectAll->setShortcut(QKeySequence("Ctrl+A"));
    auto* markAll = new QAction("Mark all", &window);
    markAll->setShortcut(QKeySequence("Alt+A"));
    window.addActions({selectAll, markAll});
    // Only two commands get actions here; the lookup gives null for the rest.
    list.ConnectCommands([&](const char* name) -> QAction* {
        return QString(name) == "acSelAll" ? selectAll : QString(name) == "acMarkAll" ? markAll : nullptr;
    });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected().size(), size_t(RowCount));
    QTest::keyClick(&list, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(list.MarkedSounds().size(), RowCount);
    // The local window is destroyed before the fixture, and would otherwise delete the fixture's
    // list as its child.
    list.setParent(nullptr);
}

TEST_F(TCDripperListTest, DisabledItemsIgnoreTheMouse) {
    Click(2);
    list.ClearSelection();
    list.SetItemsEnabled(false);
    Click(4);
    // Neither the description nor the mark button responds while items are disabled.
    Click(4, {}, 10);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(list.IsChecked(4));
    list.SetItemsEnabled(true);
    Click(4);
    EXPECT_EQ(Selected(), (std::vector<int>{4}));
}

TEST_F(TCDripperListTest, DoubleClickReportsTheSound) {
    QSignalSpy doubleClicked(&list, &TsdxList::ItemDblClick);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, At(6));
    ASSERT_EQ(doubleClicked.count(), 1);
    // The signal carries the tsound pointer of the double-clicked row.
    EXPECT_EQ(doubleClicked.at(0).at(0).value<tsound*>(), list.Sound(6));
}

TEST_F(TCDripperListTest, DragOutListsSelectedPathsInListOrder) {
    QSignalSpy dragged(&list, &TsdxList::OnStartItemDrag);
    Click(4);
    Click(1, Qt::ControlModifier);
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::ControlModifier, At(4));
    MoveTo(At(4) + QPoint(30, 0));
    // A 30-pixel move does not yet start a drag; the 41-pixel move below does.
    EXPECT_EQ(dragged.count(), 0);
    MoveTo(At(4) + QPoint(41, 0));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::ControlModifier, At(4) + QPoint(41, 0));
    ASSERT_EQ(dragged.count(), 1);
    // The Ctrl+press took row 4 out of the selection, leaving row 1.
    EXPECT_EQ(dragged.at(0).at(0).toStringList(), QStringList{list.Sound(1)->path});
}

TEST_F(TCDripperListTest, WheelNotchScrolls12Pixels) {
    // Fifty rows of 32 pixels exceed the 400-pixel list, so it can scroll.
    for (int i = 0; i < 40; ++i)
        sounds.Add(std::make_unique<tsound>());
    list.RefreshList();
    const QPointF at(100, 100);
    // A delta of -120 is one wheel notch downwards.
    QWheelEvent down(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &down);
    EXPECT_EQ(list.verticalScrollBar()->value(), 12);
}

TEST_F(TCDripperListTest, ConvertingRowCyclesOnSuccessivePaints) {
    tsound* sound = list.Sound(0);
    // A converting status makes each paint advance the row's dot count.
    sound->Status = ssConverting;
    sound->CopyCount = 0;
    TsdxListItem& item = list.Model()->Item(0);
    const quint8 before = item.DotCount;
    list.PaintAll();
    // The count wraps after four, cycling through 0 to 4.
    EXPECT_EQ(item.DotCount, (before + 1) % 5);
    list.PaintAll();
    EXPECT_EQ(item.DotCount, (before + 2) % 5);
}

TEST_F(TCDripperListTest, RippingRowNearTheBottomIsFollowed) {
    for (int i = 0; i < 40; ++i)
        sounds.Add(std::make_unique<tsound>());
    list.RefreshList();
    const int visible = list.viewport()->height();
    int row = 0;
    // Finds the first row whose top lies less than 50 pixels above the viewport's bottom, or below
    // it.
    while (list.visualRect(list.Model()->index(row)).top() + 50 <= visible)
        ++row;
    list.Sound(row)->Status = ssRipping;
    list.WakePainter();
    const QRect rect = list.visualRect(list.Model()->index(row));
    // Waking the painter for a ripping row scrolls until that row ends at least four pixels above
    // the bottom.
    EXPECT_LE(rect.bottom(), visible - 4);
    EXPECT_GT(list.verticalScrollBar()->value(), 0);
}

TEST_F(TCDripperListTest, KeysMoveTheSelectionAndScrollToIt) {
    for (int i = 0; i < 40; ++i)
        sounds.Add(std::make_unique<tsound>());
    list.RefreshList();
    list.setFocus();
    // With 32-pixel rows a page is the number of whole rows the viewport shows.
    const int page = list.viewport()->height() / 32;
    const int last = list.Count() - 1;
    struct TStep {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> selected;
    };
    std::vector<int> lastRows;
    for (int row = last - 2; row <= last; ++row)
        lastRows.push_back(row);
    // Each step's selection is checked, and its last row must lie wholly inside the viewport,
    // showing the list scrolled to it.
    const TStep steps[] = {
        {Qt::Key_Down, {}, {0}},
        {Qt::Key_Down, {}, {1}},
        {Qt::Key_Down, Qt::ShiftModifier, {1, 2}},
        {Qt::Key_Down, Qt::ShiftModifier, {1, 2, 3}},
        {Qt::Key_Up, Qt::ShiftModifier, {1, 2}},
        {Qt::Key_Up, {}, {1}},
        {Qt::Key_PageDown, {}, {1 + page}},
        {Qt::Key_End, {}, {last}},
        {Qt::Key_Up, {}, {last - 1}},
        {Qt::Key_Up, {}, {last - 2}},
        {Qt::Key_End, Qt::ShiftModifier, lastRows},
        {Qt::Key_PageUp, {}, {last - page}}, // from the row moved to, not the anchor
        {Qt::Key_Home, {}, {0}},
        {Qt::Key_Up, {}, {0}},
        {Qt::Key_Space, {}, {0}}, // Space is the player's
    };
    for (const TStep& step : steps) {
        QTest::keyClick(&list, Qt::Key(step.key), step.modifiers);
        // Names the key and modifiers in failure output so a failing step can be told apart.
        SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
        EXPECT_EQ(Selected(), step.selected);
        const QRect shown = list.visualRect(list.Model()->index(step.selected.back()));
        EXPECT_TRUE(list.viewport()->rect().contains(shown));
    }
    EXPECT_FALSE(list.IsExpanded(0)); // moving through the list opens no row

    list.SetItemsEnabled(false); // during an import the rows ignore the keyboard too
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(Selected(), std::vector<int>{0});
}

TEST_F(TCDripperListTest, ANarrowListMovesTheColumnLineSoTheDetailsShow) {
    list.SetLayout(tListLayout::MainWindowLayout());
    // The frame is the gap between widget and viewport widths, so each case below sets the
    // viewport width.
    const int frame = list.width() - list.viewport()->width();
    struct TCase {
        int listWidth;
        int shown;
    };
    const TCase cases[] = {
        {529 + TsdxList::DetailsWidth + 100, 529},
        {529 + TsdxList::DetailsWidth, 529},
        {400, 400 - TsdxList::DetailsWidth},
        {TsdxList::DetailsWidth + 10, 30},
    };
    for (const TCase& c : cases) {
        list.resize(c.listWidth + frame, 400);
        // The shown width is the viewport width less DetailsWidth, capped at the stored 529 and
        // never below 30.
        EXPECT_EQ(list.ShownColumnWidth(), c.shown) << c.listWidth;
        EXPECT_EQ(list.ColumnWidth(), 529); // the user's width is kept for a wider list
    }
    list.resize(400 + frame, 400); // the line is dragged where it is drawn
    // The press lands one pixel right of the drawn line, not the stored one, and still grabs it.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, At(2, 400 - TsdxList::DetailsWidth + 1));
    MoveTo(At(2, 120));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, At(2, 120));
    // The drop sets the stored width too, so both now read 120.
    EXPECT_EQ(list.ColumnWidth(), 120);
    EXPECT_EQ(list.ShownColumnWidth(), 120);
}
