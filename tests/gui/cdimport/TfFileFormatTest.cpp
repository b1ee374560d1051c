// The output format dialog: what it shows for a format and what each choice changes.
#include "gui/cdimport/TfFileFormat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// A bit rate of 0 is shown and stored as 320. The labels name the sample-rate converter and the
// encoder that are in use.
TEST(TfFileFormat, ShowsTheFormatAndNamesTheConverterInUse) {
    TfFileFormat dialog;
    dialog.SetFormat({sfmp3, 0, 16, 44100});
    EXPECT_EQ(dialog.windowTitle(), "Select file format;");
    EXPECT_EQ(dialog.Format().BitRate, 320); // 0 is shown as 320
    EXPECT_EQ(dialog.comboBitrate->currentText(), "320");
    EXPECT_EQ(dialog.SrCombo->currentText(), "44100");
    EXPECT_TRUE(dialog.radioMp3->isChecked());
    EXPECT_TRUE(dialog.Mp3Panel->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.WavPanel->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.lblConverter->text(), "libsoxr (very high quality)");
    EXPECT_EQ(dialog.lblEncoder->text(), "lame-encoder");
}

TEST(TfFileFormat, ChoicesSetTheFormatAndTypingChangesNothing) {
    TfFileFormat dialog;
    dialog.SetFormat({sfmp3, 192, 16, 44100});
    dialog.RadioWav->click();
    EXPECT_EQ(dialog.Format().AudioFormat, sfwav);
    EXPECT_TRUE(dialog.WavPanel->isVisibleTo(&dialog));
    struct TCase {
        int Index;
        int Rate;
    };
    // Index to rate, as the combo holds them: 0 → 22050, 3 → 48000, 5 → 192000.
    for (const TCase c : {TCase{0, 22050}, TCase{3, 48000}, TCase{5, 192000}}) {
        // Emitting activated stands for picking an item with the mouse, without opening the popup.
        emit dialog.SrCombo->activated(c.Index);
        EXPECT_EQ(dialog.Format().SampleRate, c.Rate);
    }
    emit dialog.bitCombo->activated(2);
    EXPECT_EQ(dialog.Format().BitDepth, 24);
    emit dialog.comboBitrate->activated(0);
    EXPECT_EQ(dialog.Format().BitRate, 128);
    // Typing "7" into the editable line leaves BitDepth at 24; only a choice from the list changes
    // the format.
    QTest::keyClicks(dialog.bitCombo->lineEdit(), "7");
    EXPECT_EQ(dialog.Format().BitDepth, 24);
}

TEST(TfFileFormat, OkAndReturnAcceptTheChoiceCancelAndEscapeDropIt) {
    const struct {
        const char* Name;
        std::function<void(TfFileFormat&)> Close;
        QDialog::DialogCode Result;
    } cases[] = {
        {"OK", [](TfFileFormat& d) { d.findChild<QAbstractButton*>("btnOK")->click(); }, QDialog::Accepted},
        {"Return", [](TfFileFormat& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"Cancel", [](TfFileFormat& d) { d.findChild<QAbstractButton*>("btnCancel")->click(); }, QDialog::Rejected},
        {"Escape", [](TfFileFormat& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        TfFileFormat dialog;
        dialog.SetFormat({sfwav, 256, 16, 44100});
        // The MP3 choice is made before exec. The last check shows that Format() returns this
        // choice whichever way the dialog is closed.
        dialog.radioMp3->click();
        // Closed from inside its own event loop, as a user would close it.
        QTimer::singleShot(0, &dialog, [&] { c.Close(dialog); });
        // done(-1) makes exec return -1, which matches neither expected result, so a dialog that
        // stays open fails the case instead of blocking the run.
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); }); // never hang the test
        EXPECT_EQ(dialog.exec(), c.Result) << c.Name;
        EXPECT_EQ(dialog.Format().AudioFormat, sfmp3) << c.Name;
    }
}
