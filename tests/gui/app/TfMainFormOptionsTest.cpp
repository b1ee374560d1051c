/*
 * These tests drive the options panel and top bar of a main window started with no CD drives, in a
 * temporary program folder. A fresh window is made for each test. Dialogs are answered either by
 * replacing a window hook such as RunShortcutEditor, or by a zero-delay timer that finds the
 * active modal widget once that dialog's own event loop runs. The checks cover history files
 * written on close, a shortcut change kept in LastSettings.xml, the companion-program folder and
 * its heading, and the player's state before any preview.
 */
#include "gui/app/TfMainForm.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/cdimport/ICdDriveList.h"
#include "core/player/TPreviewPlayer.h"
#include "gui/app/TfShortcutManager.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/controls/TBitSlider.h"
#include "gui/controls/TCustomBitButton.h"
#include "gui/controls/TNewDarkButton.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TFolderBrowse.h"
#include "gui/player/TPlayerPanel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {
struct TNoDrives : ICdDriveList {
    QStringList ListDrives() override { return {}; }
};

struct MainFormOptions : ::testing::Test {
    TTestDir dir;
    TRecordingMessages messages;
    TNoDrives drives;
    // This initializer runs after `dir`, `messages` and `drives`, which are declared before it, so
    // NewForm finds them built.
    std::unique_ptr<TfMainForm> form = NewForm();

    std::unique_ptr<TfMainForm> NewForm() {
        auto made = std::make_unique<TfMainForm>(dir.Path(), &drives, messages);
        made->StartUp();
        return made;
    }
    // Answers the next folder browser with `folder` ("Select"), or with "Cancel" when empty.
    void AnswerFolderBrowser(const QString& folder) {
        // The zero-delay shot fires inside the modal dialog's event loop, after the click that
        // opens it. A failed ASSERT_NE returns only from this lambda.
        QTimer::singleShot(0, [folder] {
            auto* browser = qobject_cast<TFolderBrowse*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            // An empty folder means Cancel, so the dialog is rejected.
            if (folder.isEmpty())
                return browser->reject();
            browser->SetStartFolder(folder);
            QTest::mouseClick(browser->btnSelect, Qt::LeftButton);
        });
    }
};
} // namespace

TEST_F(MainFormOptions, ClearHistoryThenClosingWritesTwoEmptyHistoryFiles) {
    form->frCdimport()->MusicHistory.Add("Big Bangs");
    form->frCdimport()->SFXHistory.Add("Birds");
    // The clear button empties both word histories, so closing writes two files that are empty
    // apart from whitespace.
    QTest::mouseClick(form->frOptions()->btnClearWords, Qt::LeftButton);
    form->close();
    for (const char* name : {"MusHistory.txt", "SFXHistory.txt"}) {
        QFile file(dir.File(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(file.readAll().trimmed().isEmpty()) << name;
    }
}

TEST_F(MainFormOptions, EditShortcutsShowsTheWindowsActionsAndAChangeActsAtOnce) {
    bool shown = false;
    form->RunShortcutEditor = [&](TfShortcutManager& editor) {
        shown = true;
        // The editor lists three groups. The first child of the first group is the import-mode
        // row, which shows its padded F1 shortcut.
        ASSERT_EQ(editor.Tree->topLevelItemCount(), 3);
        QTreeWidgetItem* importNode = editor.Tree->topLevelItem(0)->child(0);
        EXPECT_EQ(importNode->text(0), "Import CD Mode                F1");
        editor.Tree->setCurrentItem(importNode);
        // Shift+F7 typed into the edit and applied with Change must take effect on acRipMode at
        // once.
        QTest::keyClick(editor.EditCut, Qt::Key_F7, Qt::ShiftModifier);
        QTest::mouseClick(editor.BtnChange, Qt::LeftButton);
    };
    QTest::mouseClick(form->frOptions()->btnEditShortCuts, Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_EQ(form->Action("acRipMode")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F7));
    // Closing writes LastSettings.xml, which must then hold the new key as "Shift+F7".
    form->close(); // the shortcut is kept with the settings
    QFile settings(dir.File("LastSettings.xml"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("Shift+F7"));
}

TEST_F(MainFormOptions, SendWithTheFolderNotSetAsksToStartSonaphor) {
    // With no folder set, sending posts a single message asking for the companion program to be
    // started.
    ASSERT_EQ(form->frOptions()->lblSDXdir->text(), "Not set");
    form->Action("acSendToSdx")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Messages.isEmpty(); }, 5000));
    EXPECT_EQ(messages.Messages, QStringList{"Please start Sonaphor"});
}

TEST_F(MainFormOptions, BrowseSetsTheCompanionFolderAndSaysOkOnceSonaphorIsThere) {
    const QString folder = dir.MakeFolder("Sonaphor");
    AnswerFolderBrowser(folder);
    QTest::mouseClick(form->frOptions()->btnFindSDX, Qt::LeftButton);
    EXPECT_EQ(form->frOptions()->lblSDXdir->text(), folder);
    EXPECT_EQ(form->sdxLocation, folder); // kept with the settings
    // The heading lacks "(ok)" because the chosen folder holds no program file yet.
    EXPECT_EQ(form->frOptions()->lblLocSDX->text(), "Location of Sonaphor: "); // no program there

    dir.Write("Sonaphor/Sonaphor", "#!/bin/sh\n");
    // After the program file is written, cancelling keeps the folder, but the heading is checked
    // again and now reads "(ok)".
    AnswerFolderBrowser(QString()); // cancelled: the folder stays, the heading is checked all the same
    QTest::mouseClick(form->frOptions()->btnFindSDX, Qt::LeftButton);
    EXPECT_EQ(form->frOptions()->lblSDXdir->text(), folder);
    EXPECT_EQ(form->frOptions()->lblLocSDX->text(), "Location of Sonaphor (ok)");
}

TEST_F(MainFormOptions, ThePlayerSitsInTheTopBarAndPlayDoesNothingBeforeAPreview) {
    TPlayerPanel* player = form->PlayerPanel();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(form->PlayerArea()->isAncestorOf(player));
    // The player starts at volume 70 and time 00:00. Play with nothing previewed leaves the button
    // up, the timer stopped and no message raised.
    EXPECT_EQ(player->VolSlider->Position(), 70);
    EXPECT_EQ(player->lblTime->text(), "00:00");
    form->Action("AcPlayPause")->trigger();
    EXPECT_FALSE(player->PlayBtn->Down());
    EXPECT_FALSE(player->AudioGUItimer->isActive());
    EXPECT_TRUE(messages.Messages.isEmpty());
}
