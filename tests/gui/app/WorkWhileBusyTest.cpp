// What the user can do while work runs on the sound list: every request that would replace the
// list waits until the work has ended, and the work finishes on the records it started with.
#include "app/TSingleInstance.h"
#include "common/PickFolderInWindow.h"
#include "core/cdimport/TJobHandler.h"
#include "gui/app/ImportWindowFixture.h"
#include "gui/app/TBatchRunner.h"
#include "gui/app/TDescriptionEditing.h"
#include "gui/app/TTagEditing.h"
#include "gui/list/TCDripperList.h"
#include "gui/list/TSoundListContextMenu.h"
#include "gui/naming/TfBatchDone.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// Long enough that the resampled import still converts when the test looks.
const QList<TTrack> longTracks = {TTrack{3000, 0, false, 11}, TTrack{3000, 0, false, 12},
                                  TTrack{3000, 0, false, 13}};

// Fixture that starts in the main window's import mode with the three long tracks listed, and adds
// helpers for waiting, for swapping the disc and for taking a snapshot of the list.
class WorkWhileImporting : public ImportInMainForm {
protected:
    WorkWhileImporting() : ImportInMainForm(longTracks) {}

    // QTest::qWaitFor keeps the Qt event loop running until the condition holds or the time runs
    // out, 30000 ms by default. It returns false on a timeout, so wrapping it in ASSERT_TRUE turns
    // a hang into a failure.
    bool WaitUntil(const std::function<bool()>& condition, int ms = 30000) {
        return QTest::qWaitFor(condition, ms);
    }
    // Another disc of two tracks in the drive, and the drive chosen again in the options (which
    // reads its disc at once).
    void ChangeDisc() {
        // The two-track image replaces the three-track one in the same "discs" file, so a reread
        // that goes through shows up as a count of 2 instead of 3.
        TCdImageWriter::Write(program.File("discs"), "Disc", {TTrack{75, 0, false, 1}, TTrack{75, 0, false, 2}});
        form->ImportController()->ReadDiscNow();
    }
    // The snapshot holds record pointers in list order. Comparing two snapshots therefore detects
    // a rebuilt list even when the number of rows is unchanged.
    QList<tsound*> Records() const {
        return QList<tsound*>(form->Sounds().begin(), form->Sounds().end());
    }
};

// Each pass presses F2 and also calls ShowRenameMode directly, so both routes to rename mode are
// tried while the import runs; the window must stay in import mode and keep the very same record
// pointers.
TEST_F(WorkWhileImporting, F2DuringAnImportIsRefusedAndEveryTrackIsImportedWhole) {
    ASSERT_TRUE(WaitForTracks());
    FillSfxPanel();
    // Snapshot taken before the rip starts, so each pass of the loop below can prove the list was
    // never replaced.
    const QList<tsound*> records = Records();
    form->Action("acRipDisc")->trigger();
    ASSERT_EQ(form->WorkState(), EWorkState::Importing);
    // The loop stops after at most 10 presses, 30 ms apart, or as soon as the import ends,
    // whichever comes first.
    for (int press = 0; press < 10 && form->ImportController()->Running(); ++press) {
        QTest::keyClick(form.get(), Qt::Key_F2);
        form->ShowRenameMode(); // the same request by another way than the key
        EXPECT_TRUE(form->ImportMode());
        EXPECT_EQ(Records(), records);
        QTest::qWait(30);
    }
    ASSERT_TRUE(WaitUntil([this] { return !form->ImportController()->Running(); }));
    // After the import, the names and the "data" chunk of each file are compared with its track's
    // bytes; this shows the refused switches did not cut any track short.
    ASSERT_EQ(Files(output), QStringList({"01 - Track 01.wav", "02 - Track 02.wav", "03 - Track 03.wav"}));
    for (int track = 0; track < 3; ++track)
        EXPECT_TRUE(Chunk(program.Read("out/" + Files(output)[track]), "data") == TrackBytes(track));
    QTest::keyClick(form.get(), Qt::Key_F2); // idle again: the switch goes through
    EXPECT_FALSE(form->ImportMode());
}

