// What the window lists of a folder: names that are no UTF-8, folders named so in the tree,
// and the panel's values on the records of every listing.
#include "gui/app/TfMainForm.h"

#include "common/DiskNames.h"
#include "common/PickFolderInWindow.h"
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/app/tsound.h"
#include "gui/app/TBatchRunner.h"
#include "gui/naming/TFolderBrowseModel.h"
#include "gui/naming/TfBatchDone.h"
#include "gui/naming/TfrRename.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Each test gets a fresh window in rename mode, with settings in `program` and sounds in `dir`.
struct FolderListingInWindow : ::testing::Test {
    TRecordingMessages messages;
    TTestDir program;
    TTestDir dir;
    // The form is declared after `messages` and both folders, so it is destroyed before them.
    std::unique_ptr<TfMainForm> form;
    TfrRename* panel = nullptr;

    FolderListingInWindow() {
        form = std::make_unique<TfMainForm>(program.Path(), nullptr, messages);
        form->StartUp();
        form->ShowRenameMode();
        // An empty report hook means a finished batch reports nowhere, so a rename batch can run
        // inside a test.
        form->BatchRunner()->RunReport = [](TfBatchDone&) {};
        panel = form->frRename();
    }
};

TEST_F(FolderListingInWindow, AFolderNamedInLatin1IsInTheTreeAndItsNamesAreListedAndCounted) {
    // The folder name holds a byte that is not valid UTF-8. An empty result means the folder could
    // not be made, and the assert stops the test.
    const QByteArray folder = MakeOnDisk(dir, "Alt\xe9", true);
    ASSERT_FALSE(folder.isEmpty());
    // The POSIX open takes raw bytes, so the first file name keeps its non-UTF-8 byte instead of
    // passing through QString.
    for (const QByteArray& name : {QByteArray("Caf\xe9 old.wav"), QByteArray("Rain.wav")})
        ASSERT_EQ(::close(::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT, 0600)), 0);

    QTreeView* tree = form->FolderTree();
    auto* model = static_cast<TFolderBrowseModel*>(tree->model());
    const QModelIndex parent = model->index(dir.Path());
    ASSERT_TRUE(parent.isValid());
    // The model lists children only when asked. The single row is the new folder, the only entry
    // in `dir`.
    model->fetchMore(parent); // as the tree does when the folder is opened
    ASSERT_EQ(model->rowCount(parent), 1);
    const QModelIndex shown = model->index(0, 0, parent);
    // The tree shows the name decoded as text, while DiskPath returns the exact bytes needed to
    // open the folder.
    EXPECT_EQ(shown.data().toString(), QString::fromUtf8("Alt\xc3\xa9"));
    EXPECT_EQ(model->DiskPath(shown), folder);

    tree->setCurrentIndex(shown); // as a click on it does
    ASSERT_TRUE(WaitForFolderListed(*form));
    EXPECT_EQ(form->CurrentFolder(), dir.Path() + QString::fromUtf8("/Alt\xc3\xa9"));
    EXPECT_EQ(form->CurrentFolderOnDisk(), folder);
    // Of the two files, only "Café old.wav" has a non-UTF-8 name, so the line counts 2 sounds and
    // 1 such name.
    EXPECT_EQ(form->CountLine()->text(), "Folder contains 2 sounds (1 name is not UTF-8)");
    ASSERT_EQ(form->Sounds().Count(), 2);
    const tsound& cafe = *form->Sounds().Items(0);
    EXPECT_EQ(cafe.Comment, QString::fromUtf8("Caf\xc3\xa9 old.wav"));
    EXPECT_EQ(cafe.path, form->CurrentFolder() + QString::fromUtf8("/Caf\xc3\xa9 old.wav"));
    // The record keeps both forms: text in Comment and path, and the raw bytes in pathOnDisk.
    EXPECT_EQ(cafe.pathOnDisk, folder + "/Caf\xe9 old.wav");
    // Even a plain ASCII file name is joined to the folder's raw bytes, not to its decoded text.
    EXPECT_EQ(form->Sounds().Items(1)->pathOnDisk, folder + "/Rain.wav"); // the folder's bytes
}

// Each of the three ways of listing the folder again must stamp every record with the panel's
// current series, CD and publisher.
TEST_F(FolderListingInWindow, TheRecordsOfEveryListingCarryWhatThePanelShows) {
    dir.Write("Dog bark.wav", "");
    dir.Write("Rain.wav", "");
    form->RenameNaming.Mask = "%Ser; - %FDes;";
    PickFolderInWindow(*form, program, dir.Path());
    panel->editSeries->setText("Nature");
    panel->editCD->setText("Birds 2");
    panel->editPublisher->setText("Acme");

    // Each entry pairs a trace label, shown on failure, with an action that makes the window list
    // the folder again.
    struct TWay {
        const char* what;
        std::function<void()> relist;
    };
    const TWay ways[] = {
        {"the folder picked again", [&] { PickFolderInWindow(*form, program, dir.Path()); }},
        {"the panel edited while the folder is read",
         [&] {
             panel->editPublisher->setText("Old");
             // Loading settings that name `dir` as the last folder starts a listing on a worker.
             // Setting the publisher back at 148 before the records arrive must win over "Old".
             form->LoadSettings(program.Write("again.xml", "<r><Renamer><LastFolder>" +
                                                               dir.Path().toUtf8() +
                                                               "</LastFolder></Renamer></r>"));
             panel->editPublisher->setText("Acme"); // before the worker's records arrive
             ASSERT_TRUE(WaitForFolderListed(*form));
         }},
        {"a rename batch undone",
         [&] {
             form->Action("acMarkAll")->trigger();
             form->Action("acProcSel")->trigger();
             // After marking all records and processing the selection, the first record's Comment
             // is empty. The undo at 156 must then bring fresh records.
             ASSERT_EQ(form->Sounds().Items(0)->Comment, QString()); // renamed
             form->BatchRunner()->UndoAction()->trigger();
         }},
    };
    for (const TWay& way : ways) {
        SCOPED_TRACE(way.what);
        way.relist();
        ASSERT_EQ(form->Sounds().Count(), 2);
        for (const tsound* sound : form->Sounds()) {
            // A non-empty Comment shows the record comes from a new listing, not from the renamed
            // one.
            EXPECT_FALSE(sound->Comment.isEmpty()); // listed anew
            EXPECT_EQ(sound->ID3.Artist, "Nature");
            EXPECT_EQ(sound->ID3.Album, "Birds 2");
            EXPECT_EQ(sound->ID3.Publisher, "Acme");
            EXPECT_EQ(sound->filename, "Nature - " + sound->Comment);
        }
    }
    // All three listings pass without a single message.
    EXPECT_EQ(messages.Messages, QStringList());
}
} // namespace
