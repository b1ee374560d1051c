/*
 * Checks the sound list as the main form sets it up: its place and stored column width, the count
 * line after each rebuild, shortcuts and context menu reaching the list's commands, the busy
 * state, the shown column in rename and import modes, and the width's round trip through settings
 * files. The form works in a test folder and reports through a recording message sink. Sounds are
 * added straight to the form's sound list and appear only once RefreshList rebuilds the rows.
 */
#include "gui/app/TfMainForm.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/app/TSettingsSections.h"
#include "core/app/tsound.h"
#include "gui/list/TCDripperList.h"
#include "gui/list/TSoundListContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {
struct SoundListInMainForm : ::testing::Test {
    TTestDir dir;
    TRecordingMessages messages;
    TfMainForm form{dir.Path(), nullptr, messages};

    void AddSounds(int count) {
        for (int i = 0; i < count; ++i) {
            auto* sound = new tsound;
            sound->Description = QString("Sound %1").arg(i);
            form.Sounds().Add(sound);
        }
    }
    int SelectedCount() const { return int(form.SoundList()->SelectedItems().size()); }
};
} // namespace

TEST_F(SoundListInMainForm, ShowsTheSoundListAndTheCountFollowsEachRebuild) {
    TCDripperList* list = form.SoundList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parentWidget(), form.SoundListArea());
    EXPECT_EQ(list->ColumnWidth(), 529);
    AddSounds(3);
    list->RefreshList();
    EXPECT_EQ(list->Count(), 3);
    // The count line is rewritten after each rebuild, an empty list included.
    EXPECT_EQ(form.CountLine()->text(), "Folder contains 3 sounds");
    form.Sounds().Clear();
    list->RefreshList();
    EXPECT_EQ(form.CountLine()->text(), "Folder contains 0 sounds");
}

TEST_F(SoundListInMainForm, CommandsWorkFromShortcutsAndTheContextMenu) {
    AddSounds(4);
    form.SoundList()->RefreshList();
    form.show();
    form.activateWindow();
    // Shortcuts only reach actions of the active window, so the test waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TCDripperList* list = form.SoundList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedCount(), 4);
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(SelectedCount(), 0);
    QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(list->MarkedSounds().size(), 4);
    QTest::keyClick(list, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(list->MarkedSounds().isEmpty());

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->SelectedItems(), std::vector<int>{0});
    // Space in the list triggers the form's AcPlayPause action instead of changing the selection.
    QSignalSpy played(form.Action("AcPlayPause"), &QAction::triggered);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(played.count(), 1);
    // Clears the selection so that Select all below starts from nothing.
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);

    // Entry 2 of the context menu is the Mark/Select submenu.
    QMenu* markSelect = form.SoundListMenu()->actions().at(2)->menu();
    markSelect->actions().at(3)->trigger(); // "Select all"
    EXPECT_EQ(SelectedCount(), 4);
    markSelect->actions().at(2)->trigger(); // "Mark selected"
    EXPECT_EQ(list->MarkedSounds().size(), 4);
}

TEST_F(SoundListInMainForm, BusyClearsTheSelectionAndLocksTheRows) {
    AddSounds(2);
    form.SoundList()->RefreshList();
    form.SoundList()->SelectAll();
    form.SetBusy(true);
    EXPECT_EQ(SelectedCount(), 0);
    // Going busy drops the selection and stops the rows taking input; leaving busy enables them
    // again.
    EXPECT_FALSE(form.SoundList()->ItemsEnabled());
    form.SetBusy(false);
    EXPECT_TRUE(form.SoundList()->ItemsEnabled());
}

TEST_F(SoundListInMainForm, RenameModeAtTheDefaultSizeShowsTheNames) {
    form.StartUp();
    form.ShowRenameMode();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(form.width(), 828);
    const TCDripperList* list = form.SoundList();
    // At 828 pixels the shown column is narrowed so the details still fit beside it.
    EXPECT_LE(list->ShownColumnWidth() + TsdxList::DetailsWidth, list->viewport()->width());
    EXPECT_GE(list->ShownColumnWidth(), 100); // and the descriptions keep a column
    EXPECT_EQ(list->ColumnWidth(), 529);
    const int renameColumn = list->ShownColumnWidth();
    form.ShowImportMode(); // without the folder tree the description gets more room
    QApplication::processEvents();
    EXPECT_GT(list->ShownColumnWidth(), renameColumn);
    form.close();
    // Closing saves the stored width of 529, not the narrower shown one.
    EXPECT_TRUE(dir.Read("LastSettings.xml").contains("<ColumnWidth>529</ColumnWidth>"));
}

TEST_F(SoundListInMainForm, ColumnWidthIsSavedAndLoaded) {
    form.SoundList()->SetColumnWidth(612);
    const QString file = dir.File("layout.xml");
    form.SaveSettings(file, TSettingsSections::All());
    form.SoundList()->SetColumnWidth(300);
    form.LoadSettings(file);
    // Loading restores the saved 612 over the 300 set after saving.
    EXPECT_EQ(form.SoundList()->ColumnWidth(), 612);
}
