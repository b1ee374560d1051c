// The main window on a machine without a CD drive, where one is plugged in later.
#include "gui/app/TfMainForm.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TFakeAudioOutput.h"
#include "core/cdimport/TFakeCdDrives.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfrCdimport.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
// The fixture keeps a raw pointer to the fake drives after handing ownership to TCDcontrol, so
// tests can change Attached later. `cd` is declared before `form`, so the form is destroyed first.
struct MainFormWithoutDrives : ::testing::Test {
    MainFormWithoutDrives() {
        auto owned = std::make_unique<TFakeCdDrives>();
        drives = owned.get();
        cd = std::make_unique<TCDcontrol>(std::move(owned), std::make_unique<TFakeAudioOutput>());
        form = std::make_unique<TfMainForm>(dir.Path(), cd.get(), messages);
        form->StartUp();
        options = form->frOptions();
    }
    bool Shown(QWidget* widget) const { return widget->isVisibleTo(form.get()); }
    bool FirstEntryEnabled() const {
        auto* model = qobject_cast<QStandardItemModel*>(options->cmbDrive->model());
        // A disabled first item is the "No CD drives found" placeholder, not a drive.
        return model && model->item(0)->isEnabled();
    }
    // Opens the drive box and waits for the listing it starts.
    void OpenDriveBox(int expectedCount) {
        options->cmbDrive->showPopup();
        // QTRY_COMPARE polls with the event loop running until the listing is done. The count is
        // read as 0 without drives, because the placeholder is itself one entry.
        QTRY_COMPARE(options->HasDrives() ? options->cmbDrive->count() : 0, expectedCount);
        options->cmbDrive->hidePopup();
    }

    TTestDir dir;
    TRecordingMessages messages;
    TFakeCdDrives* drives = nullptr;
    std::unique_ptr<TCDcontrol> cd;
    std::unique_ptr<TfMainForm> form;
    TfrOptions* options = nullptr;
};
} // namespace

TEST_F(MainFormWithoutDrives, StartsUsableAndTheDriveTimerFindsADrivePluggedInLater) {
    EXPECT_TRUE(messages.Messages.isEmpty());
    ASSERT_EQ(options->cmbDrive->count(), 1);
    EXPECT_EQ(options->cmbDrive->currentText(), "No CD drives found");
    EXPECT_FALSE(FirstEntryEnabled());
    // The box stays enabled though its only entry is disabled, because opening it is what lists
    // the drives again.
    EXPECT_TRUE(options->cmbDrive->isEnabled()); // opening it lists again
    ASSERT_TRUE(form->ImportMode());
    EXPECT_TRUE(Shown(form->NoDrivesNote()));
    EXPECT_TRUE(form->NoDrivesNote()->text().startsWith("No CD drives found\n"));
    EXPECT_FALSE(Shown(form->frCdimport()->btnRipSel));
    EXPECT_FALSE(Shown(form->frCdimport()->btnRipDisc));
    form->ShowRenameMode();
    // Rename mode hides the note, and import mode shows it again while no drive is present.
    EXPECT_FALSE(Shown(form->NoDrivesNote())); // rename/tag needs no drive
    form->ShowImportMode();
    EXPECT_TRUE(Shown(form->NoDrivesNote()));

    drives->Attached = {{"/dev/sr1", "USB", "Slim"}};
    auto* timer = form->findChild<QTimer*>("CdDriveTimer");
    ASSERT_TRUE(timer);
    // A 10 ms interval lets the timer find the new drive within QTRY_VERIFY's default wait.
    timer->setInterval(10);
    form->StartCdDriveTimer();
    QTRY_VERIFY(options->HasDrives());
    // An entry reads "device: vendor - model".
    EXPECT_EQ(options->cmbDrive->itemText(0), "/dev/sr1: USB - Slim");
    EXPECT_EQ(options->cmbDrive->count(), 1);
    EXPECT_TRUE(FirstEntryEnabled());
    EXPECT_FALSE(Shown(form->NoDrivesNote()));

    // With a drive the ticks leave the listing alone.
    drives->FoundOn = nullptr;
    QTest::qWait(100);
    EXPECT_EQ(drives->FoundOn, nullptr);
}

TEST_F(MainFormWithoutDrives, OpeningTheDriveBoxListsAgainAndKeepsTheChosenDrive) {
    drives->Attached = {{"/dev/sr0", "ACME", "CDR-1"}};
    OpenDriveBox(1);
    options->SelectDrive(0);
    // The new drive pushes sr0 to index 1. The chosen drive is kept by its entry, so the number
    // becomes 1.
    drives->Attached.prepend({"/dev/sr1", "USB", "Slim"}); // the new drive comes first
    OpenDriveBox(2);
    EXPECT_EQ(options->cmbDrive->currentText(), "/dev/sr0: ACME - CDR-1");
    EXPECT_EQ(options->DriveNumber(), 1);

    drives->Attached.clear(); // both unplugged
    OpenDriveBox(0);
    EXPECT_EQ(options->cmbDrive->currentText(), "No CD drives found");
    EXPECT_TRUE(Shown(form->NoDrivesNote()));
    // With no drives, the last number stays in place for when the drives are plugged in again.
    EXPECT_EQ(options->DriveNumber(), 1); // kept for when the drives come back
}

TEST_F(MainFormWithoutDrives, DriveNumberReadWithoutDrivesIsKeptAndChosenWhenTheyAppear) {
    form->LoadSettings(dir.Write("s.xml", "<Trackmothsettings><CDripper><DriveNumber>1</DriveNumber>"
                                          "</CDripper></Trackmothsettings>"));
    // The loaded number is kept and saved though no drive is present, and it selects index 1 once
    // two drives appear.
    EXPECT_EQ(options->DriveNumber(), 1);
    form->SaveSettings(dir.File("saved.xml"), TSettingsSections::All());
    EXPECT_TRUE(dir.Read("saved.xml").contains("<DriveNumber>1</DriveNumber>"));

    drives->Attached = {{"/dev/sr0", "ACME", "CDR-1"}, {"/dev/sr1", "USB", "Slim"}};
    OpenDriveBox(2);
    EXPECT_EQ(options->cmbDrive->currentIndex(), 1);
}
