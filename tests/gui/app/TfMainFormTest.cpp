/*
 * Tests of the main window build it through the fixture's NewForm and drive it as a user would:
 * mode buttons are clicked, actions triggered, keys and mouse events sent, and settings XML fed
 * through Load or LoadSettings. Counters on the form, DiscReads and FolderListings, show whether a
 * mode switch reread the disc or listed a folder. The fixture's recorded messages show what a
 * failure reports instead of letting it escape. Tests that check geometry, focus or shortcuts show
 * the window and wait until it is exposed before acting.
 */
#include "gui/app/TfMainForm.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/app/EAppError.h"
#include "core/app/tsound.h"
#include "core/cdimport/ICdDriveList.h"
#include "gui/app/MainFormFixture.h"
#include "gui/app/TTitleStrip.h"
#include "gui/app/TfNewPreset.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/controls/TCustomBitButton.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TFolderBrowseModel.h"
#include "gui/naming/TfrRename.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

// These numbers are the window's first layout: 828x687 and frameless, a 19-pixel title strip, a
// 63-pixel top bar and a 216-pixel left column. The preset box starts with only "<Add new>", and
// neither the update button nor the work panel is shown.
TEST_F(MainFormFixture, WindowHasItsRegions) {
    auto form = NewForm();
    EXPECT_EQ(form->windowTitle(), "Trackmoth");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->size(), QSize(828, 687));
    EXPECT_EQ(form->TitleStrip()->height(), 19);
    EXPECT_EQ(form->TopBar()->height(), 63);
    EXPECT_EQ(form->LeftColumn()->width(), 216);
    EXPECT_EQ(form->PresetBox()->itemText(0), "<Add new>");
    EXPECT_FALSE(Shown(form->UpdatePresetButton(), form.get()));
    EXPECT_FALSE(Shown(form->WorkPanel(), form.get()));
    EXPECT_EQ(form->CountLine()->text(), "0 sounds");
    EXPECT_EQ(form->frOptions()->cmbDrive->count(), 2);
    EXPECT_EQ(form->Action("acRipDisc")->shortcut().toString(), "Ctrl+R");
    EXPECT_EQ(form->Action("AcPlayPause")->shortcut().toString(), "Space");
    EXPECT_TRUE(form->Started());
}

TEST_F(MainFormFixture, ModesAndOptionsView) {
    auto form = NewForm();
    TfMainForm* f = form.get();
    // Without last settings the program starts in import-CD mode.
    EXPECT_TRUE(f->ImportMode());
    EXPECT_TRUE(f->ModeButton("acRipMode")->Down());
    EXPECT_TRUE(Shown(f->frCdimport(), f));
    EXPECT_FALSE(Shown(f->FolderColumn(), f));

    // DiscReads is reset so that the following checks count only reads caused by the clicks.
    form->DiscReads = 0;
    QTest::mouseClick(f->ModeButton("acRipMode"), Qt::LeftButton);
    EXPECT_EQ(form->DiscReads, 0); // already in import mode: no new read
    EXPECT_TRUE(f->ModeButton("acRipMode")->Down());

    // Entering rename mode lists the current folder once, shows the folder column and hides the
    // import frame. Only one mode button stays down.
    QTest::mouseClick(f->ModeButton("acRenameMode"), Qt::LeftButton);
    EXPECT_FALSE(f->ImportMode());
    EXPECT_EQ(form->FolderListings, 1);
    EXPECT_TRUE(Shown(f->frRename(), f));
    EXPECT_TRUE(Shown(f->FolderColumn(), f));
    EXPECT_FALSE(Shown(f->frCdimport(), f));
    EXPECT_TRUE(f->ModeButton("acRenameMode")->Down());
    EXPECT_FALSE(f->ModeButton("acRipMode")->Down());
    f->ShowRenameMode();
    EXPECT_EQ(form->FolderListings, 1); // already there: nothing listed anew

    // Options works as a toggle over the current mode. The first click shows the options frame
    // without changing ImportMode or the tree's visibility, and the second click brings back the
    // rename frame and its button.
    QTest::mouseClick(f->ModeButton("acViewOptions"), Qt::LeftButton);
    EXPECT_TRUE(Shown(f->frOptions(), f));
    EXPECT_FALSE(Shown(f->frRename(), f));
    EXPECT_TRUE(Shown(f->FolderColumn(), f)); // the options view keeps the tree's visibility
    EXPECT_TRUE(f->ModeButton("acViewOptions")->Down());
    EXPECT_FALSE(f->ModeButton("acRenameMode")->Down());
    EXPECT_FALSE(f->ImportMode());

    QTest::mouseClick(f->ModeButton("acViewOptions"), Qt::LeftButton);
    EXPECT_FALSE(Shown(f->frOptions(), f));
    EXPECT_TRUE(Shown(f->frRename(), f));
    EXPECT_TRUE(f->ModeButton("acRenameMode")->Down());
    EXPECT_FALSE(f->ModeButton("acViewOptions")->Down());

    // Returning to import mode from rename mode reads the disc once, unlike the click made while
    // already in import mode.
    f->ShowImportMode();
    EXPECT_EQ(form->DiscReads, 1);
}

