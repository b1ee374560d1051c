#pragma once

// The main window as the window tests start it: two drives, a counting form, a test folder.
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/cdimport/ICdDriveList.h"
#include "gui/app/TfMainForm.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class TTwoDrives : public ICdDriveList {
public:
    QStringList ListDrives() override { return {"0: /dev/sr0 HL-DT-ST DVDRAM", "1: /dev/sr1 ASUS DRW"}; }
};

// Counts what the later features are asked to do.
class TCountingForm : public TfMainForm {
public:
    using TfMainForm::TfMainForm;
    int DiscReads = 0;
    int FolderListings = 0;

protected:
    void LoadDisc() override { ++DiscReads; }
    void ListCurrentFolder() override { ++FolderListings; }
};

struct MainFormFixture : ::testing::Test {
    TTestDir dir;
    TRecordingMessages messages;
    TTwoDrives drives;

    std::unique_ptr<TCountingForm> NewForm() {
        auto form = std::make_unique<TCountingForm>(dir.Path(), &drives, messages);
        form->StartUp();
        return form;
    }

    // Writes a settings file holding `body` inside the root element and loads it.
    void Load(TfMainForm& form, const QByteArray& body) {
        form.LoadSettings(dir.Write("s.xml", "<Trackmothsettings>" + body + "</Trackmothsettings>"));
    }
};

inline bool Shown(QWidget* widget, QWidget* window) { return widget->isVisibleTo(window); }