TEST_F(WorkWhileImporting, AfterCancelTheWindowStaysBusyUntilTheConversionHasEnded) {
    ASSERT_TRUE(WaitForTracks());
    FillSfxPanel();
    // A 48000 Hz, 24-bit output forces a conversion step, which gives Cancel a conversion to land
    // in.
    form->OutputFormat = TOutputFormat{sfwav, 256, 24, 48000};
    form->Action("acRipDisc")->trigger();
    // The test waits for the conversion to start, so that Cancel hits it rather than the ripping.
    ASSERT_TRUE(WaitUntil([this] { return form->Jobs()->ConversionRunning(); }));
    form->CancelButton()->click();
    // The conversion may already be over by the time Cancel returns; the checks on the busy state
    // only hold while it is still running.
    if (form->Jobs()->ConversionRunning()) {
        EXPECT_EQ(form->WorkState(), EWorkState::FinishingConversion);
        EXPECT_TRUE(form->Busy());
        EXPECT_EQ(form->StatusLine()->text(), FinishingConversionText);
        // Both calls would replace the list, so both must be held back until the work has ended.
        form->ShowRenameMode();
        form->OpenPaths({output});
        EXPECT_TRUE(form->ImportMode());
    }
    ASSERT_TRUE(WaitUntil([this] { return !form->ImportController()->Running(); }));
    EXPECT_FALSE(form->Busy());
    // The "Open with" that had to wait is carried out now.
    ASSERT_TRUE(WaitUntil([this] { return !form->ImportMode(); }, 3000));
    EXPECT_EQ(form->CurrentFolder(), output);
}

TEST_F(WorkWhileImporting, ADiscChangeDuringTheOverwriteQuestionWaitsUntilItIsAnswered) {
    ASSERT_TRUE(WaitForTracks());
    FillSfxPanel();
    // Output files that already exist make the rip ask before overwriting; Answer = false
    // declines.
    for (const char* name : {"01 - Track 01.wav", "02 - Track 02.wav", "03 - Track 03.wav"})
        program.Write(QString("out/") + name, "earlier take");
    const QList<tsound*> records = Records();
    int tracksWhileOpen = -1;
    messages.Answer = false;
    // The callback runs while the question is still open: it swaps the disc and waits two drive
    // ticks, so a reread that was not held back would already have changed the count.
    messages.WhileOpen = [&](const QString&) {
        ChangeDisc();
        QTest::qWait(2500); // the drive timer ticks twice
        tracksWhileOpen = form->Sounds().Count();
    };
    form->Action("acRipDisc")->trigger();
    // The callback is cleared once trigger returns, so later messages do not swap the disc again.
    messages.WhileOpen = {};
    ASSERT_EQ(messages.Questions.size(), 1);
    EXPECT_EQ(tracksWhileOpen, 3);
    EXPECT_FALSE(form->ImportController()->Running());
    EXPECT_EQ(program.Read("out/01 - Track 01.wav"), "earlier take");
    // Once the question is closed, the new disc is read.
    EXPECT_TRUE(WaitUntil([this] { return form->Sounds().Count() == 2; }, 5000));
}

TEST_F(WorkWhileImporting, ADiscChangeWhileAnEditorIsOpenWaitsUntilItIsClosed) {
    ASSERT_TRUE(WaitForTracks());
    int tracksWhileOpen = -1;
    // The tag editor's run step is replaced by a callback that swaps the disc while the editor
    // would be open, then reports the editor as accepted.
    form->TagEditing()->RunEditor = [&](TfTag&) {
        ChangeDisc();
        QTest::qWait(2500);
        tracksWhileOpen = form->Sounds().Count();
        return true;
    };
    form->Action("acEditTagsAll")->trigger();
    EXPECT_EQ(tracksWhileOpen, 3);
    ASSERT_TRUE(WaitUntil([this] { return form->Sounds().Count() == 2; }, 5000));

    // "Edit description" on the first row of the new disc, closed with Cancel.
    form->SoundList()->AddToSelection(0);
    tracksWhileOpen = -1;
    // A zero-delay timer fires inside the description dialog's own modal loop, because trigger()
    // below blocks until that dialog closes.
    QTimer::singleShot(0, [&] {
        QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ChangeDisc();
        QTest::qWait(2500);
        tracksWhileOpen = form->Sounds().Count();
        dialog->reject();
    });
    form->SoundListMenu()->EditDescription()->trigger();
    EXPECT_EQ(tracksWhileOpen, 2);
    // The second swap writes another two-track disc, so the count alone cannot show the reread;
    // the test waits for the first record's pointer to change instead.
    const tsound* before = form->Sounds().Items(0);
    ASSERT_TRUE(WaitUntil([this, before] { return form->Sounds().Count() == 2 && form->Sounds().Items(0) != before; }, 5000));
}

