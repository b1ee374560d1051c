// The description editor and the single description dialog, alone and as the main window
// opens them.
#include "common/PickFolderInWindow.h"
#include "common/QtPrinters.h"
#include "common/TRecordingMessages.h"
#include "core/app/tsound.h"
#include "core/naming/TBatchFolder.h"
#include "gui/app/TDescriptionEditing.h"
#include "gui/app/TfMainForm.h"
#include "gui/controls/TDarkButton.h"
#include "gui/list/TCDripperList.h"
#include "gui/list/TSoundListContextMenu.h"
#include "gui/naming/TfEditDescription.h"
#include "gui/naming/TfSFXdescriptions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Clicks the centre of the button with the left mouse button.
void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Runs `inside` on the modal dialog of type Dialog as soon as it is shown.
template <typename Dialog>
void WhenShown(const std::function<void(Dialog&)>& inside) {
    // A zero-delay single shot runs at the next turn of the event loop, which is inside the modal
    // loop of the dialog opened right after WhenShown returns, so the dialog is then the active
    // modal widget.
    QTimer::singleShot(0, [inside] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A failed ASSERT here returns only from the lambda, not from the test.
        ASSERT_NE(dialog, nullptr);
        inside(*dialog);
    });
}

struct DescriptionEditing : ::testing::Test {
    TRecordingMessages messages;
    TTestDir program;
    TBatchFolder folder;
    std::unique_ptr<TfMainForm> form;

    DescriptionEditing() {
        // Files start with a track number, so the index removal below has something to strip.
        folder.WriteSounds({"01 DOG BARK.wav", "02 rain.wav", "03 cat.wav"});
        form = std::make_unique<TfMainForm>(program.Path(), nullptr, messages);
        form->StartUp();
        // With this mask, sound 2 with description "rain" is named "02 - rain.wav", as checked
        // further down.
        form->RenameNaming.Mask = "%Trc; - %FDes;";
        form->ShowRenameMode();
        form->show();
        PickFolderInWindow(*form, program, folder.Path());
    }
    // The description of each listed sound, in list order.
    QStringList Descriptions() const {
        QStringList texts;
        for (const tsound* sound : form->Sounds())
            texts << sound->Description;
        return texts;
    }
};
} // namespace

TEST(DescriptionEditor, ToolsWorkOnEveryLineAndOkCleansThem) {
    TfSFXdescriptions editor;
    editor.SetLines({"01 DOG BARK. LOUD", "12 - rain"});
    // Remove index strips the leading digits of every line but keeps the space after them: "01 DOG
    // BARK. LOUD" becomes " DOG BARK. LOUD".
    Click(editor.btnRemoveIndex);
    EXPECT_EQ(editor.Lines(), QStringList({" DOG BARK. LOUD", " - rain"}));
    // Remove capitals lowercases the words, yet a word after a full stop starts with a capital:
    // "LOUD" becomes "Loud".
    Click(editor.btnRemoveCapitals);
    EXPECT_EQ(editor.Lines(), QStringList({" dog bark. Loud", " - rain"}));
    editor.editAdd->setText("Birds");
    // Prepend joins the text to each line with one space, giving two spaces where a line already
    // began with one; the add field is emptied afterwards.
    Click(editor.btnPrepend);
    EXPECT_EQ(editor.Lines(), QStringList({"Birds  dog bark. Loud", "Birds  - rain"}));
    EXPECT_EQ(editor.editAdd->text(), "");
    editor.editReplace->setText("Birds");
    editor.editWith->setText("Owls");
    Click(editor.btnReplace);
    EXPECT_EQ(editor.Lines(), QStringList({"Owls  dog bark. Loud", "Owls  - rain"}));
    // Unlike Prepend, Replace leaves its search text in the field.
    EXPECT_EQ(editor.editReplace->text(), "Birds");
    Click(editor.btnTrimEnd);
    Click(editor.btnTrimStart);
    // Each trim removes one character per line: "Owls  dog bark. Loud" loses its last "d", then
    // its first "O".
    EXPECT_EQ(editor.Lines(), QStringList({"wls  dog bark. Lou", "wls  - rai"}));
    editor.names->undo();
    // Undo reverts only the last tool used, here the start trim.
    EXPECT_EQ(editor.Lines(), QStringList({"Owls  dog bark. Lou", "Owls  - rai"})) << "a tool is one undo step";

    WhenShown<TfSFXdescriptions>([](TfSFXdescriptions& shown) { Click(shown.btnOk); });
    QStringList lines{"A,  b", "Rain", "Rain"};
    // Edit runs the dialog modally on these lines and writes them back on OK, with ",  " becoming
    // " - "; the repeated "Rain" stays, since duplicates are numbered only by their own button.
    ASSERT_TRUE(editor.Edit(lines));
    EXPECT_EQ(lines, QStringList({"A - b", "Rain", "Rain"}));
    EXPECT_EQ(editor.editReplace->text(), "Birds") << "the tool fields stay for the next opening";
}