// The keys are sent to the form itself, so the window is shown and activated before F1 and F2 can
// reach the mode actions.
TEST_F(MainFormFixture, ShortcutsSwitchModes) {
    auto form = NewForm();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_FALSE(form->ImportMode());
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_TRUE(form->ImportMode());
}

namespace {
// A folder that cannot be listed, as a failing disk or share gives one.
class TUnlistableFolderForm : public TfMainForm {
public:
    using TfMainForm::TfMainForm;

protected:
    // The override throws only outside import mode, so start-up in import mode succeeds and the
    // first switch to rename mode fails.
    void ListCurrentFolder() override {
        if (!ImportMode())
            throw EAppError("Cannot list the folder: Input/output error");
    }
};
} // namespace

// An exception thrown from an action handler must become exactly one recorded message with its
// text. The mode change made before the listing failed stays in effect, and the next action runs
// normally.
TEST_F(MainFormFixture, AFailingActionOrTimerShowsItsMessageAndTheProgramGoesOn) {
    TUnlistableFolderForm form(dir.Path(), &drives, messages);
    form.StartUp();
    ASSERT_TRUE(form.ImportMode());
    form.Action("acRenameMode")->trigger();
    EXPECT_EQ(messages.Messages, QStringList({"Cannot list the folder: Input/output error"}));
    EXPECT_FALSE(form.ImportMode()); // what was done before the failure stays done
    form.Action("acRipMode")->trigger(); // and the next action works as ever
    EXPECT_TRUE(form.ImportMode());
    EXPECT_TRUE(form.ModeButton("acRipMode")->Down());

    messages.Messages.clear();
    // A track number of "x1" makes name building fail inside the timed list refresh. The test
    // waits up to three seconds for the timer to fire and for its conversion error to arrive as a
    // message.
    auto* track = new tsound;
    track->ID3.Track = "x1"; // names cannot be built for it
    form.Sounds().Add(track);
    form.ScheduleListRefresh();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.Messages.isEmpty(); }, 3000));
    EXPECT_EQ(messages.Messages, QStringList({"'x1' is not a valid integer value"}));
}

TEST_F(MainFormFixture, BusyHidesRegionsAndComesBack) {
    auto form = NewForm();
    TfMainForm* f = form.get();
    // Both modes are tried because the folder column's state after busy depends on the mode. Busy
    // shows only the work panel and disables the sound list; clearing it restores the regions, and
    // the folder column comes back only in rename mode.
    for (bool importMode : {true, false}) {
        importMode ? f->ShowImportMode() : f->ShowRenameMode();
        f->SetBusy(true);
        EXPECT_TRUE(f->Busy());
        EXPECT_TRUE(Shown(f->WorkPanel(), f));
        EXPECT_FALSE(Shown(f->TopBar(), f));
        EXPECT_FALSE(Shown(f->LeftColumn(), f));
        EXPECT_FALSE(Shown(f->FolderColumn(), f));
        EXPECT_FALSE(f->SoundList()->ItemsEnabled());
        f->SetBusy(false);
        EXPECT_FALSE(Shown(f->WorkPanel(), f));
        EXPECT_TRUE(Shown(f->TopBar(), f));
        EXPECT_TRUE(Shown(f->LeftColumn(), f));
        EXPECT_EQ(Shown(f->FolderColumn(), f), !importMode);
        EXPECT_TRUE(f->SoundList()->ItemsEnabled());
    }
}

// Twelve sounds are added straight to the list. UpdateStats words the same count differently in
// import mode and in rename mode.
TEST_F(MainFormFixture, CountLine) {
    auto form = NewForm();
    for (int i = 0; i < 12; ++i)
        form->Sounds().Add(new tsound);
    form->ShowImportMode();
    form->UpdateStats();
    EXPECT_EQ(form->CountLine()->text(), "12 sounds on disc");
    form->ShowRenameMode();
    form->UpdateStats();
    EXPECT_EQ(form->CountLine()->text(), "Folder contains 12 sounds");
}

