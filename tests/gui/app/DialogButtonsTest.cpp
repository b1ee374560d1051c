// Every dialog of the program, run in its own event loop as a user meets it: its accepting
// button and Return accept it, its Cancel button and Escape reject it.
#include "core/services/IConnectionCheck.h"
#include "core/services/IHttpClient.h"
#include "gui/app/TfAbout.h"
#include "gui/app/TfNewPreset.h"
#include "gui/app/TfShortcutManager.h"
#include "gui/cdimport/TfFileFormat.h"
#include "gui/controls/TDarkButton.h"
#include "gui/controls/TNewDarkButton.h"
#include "gui/naming/TFolderBrowse.h"
#include "gui/naming/TfBatchDone.h"
#include "gui/naming/TfEditDescription.h"
#include "gui/naming/TfFilename.h"
#include "gui/naming/TfSFXdescriptions.h"
#include "gui/services/TFreeDB.h"
#include "gui/services/TfSFXdb.h"
#include "gui/tags/TfTag.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// One dialog as a test meets it. Dialog owns it, and the button and target pointers are taken from
// it, so they are used only while Dialog lives. When AcceptBy is set, it takes the place of a
// click on Accept.
struct TDialogUnderTest {
    std::unique_ptr<QDialog> Dialog;
    QAbstractButton* Accept = nullptr;
    QAbstractButton* Cancel = nullptr; // none: the dialog has OK alone
    QWidget* ReturnTarget = nullptr;   // where Return is typed; none: Return writes a new line there
    std::function<void()> AcceptBy;    // how a dialog without an accepting button is accepted
};

// The lookups behind the freedb picker and the SFX database tree: connected, and every request
// fails, which leaves a chosen CD chosen.
struct TOfflineServices : IHttpClient, IConnectionCheck {
    // Every request returns the error "offline" with status 0, whatever it asks, while the
    // connection check always answers that the connection is there.
    THttpReply Send(const THttpRequest&) override { return {TResult::Error("offline"), 0, {}}; }
    bool IsInternetConnected(const QString&) override { return true; }
};

// Runs the dialog's own event loop and closes it the way `close` does; -1 when it stayed open.
int RunAndClose(QDialog& dialog, const std::function<void()>& close) {
    // The close is posted with no delay, so it runs inside exec()'s loop. The 3000 ms timer ends
    // that loop with -1 if the close did nothing, so a dialog that ignores it fails the check
    // instead of hanging the test. Both timers are tied to the dialog, so neither fires after the
    // dialog is destroyed.
    QTimer::singleShot(0, &dialog, close);
    QTimer::singleShot(3000, &dialog, [&dialog] { dialog.done(-1); });
    return dialog.exec();
}
} // namespace

