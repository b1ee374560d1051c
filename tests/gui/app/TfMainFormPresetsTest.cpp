// Settings presets in the main window: what they hold, the update button and the new-preset
// dialog.
#include "gui/app/MainFormFixture.h"
#include "gui/app/TfNewPreset.h"
#include "gui/app/TfrOptions.h"
#include "gui/naming/TfrRename.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

// RunPresetDialog is replaced by a lambda that fills the dialog and returns true as an accepted
// dialog would. Activating index 0, the "<Add new>" entry, then saves a new preset with only the
// renamer section ticked.
TEST_F(MainFormFixture, PresetsHoldOnlyTheirTickedSections) {
    auto form = NewForm();
    TfMainForm* f = form.get();
    f->RunPresetDialog = [](TfNewPreset& dialog) {
        dialog.Nameedit->setText("Renamer only");
        dialog.chkLayout->setChecked(false);
        dialog.chkRipper->setChecked(false);
        dialog.ChkOptions->setChecked(false);
        return true;
    };
    // The box is ticked before saving so that reloading the preset later can be seen to restore
    // it.
    f->frRename()->chkSFXbwav->setChecked(true);
    emit f->PresetBox()->activated(0);
    EXPECT_EQ(f->PresetBox()->currentText(), "Renamer only");
    EXPECT_TRUE(Shown(f->UpdatePresetButton(), f));
    // The file must hold the renamer section and none of the others, not even the window geometry
    // ("MainWindow") or the shortcuts.
    const QByteArray preset = dir.Read("presets/Settings/Renamer only.xml");
    EXPECT_TRUE(preset.contains("<Renamer>"));
    for (const char* absent : {"Layout", "CDripper", "Shortcuts", "CDDBversion", "MainWindow"})
        EXPECT_FALSE(preset.contains(absent)) << absent;

    // Loading the preset changes what it holds and nothing else.
    f->frRename()->chkSFXbwav->setChecked(false);
    // shortSpin is changed only after saving, so reloading the renamer-only preset must bring
    // ShortCount back to 25, its value at save time.
    f->frOptions()->shortSpin->setValue(99);
    // Rename mode is entered first so that the last check shows that loading a preset leaves the
    // mode as it was.
    f->ShowRenameMode();
    // The saved preset is item 1, right after "<Add new>"; the box is moved to it and the signal
    // is emitted with the same index, as a user's choice would do.
    f->PresetBox()->setCurrentIndex(1);
    emit f->PresetBox()->activated(1);
    EXPECT_TRUE(f->frRename()->chkSFXbwav->isChecked());
    EXPECT_EQ(f->ShortCount(), 25); // ShortCount is stored with the renamer's naming options
    EXPECT_FALSE(f->ImportMode());

    // With every section unticked the file is still written, holding only the empty root element.
    f->RunPresetDialog = [](TfNewPreset& dialog) {
        dialog.Nameedit->setText("Empty");
        for (QCheckBox* box : {dialog.chkLayout, dialog.chkRipper, dialog.chkRenamer, dialog.ChkOptions})
            box->setChecked(false);
        return true;
    };
    emit f->PresetBox()->activated(0);
    EXPECT_TRUE(dir.Read("presets/Settings/Empty.xml").contains("<Trackmothsettings />"));
}

// The long preset name makes the combo box wide. The update button, shown once a saved preset is
// chosen, must still end inside the top bar and get at least its minimum size hint, while the
// window keeps its first width of 828.
TEST_F(MainFormFixture, TheUpdateButtonFitsWithoutWideningTheWindow) {
    dir.Write("presets/Settings/A preset with a long name.xml", "<Trackmothsettings/>");
    auto form = NewForm();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->PresetBox()->setCurrentIndex(1);
    emit form->PresetBox()->activated(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->UpdatePresetButton()->isVisible());
    EXPECT_EQ(form->width(), 828);
    const QRect update = form->UpdatePresetButton()->geometry();
    EXPECT_LE(update.right(), form->TopBar()->contentsRect().right());
    EXPECT_GE(update.width(), form->UpdatePresetButton()->minimumSizeHint().width());
    form->close();
    // Closing writes LastSettings.xml, and the width stored there is still 828.
    EXPECT_TRUE(dir.Read("LastSettings.xml").contains("<Width>828</Width>"));
}

// Update opens the same dialog as a new preset, but with the name field disabled and holding the
// shown preset's name. The file is rewritten with the changed cdOutputRoot, and the box still has
// two entries.
TEST_F(MainFormFixture, UpdateRewritesTheShownPreset) {
    dir.Write("presets/Settings/Studio.xml", "<Trackmothsettings/>");
    auto form = NewForm();
    TfMainForm* f = form.get();
    ASSERT_EQ(f->PresetBox()->itemText(1), "Studio");
    f->PresetBox()->setCurrentIndex(1);
    emit f->PresetBox()->activated(1);
    bool nameLocked = false;
    f->RunPresetDialog = [&](TfNewPreset& dialog) {
        nameLocked = !dialog.Nameedit->isEnabled() && dialog.Nameedit->text() == "Studio";
        return true;
    };
    f->cdOutputRoot = "/studio/out";
    QTest::mouseClick(f->UpdatePresetButton(), Qt::LeftButton);
    EXPECT_TRUE(nameLocked);
    EXPECT_TRUE(dir.Read("presets/Settings/Studio.xml").contains("/studio/out"));
    EXPECT_EQ(f->PresetBox()->count(), 2);
    EXPECT_EQ(f->PresetBox()->currentText(), "Studio");
}

// A plain file where the settings folder was makes the write fail. Accepting the dialog with its
// default name gives one recorded message naming "New preset.xml", and the box keeps only "<Add
// new>".
TEST_F(MainFormFixture, PresetThatCannotBeWrittenIsReportedAndNotListed) {
    auto form = NewForm();
    TfMainForm* f = form.get();
    QDir(dir.File("presets/Settings")).removeRecursively();
    dir.Write("presets/Settings", "a file where the folder was");
    f->RunPresetDialog = [](TfNewPreset&) { return true; };
    emit f->PresetBox()->activated(0); // the failure is shown where the choice is handled
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].contains("New preset.xml"));
    EXPECT_EQ(f->PresetBox()->count(), 1);
}

// The dialog starts named "New preset" with every section ticked. A name containing "/" disables
// Save, and Return in the name field accepts the dialog once the name is valid again.
TEST_F(MainFormFixture, NewPresetDialog) {
    TfNewPreset dialog;
    EXPECT_EQ(dialog.windowTitle(), "New preset");
    EXPECT_EQ(dialog.Nameedit->text(), "New preset");
    for (QCheckBox* box : {dialog.chkLayout, dialog.chkRipper, dialog.chkRenamer, dialog.ChkOptions})
        EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(dialog.btnOK->text(), "Save");
    dialog.Nameedit->setText("a/b");
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    dialog.Nameedit->setText("Loud");
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    dialog.show();
    QTest::keyClick(dialog.Nameedit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