// Refresh requests are coalesced: the first request starts a one-second wait, and later requests
// within it do not restart it. Requests at 0, 300 and 600 ms therefore give one refresh near 1000
// ms, whereas a restart by the third request would give one near 1600.
TEST_F(MainFormFixture, ThreeRefreshRequestsGiveOneRefreshASecondAfterTheFirst) {
    auto form = NewForm();
    QSignalSpy refreshes(form.get(), &TfMainForm::ListRefreshed);
    // The refresh that follows start-up is waited for and cleared, so it is not counted with the
    // three requests.
    ASSERT_TRUE(refreshes.wait(2000)); // the one refresh after start
    refreshes.clear();
    QElapsedTimer clock;
    clock.start();
    form->ScheduleListRefresh();
    QTest::qWait(300);
    form->ScheduleListRefresh();
    QTest::qWait(300);
    form->ScheduleListRefresh();
    ASSERT_TRUE(refreshes.wait(2000));
    const qint64 elapsed = clock.elapsed();
    // A coarse timer may fire up to 5% early; a restart by the third call would make it 1600.
    EXPECT_GE(elapsed, 900);
    EXPECT_LT(elapsed, 1550);
    // After another 1.2 seconds the count is still one, so the extra requests queued no second
    // refresh.
    QTest::qWait(1200);
    EXPECT_EQ(refreshes.count(), 1);
}

// Loaded values are corrected by their rules. Drive number 3 is past the combo's two entries and
// leaves no selection. ShortCount is held between 5 and 200, so 300 becomes 200 and 2 becomes 5. A
// last folder that no longer exists falls back to the existing folder above it, here Library/Kept,
// which is listed once with no message.
TEST_F(MainFormFixture, LoadedValuesFollowTheirRules) {
    auto form = NewForm();
    TfMainForm* f = form.get();
    const QString kept = dir.MakeFolder("Library/Kept");
    Load(*f, "<CDripper><DriveNumber>3</DriveNumber>"
             "<NamingOptions><ShortCount>300</ShortCount></NamingOptions>"
             "<OutputFormat><AudioFormat>mp3</AudioFormat></OutputFormat></CDripper>"
             "<Renamer><LastFolder>" + (kept + "/Deleted/Deeper").toUtf8() + "</LastFolder></Renamer>");
    EXPECT_EQ(f->frOptions()->cmbDrive->currentIndex(), -1);
    EXPECT_EQ(f->ShortCount(), 200);
    EXPECT_EQ(f->OutputFormat.AudioFormat, sfmp3);
    EXPECT_EQ(f->CurrentFolder(), kept);
    EXPECT_EQ(form->FolderListings, 1);
    EXPECT_TRUE(messages.Messages.isEmpty());

    Load(*f, "<CDripper><DriveNumber>1</DriveNumber>"
             "<NamingOptions><ShortCount>2</ShortCount></NamingOptions>"
             "<OutputFormat><AudioFormat>flac</AudioFormat></OutputFormat></CDripper>");
    EXPECT_EQ(f->frOptions()->cmbDrive->currentIndex(), 1);
    EXPECT_EQ(f->ShortCount(), 5);
    // "mp3" set the format in the first load; the unknown "flac" leaves it as mp3, and the import
    // frame is refreshed to match.
    EXPECT_EQ(f->OutputFormat.AudioFormat, sfmp3); // "flac" leaves the format as it was
    EXPECT_FALSE(f->frCdimport()->chkSFXbwav->isEnabled()); // refresh: MP3 carries no bext
    EXPECT_EQ(f->frCdimport()->lblFileFormat->text(), "Mp3 256kbit/s");

    // A valid sequence is applied, while unreadable text and an empty element both clear the
    // shortcut.
    Load(*f, "<Shortcuts><acRipMode>Ctrl+F9</acRipMode><acRenameMode>nonsense+</acRenameMode>"
             "<acRipDisc></acRipDisc></Shortcuts>");
    EXPECT_EQ(f->Action("acRipMode")->shortcut().toString(), "Ctrl+F9");
    EXPECT_TRUE(f->Action("acRenameMode")->shortcut().isEmpty());
    EXPECT_TRUE(f->Action("acRipDisc")->shortcut().isEmpty());
    EXPECT_EQ(f->Action("acViewOptions")->shortcut().toString(), "F3"); // no element: kept
}

