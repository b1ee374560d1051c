/*
 * Checks the list model over a sound list: its row limit, check marks, expanded rows and which
 * rows need repainting as jobs move on.
 */
#include "core/list/TsdxListModel.h"

#include "core/app/TSoundList.h"
#include "core/app/tsound.h"

#include <gtest/gtest.h>

namespace {
void AddSounds(TSoundList& sounds, int count) {
    for (int i = 0; i < count; ++i) {
        auto sound = std::make_unique<tsound>();
        sound->Description = QString::number(i);
        sounds.Add(std::move(sound));
    }
}
} // namespace

// Rows are capped at 100000 even when the list holds more, and rebuilding without a list leaves no
// rows.
TEST(TsdxListModel, ShowsAtMost100000Rows) {
    TSoundList sounds;
    AddSounds(sounds, 150000);
    TsdxListModel model;
    model.Rebuild(&sounds);
    EXPECT_EQ(model.rowCount(), 100000);
    EXPECT_EQ(model.Sound(99999), sounds.Items(99999));
    model.Rebuild(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(TsdxListModel, MarksAreRowStateAndStartCleared) {
    TSoundList sounds;
    AddSounds(sounds, 5);
    TsdxListModel model;
    model.Rebuild(&sounds);
    // SetChecked and setData with CheckStateRole set the same mark; CheckedSounds gives the
    // references in row order.
    model.SetChecked(3, true);
    model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(model.CheckedSounds(), (QList<TSoundRef>{sounds.Ref(1), sounds.Ref(3)}));
    EXPECT_EQ(model.data(model.index(3), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    model.SetAllChecked(true);
    EXPECT_EQ(model.CheckedSounds().size(), 5);
    // The marks belong to the model's rows, not to the sounds, so a rebuild clears them.
    model.Rebuild(&sounds);
    EXPECT_TRUE(model.CheckedSounds().isEmpty());
}

TEST(TsdxListModel, ExpandedRowsStaySorted) {
    TSoundList sounds;
    AddSounds(sounds, 10);
    TsdxListModel model;
    model.Rebuild(&sounds);
    model.SetExpanded(7, true);
    model.SetExpanded(2, true);
    // Expanding a row twice keeps one entry, and the list stays sorted whatever the order of the
    // calls.
    model.SetExpanded(2, true);
    EXPECT_EQ(model.ExpandedRows(), (std::vector<int>{2, 7}));
    model.SetExpanded(7, false);
    EXPECT_TRUE(model.IsExpanded(2));
    EXPECT_FALSE(model.IsExpanded(7));
    model.CollapseAll();
    EXPECT_TRUE(model.ExpandedRows().empty());
}

TEST(TsdxListModel, RepaintsOnlyRowsWhoseJobDisplayMoves) {
    TSoundList sounds;
    AddSounds(sounds, 6);
    sounds.Items(1)->Status = ssRipping;
    sounds.Items(1)->CopyCount = 10;
    sounds.Items(2)->Status = ssConverting; // no percentage: animates
    sounds.Items(3)->Status = ssWaiting;
    TsdxListModel model;
    model.Rebuild(&sounds);
    // Right after a rebuild only the animating row is reported.
    EXPECT_EQ(model.TakeRowsToRepaint(), (std::vector<int>{2}));

    sounds.Items(1)->CopyCount = 11; // percentage moves
    sounds.Items(3)->Status = ssRipping; // state changes
    sounds.Items(5)->Status = ssDone;
    // Each call reports the rows whose state or percentage changed since the last call, plus any
    // row that animates.
    EXPECT_EQ(model.TakeRowsToRepaint(), (std::vector<int>{1, 2, 3, 5}));
    // Nothing changed, so only the animating row is left.
    EXPECT_EQ(model.TakeRowsToRepaint(), (std::vector<int>{2}));
}