// A later copy of the program hands over a folder, as the desktop's "Open with" does.
class OpenWithWhileBusy : public ::testing::Test {
protected:
    // This instance claims the instance file first. The signal that a later instance sends its
    // paths on is connected to OpenPaths, which makes each hand-over a request to replace the
    // list.
    OpenWithWhileBusy() {
        instance = std::make_unique<TSingleInstance>(program.File("instance"));
        EXPECT_EQ(instance->Claim(), TSingleInstance::EClaim::First);
        form = std::make_unique<TfMainForm>(program.Path(), nullptr, messages);
        form->StartUp();
        form->ShowRenameMode();
        QObject::connect(instance.get(), &TSingleInstance::ActivationRequested, form.get(),
                         [this](const QStringList& paths) { form->OpenPaths(paths); });
    }
    // Creates empty files named from the stem and a five-digit, zero-padded index, for example
    // "Rain 00042.wav".
    static void FillFolder(const TTestDir& dir, const QString& stem, int files) {
        for (int i = 0; i < files; ++i)
            QFile(dir.File(QString("%1 %2.wav").arg(stem).arg(i, 5, 10, QChar('0')))).open(QIODevice::WriteOnly);
    }
    // A second TSingleInstance on the same file must find the first one running and hand the
    // folder over to it instead of starting.
    void OpenWith(const QString& folder) {
        EXPECT_EQ(TSingleInstance(program.File("instance")).Claim({folder}),
                  TSingleInstance::EClaim::OtherRunning);
    }

    TTestDir program;
    TRecordingMessages messages;
    std::unique_ptr<TSingleInstance> instance;
    std::unique_ptr<TfMainForm> form;
};

TEST_F(OpenWithWhileBusy, ALongFolderHandedOverIsListed) {
    TTestDir folder;
    FillFolder(folder, "Rain", 3000);
    OpenWith(folder.Path());
    // 3000 files may take a while to list, hence the 20-second limit.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Sounds().Count() == 3000; }, 20000));
    EXPECT_EQ(form->CurrentFolder(), folder.Path());
}

TEST_F(OpenWithWhileBusy, AFolderHandedOverDuringABatchIsListedAfterIt) {
    TTestDir batchFolder;
    TTestDir other;
    FillFolder(batchFolder, "Wind", 2000);
    FillFolder(other, "Hail", 3);
    // Every renamed file gets the "Gust" mask, so after the batch no name may still contain
    // "Wind".
    form->RenameNaming.Mask = "Gust %Trc;";
    PickFolderInWindow(*form, program, batchFolder.Path());
    ASSERT_EQ(form->Sounds().Count(), 2000);
    const QList<tsound*> records(form->Sounds().begin(), form->Sounds().end());
    int soundsInReport = -1;
    // The report callback records how many rows the list holds when the batch ends; 2000 shows the
    // hand-over did not replace the list in the middle of the batch.
    form->BatchRunner()->RunReport = [&](TfBatchDone&) { soundsInReport = form->Sounds().Count(); };
    // The hand-over arrives while the batch runs between its repaints.
    QTimer::singleShot(5, [&] { OpenWith(other.Path()); });
    form->BatchRunner()->ProcessAll();
    EXPECT_EQ(soundsInReport, 2000);
    const QStringList renamed = QDir(batchFolder.Path()).entryList(QDir::Files);
    EXPECT_EQ(renamed.size(), 2000);
    // On failure the first remaining name is printed to show which file was left unrenamed.
    EXPECT_TRUE(renamed.filter("Wind").isEmpty()) << renamed.first().toStdString();
    // Only after the batch ends is the other folder listed, with its 3 files.
    ASSERT_TRUE(QTest::qWaitFor([this, &other] { return form->CurrentFolder() == other.Path() &&
                                                        form->Sounds().Count() == 3; }, 10000));
}
} // namespace