TEST(DescriptionEditor, FixDuplicatesAndTheLineIndicator) {
    TfSFXdescriptions editor;
    // The add field starts with this text in it, not empty.
    EXPECT_EQ(editor.editAdd->text(), "Add text");
    editor.SetLines({"Rain", "Rain", "Wind"});
    Click(editor.btnFixDuplicates);
    // Fix duplicates numbers each repeated line from 1 in order and leaves single lines as they
    // are.
    EXPECT_EQ(editor.Lines(), QStringList({"Rain 1", "Rain 2", "Wind"}));
    editor.names->setTextCursor(QTextCursor(editor.names->document()->findBlockByNumber(2)));
    // The indicator is one-based: block 2 counted from zero shows "Track 3".
    EXPECT_EQ(editor.lblTrack->text(), "Track 3");
}

TEST_F(DescriptionEditing, OkStoresTheLinesAndRenamesCancelOnlySyncsTitles) {
    WhenShown<TfSFXdescriptions>([](TfSFXdescriptions& editor) {
        EXPECT_EQ(editor.Lines(), QStringList({"01 DOG BARK", "02 rain", "03 cat"}));
        Click(editor.btnRemoveIndex);
        Click(editor.btnOk);
    });
    // OK in the description editor stores each line as a description, sets the ID3 title from it
    // and renames the file with the mask.
    form->Action("acSFXdescriptions")->trigger();
    EXPECT_EQ(Descriptions(), QStringList({"DOG BARK", "rain", "cat"}));
    EXPECT_EQ(form->Sounds().Items(1)->ID3.Title, "rain");
    EXPECT_EQ(form->Sounds().Items(1)->filename, "02 - rain.wav");

    form->Sounds().Items(0)->ID3.Title = "changed";
    WhenShown<TfSFXdescriptions>([](TfSFXdescriptions& editor) {
        Click(editor.btnRemoveCapitals);
        Click(editor.btnCancel);
    });
    // The track names action opens the same editor; after Cancel the descriptions stay, yet the
    // first title is set back from its description, replacing "changed".
    form->Action("acMuEditTrackNames")->trigger();
    EXPECT_EQ(Descriptions(), QStringList({"DOG BARK", "rain", "cat"}));
    EXPECT_EQ(form->Sounds().Items(0)->ID3.Title, "DOG BARK");
}

TEST_F(DescriptionEditing, SurplusLinesAreIgnoredAndMissingOnesKeepTheirDescription) {
    WhenShown<TfSFXdescriptions>([](TfSFXdescriptions& editor) {
        // One line for three sounds: only the first sound takes it, and the other two keep their
        // descriptions.
        editor.SetLines({"one"});
        Click(editor.btnOk);
    });
    form->Action("acSFXdescriptions")->trigger();
    EXPECT_EQ(Descriptions(), QStringList({"one", "02 rain", "03 cat"}));
    WhenShown<TfSFXdescriptions>([](TfSFXdescriptions& editor) {
        // Five lines for three sounds: the last two lines are dropped.
        editor.SetLines({"a", "b", "c", "d", "e"});
        Click(editor.btnOk);
    });
    form->Action("acSFXdescriptions")->trigger();
    EXPECT_EQ(Descriptions(), QStringList({"a", "b", "c"}));
}

TEST_F(DescriptionEditing, EditDescriptionTakesTheFirstSelectedRowAsTyped) {
    TSoundListContextMenu* menu = form->SoundListMenu();
    // With no row selected no dialog opens, so no WhenShown may be queued before this call.
    menu->EditDescription()->trigger(); // nothing selected: nothing opens
    form->SoundList()->AddToSelection(1);
    WhenShown<TfEditDescription>([](TfEditDescription& dialog) {
        // Selected row 1 is shown one-based as "Track 2".
        EXPECT_EQ(dialog.lblTrack->text(), "Track 2");
        EXPECT_EQ(dialog.editDescription->text(), "02 rain");
        dialog.editDescription->setText("  Heavy rain: roof ");
        // Return accepts the dialog, just as OK does.
        QTest::keyClick(dialog.editDescription, Qt::Key_Return);
    });
    menu->EditDescription()->trigger();
    // The description is stored exactly as typed, spaces and colon included, while the new file
    // name below is built from a cleaned form of it.
    EXPECT_EQ(form->Sounds().Items(1)->Description, "  Heavy rain: roof ");
    EXPECT_EQ(form->Sounds().Items(1)->filename, "02 Heavy rain - roof.wav") << "named anew";

    WhenShown<TfEditDescription>([](TfEditDescription& dialog) {
        dialog.editDescription->setText("dropped");
        // Cancel discards the typed text.
        Click(dialog.btnCancel);
    });
    menu->EditDescription()->trigger();
    EXPECT_EQ(form->Sounds().Items(1)->Description, "  Heavy rain: roof ");
}