// cdAutoPost's "yes" stops the load with one "Error loading settings" message. The root folder
// read before it is applied, and the later cdAutoSFXdb keeps its default. The naming demo is still
// refreshed afterwards.
TEST_F(MainFormFixture, BadSettingsShowOneMessageAndTheProgramGoesOn) {
    auto form = NewForm();
    TfMainForm* f = form.get();
    Load(*f, "<CDripper><cdOutputRoot>/out</cdOutputRoot><cdAutoPost>yes</cdAutoPost>"
             "<cdAutoSFXdb>False</cdAutoSFXdb></CDripper>"
             "<Renamer><NamingOptions><Demo>shown anyway</Demo></NamingOptions></Renamer>");
    EXPECT_EQ(messages.Messages, QStringList({"Error loading settings"}));
    EXPECT_EQ(f->cdOutputRoot, "/out");                       // before the failure: applied
    EXPECT_TRUE(f->frOptions()->chkAutoSFXdb->isChecked());   // after it: unread
    EXPECT_EQ(f->frRename()->lblFilenameDemo->text(), "/Description.wav"); // refresh ran

    messages.Messages.clear();
    // A cut-off XML file and a binary file each give the same single message.
    f->LoadSettings(dir.Write("cut.xml", "<Trackmothsettings><Layout><TagX>1</Tag"));
    f->LoadSettings(dir.Write("junk.xml", QByteArray("\x00\x01 binary", 9)));
    EXPECT_EQ(messages.Messages, QStringList({"Error loading settings", "Error loading settings"}));
    // A file that does not exist is skipped without a message, so the count stays at two.
    f->LoadSettings(dir.File("does-not-exist.xml"));
    EXPECT_EQ(messages.Messages.size(), 2);
}

// The first form lives inside a block and is closed there, so its settings and history files are
// written before a second form starts from the same directory and must restore every changed
// value.
TEST_F(MainFormFixture, CloseWritesSettingsAndHistoriesThatTheNextStartRestores) {
    const QString folder = dir.MakeFolder("Sounds");
    {
        auto form = NewForm();
        form->ShowRenameMode();
        form->setGeometry(QRect(40, 50, 900, 700));
        form->TagY = 77;
        form->CdNaming.Mask = "%Trc; - %FDes;";
        form->frCdimport()->PageControl->setCurrentIndex(1);
        form->frCdimport()->chkMusicID3->setChecked(true);
        form->frRename()->chkDoRename->setChecked(false);
        form->frOptions()->cmbDrive->setCurrentIndex(1);
        form->frOptions()->shortSpin->setValue(40);
        form->frCdimport()->SFXHistory.Add("Big Bangs");
        form->frCdimport()->MusicHistory.Add("Artist");
        form->Action("acMarkAll")->setShortcut(QKeySequence("Ctrl+Shift+K"));
        form->FolderTree()->setCurrentIndex(QModelIndex()); // keep the test's folder choice
        // Loading a file that holds only a LastFolder sets the folder that the next start must
        // restore.
        form->LoadSettings(dir.Write("f.xml", "<r><Renamer><LastFolder>" + folder.toUtf8() +
                                                  "</LastFolder></Renamer></r>"));
        form->close();
    }
    EXPECT_EQ(dir.Read("SFXHistory.txt"), QByteArray("Big Bangs\r\n"));
    EXPECT_EQ(dir.Read("MusHistory.txt"), QByteArray("Artist\r\n"));
    ASSERT_TRUE(QFile::exists(dir.File("LastSettings.xml")));
    // The shortcut is written in the program's modifier order, "Shift+Ctrl+K", yet reads back as
    // the same sequence.
    EXPECT_TRUE(dir.Read("LastSettings.xml").contains("<acMarkAll>Shift+Ctrl+K</acMarkAll>"));

    auto form = NewForm();
    EXPECT_FALSE(form->ImportMode());
    EXPECT_EQ(form->geometry(), QRect(40, 50, 900, 700));
    EXPECT_EQ(form->TagY, 77);
    EXPECT_EQ(form->CdNaming.Mask, "%Trc; - %FDes;");
    EXPECT_EQ(form->frCdimport()->PageControl->currentIndex(), 1);
    EXPECT_TRUE(form->frCdimport()->chkMusicID3->isChecked());
    EXPECT_FALSE(form->frRename()->chkDoRename->isChecked());
    EXPECT_EQ(form->frOptions()->cmbDrive->currentIndex(), 1);
    EXPECT_EQ(form->ShortCount(), 40);
    EXPECT_EQ(form->CurrentFolder(), folder);
    EXPECT_EQ(form->Action("acMarkAll")->shortcut().toString(), "Ctrl+Shift+K");
    EXPECT_EQ(form->frRename()->SFXHistory.Entries(), QStringList({"Big Bangs"}));
    // Start-up creates the preset folders when they are missing.
    EXPECT_TRUE(QDir(dir.File("presets/Settings")).exists());
    EXPECT_TRUE(QDir(dir.File("presets/Tags")).exists());
}