// dir, messages, services and databaseVersion outlive every dialog, because the factories capture
// them by reference.
TEST(DialogButtons, EveryDialogClosesTheWayItsButtonsAndKeysSay) {
    TTestDir dir;
    TRecordingMessages messages;
    TOfflineServices services;
    int databaseVersion = 0;
    const std::vector<std::pair<const char*, std::function<TDialogUnderTest()>>> dialogs = {
        {"File format", [] {
             auto d = std::make_unique<TfFileFormat>();
             auto* accept = d->findChild<QAbstractButton*>("btnOK");
             auto* cancel = d->findChild<QAbstractButton*>("btnCancel");
             QWidget* self = d.get();
             return TDialogUnderTest{std::move(d), accept, cancel, self};
         }},
        {"Filenames", [] {
             auto d = std::make_unique<TfFilename>();
             auto* accept = d->btnOK;
             auto* cancel = d->btnCancel;
             QWidget* self = d.get();
             return TDialogUnderTest{std::move(d), accept, cancel, self};
         }},
        {"New preset", [] {
             auto d = std::make_unique<TfNewPreset>();
             d->Nameedit->setText("Field recordings");
             auto* accept = d->btnOK;
             auto* cancel = d->btnCancel;
             // Return is typed into the filled name field rather than into the dialog itself.
             QWidget* field = d->Nameedit;
             return TDialogUnderTest{std::move(d), accept, cancel, field};
         }},
        {"Single description", [] {
             auto d = std::make_unique<TfEditDescription>();
             auto* accept = d->btnOk;
             auto* cancel = d->btnCancel;
             QWidget* field = d->editDescription;
             return TDialogUnderTest{std::move(d), accept, cancel, field};
         }},
        {"Description editor", [] {
             auto d = std::make_unique<TfSFXdescriptions>();
             auto* accept = d->btnOk;
             auto* cancel = d->btnCancel;
             return TDialogUnderTest{std::move(d), accept, cancel, nullptr};
         }},
        {"Tag editor", [&dir, &messages] {
             auto d = std::make_unique<TfTag>(dir.Path(), messages);
             auto* accept = d->btnApply;
             auto* cancel = d->btnCancel;
             return TDialogUnderTest{std::move(d), accept, cancel, nullptr};
         }},
        {"Folder browser", [&dir, &messages] {
             auto d = std::make_unique<TFolderBrowse>(messages);
             d->SetStartFolder(dir.Path());
             auto* accept = d->btnSelect;
             auto* cancel = d->btnCancel;
             return TDialogUnderTest{std::move(d), accept, cancel, nullptr};
         }},
        {"Shortcut editor", [] {
             auto d = std::make_unique<TfShortcutManager>();
             auto* accept = d->btnOK;
             return TDialogUnderTest{std::move(d), accept, nullptr, nullptr};
         }},
        {"About", [] {
             auto d = std::make_unique<TfAbout>();
             auto* accept = d->btnOK;
             return TDialogUnderTest{std::move(d), accept, nullptr, nullptr};
         }},
        {"freedb picker", [&services, &messages] {
             auto d = std::make_unique<TFreeDB>(services, services, "127.0.0.1:9", messages);
             // One row is added and made current, so accepting has a chosen entry to take.
             d->lv->addTopLevelItem(new QTreeWidgetItem({"Some Artist / Some Album", "rock", "7a0b3c0d"}));
             d->lv->setCurrentItem(d->lv->topLevelItem(0));
             // The picker names no Cancel button; Escape is still tried on it.
             auto* accept = d->NewDarkButton1;
             QWidget* list = d->lv;
             return TDialogUnderTest{std::move(d), accept, nullptr, list};
         }},
        {"SFX CD database", [&] {
             auto d = std::make_unique<TfSFXdb>(services, services, [] { return QString("127.0.0.1:9"); },
                                                dir.Path(), databaseVersion);
             // One producer holding one series holding one CD, which the next line reaches by
             // child index.
             d->BuildTree({{"Blastwave", -1, {{"Doors", -1, {{"Wood", 13, {}}}}}}});
             QTreeWidgetItem* cd = d->tree->topLevelItem(0)->child(0)->child(0);
             d->tree->setCurrentItem(cd); // opens its producer and series
             QTreeWidget* tree = d->tree;
             TDialogUnderTest under{std::move(d), nullptr, nullptr, tree};
             // A click on a CD takes it and closes the tree.
             under.AcceptBy = [tree, cd] {
                 // The click goes to the centre of the CD's row in viewport coordinates. The row
                 // has a visible rectangle because its producer and series were opened above.
                 QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(cd).center());
             };
             return under;
         }},
        {"Batch report", [] {
             auto d = std::make_unique<TfBatchDone>();
             auto* accept = d->btnOK;
             return TDialogUnderTest{std::move(d), accept, nullptr, nullptr};
         }},
    };
    // Each way of closing gets its own dialog from a new make() call. Accept and Escape are tried
    // on every dialog; Cancel and Return are tried only where a button or target is named.
    for (const auto& [name, make] : dialogs) {
        {
            TDialogUnderTest d = make();
            // A dialog with neither an Accept button nor AcceptBy stops the test here, since there
            // would be no way to accept it.
            ASSERT_TRUE(d.Accept || d.AcceptBy) << name;
            // The lambda captures d by reference, and d lives until the end of this block, after
            // exec() has returned.
            const std::function<void()> accept = d.AcceptBy ? d.AcceptBy : [&] { d.Accept->click(); };
            EXPECT_EQ(RunAndClose(*d.Dialog, accept), QDialog::Accepted) << name << ": OK";
        }
        // The if-initializer builds a dialog even when it has no Cancel button; in that case the
        // dialog is destroyed at once.
        if (TDialogUnderTest d = make(); d.Cancel)
            EXPECT_EQ(RunAndClose(*d.Dialog, [&] { d.Cancel->click(); }), QDialog::Rejected) << name << ": Cancel";
        {
            TDialogUnderTest d = make();
            // Escape is sent to the dialog itself and must reject every dialog, with or without a
            // Cancel button.
            EXPECT_EQ(RunAndClose(*d.Dialog, [&] { QTest::keyClick(d.Dialog.get(), Qt::Key_Escape); }),
                      QDialog::Rejected)
                << name << ": Escape";
        }
        if (TDialogUnderTest d = make(); d.ReturnTarget)
            EXPECT_EQ(RunAndClose(*d.Dialog, [&] { QTest::keyClick(d.ReturnTarget, Qt::Key_Return); }),
                      QDialog::Accepted)
                << name << ": Return";
    }
}