// The saved Left lies 2000 pixels past the screen's right edge and Top 900 above it. After
// loading, a 40x19 area at the window's top-left must lie inside the available screen area, and
// the width is capped at the screen's width.
TEST_F(MainFormFixture, SavedPositionOnAScreenThatIsGoneComesBackOntoTheScreen) {
    auto form = NewForm();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Load(*form, "<Layout><MainWindow><Left>" + QByteArray::number(area.right() + 2000) +
                    "</Left><Top>" + QByteArray::number(area.top() - 900) +
                    "</Top><Width>828</Width><Height>687</Height></MainWindow></Layout>");
    const QRect shown = form->geometry();
    EXPECT_TRUE(area.contains(QRect(shown.topLeft(), QSize(40, 19)))) << shown.x() << "," << shown.y();
    EXPECT_EQ(shown.width(), std::min(828, area.width()));
}

// Eighty sibling folders put f070 below the first screenful. The folder model fills its rows in
// the background, so the test waits for all 80 rows, then checks that the current index is the
// chosen folder and that it is scrolled into view.
TEST_F(MainFormFixture, FolderTreeScrollsToTheChosenFolderOnceItsSiblingsAreThere) {
    for (int i = 0; i < 80; ++i)
        dir.MakeFolder(QString("Library/f%1").arg(i, 3, 10, QChar('0')));
    const QString chosen = dir.File("Library/f070");
    auto form = NewForm();
    form->ShowRenameMode();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    Load(*form, "<Renamer><LastFolder>" + chosen.toUtf8() + "</LastFolder></Renamer>");
    QTreeView* tree = form->FolderTree();
    auto* model = static_cast<TFolderBrowseModel*>(tree->model());
    const QModelIndex library = model->index(dir.File("Library"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(library) == 80; }, 5000));
    QTest::qWait(100); // what the tree does with the loaded rows
    EXPECT_EQ(model->filePath(tree->currentIndex()), chosen);
    EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())));
}

namespace {
// A mouse event for `widget`, the pointer at the screen position `global`.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint global) {
    // Press and move events carry the left button as held, while the release carries none, as real
    // mouse events do.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Drags from `at` of `widget` by `by`, as a user's hand does: the pointer's way on the screen
// does not depend on where the window is meanwhile.
void Drag(QWidget* widget, QPoint at, QPoint by) {
    // Every event is built from a fixed screen point, and its local position is mapped when it is
    // sent. If the window moves after the press, the later events still follow the same path on
    // the screen.
    const QPoint start = widget->mapToGlobal(at);
    SendMouse(widget, QEvent::MouseButtonPress, start);
    SendMouse(widget, QEvent::MouseMove, start + by / 2);
    SendMouse(widget, QEvent::MouseMove, start + by);
    SendMouse(widget, QEvent::MouseButtonRelease, start + by);
}
} // namespace

TEST_F(MainFormFixture, WithoutAWindowManagerTheStripMovesAndTheEdgesResize) {
    // The offscreen platform, like bare X, offers no system move or resize.
    auto form = NewForm();
    form->setGeometry(100, 100, 828, 700);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Dragging the strip by (30, 20) moves the window from (100, 100) to (130, 120).
    Drag(form->TitleStrip(), QPoint(300, 8), QPoint(30, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->pos() == QPoint(130, 120); }, 1000)) << form->pos().x();

    struct TCase {
        const char* edge;
        QPoint at; // in the window
        QPoint by;
        QRect shown;
    };
    // The cases run in order on one window, each starting from the previous geometry. Right +40
    // gives width 868, and bottom +25 gives height 725. Left -20 moves x to 110 and widens the
    // window to 888. Dragging the top down 300 stops at height 687, so y moves only 38, to 158.
    const TCase cases[] = {
        {"right", {827, 300}, {40, 0}, {130, 120, 868, 700}},
        {"bottom", {400, 699}, {0, 25}, {130, 120, 868, 725}},
        {"left", {1, 300}, {-20, 0}, {110, 120, 888, 725}},
        {"top, not below the least height", {400, 1}, {0, 300}, {110, 158, 888, 687}},
    };
    for (const TCase& c : cases) {
        Drag(form.get(), c.at, c.by);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->geometry() == c.shown; }, 1000))
            << c.edge << ": " << form->geometry().x() << "," << form->geometry().y() << " "
            << form->width() << "x" << form->height();
    }
}
