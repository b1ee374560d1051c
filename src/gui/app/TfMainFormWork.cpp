// The main window's work state: what works on the sound list, which requests must wait for it,
// and the folder listing that runs on a worker.
#include "core/app/ConnectShowingErrors.h"
#include "core/app/DiskPath.h"
#include "core/app/IUserMessages.h"
#include "core/cdimport/TCdImportController.h"
#include "core/naming/LoadFolder.h"
#include "core/naming/TFolderLoader.h"
#include "gui/app/TBatchRunner.h"
#include "gui/app/TfMainForm.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfrRename.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>


// Sends the loader's progress to the count label and its finished result to FolderLoaded. That
// call runs under RunShowingErrors, so an error it raises reaches messages_. The timer retries
// postponed open and list requests every 250 ms.
void TfMainForm::CreateFolderListing() {
    folderLoader_ = new TFolderLoader(this);
    connect(folderLoader_, &TFolderLoader::Progress, this, &TfMainForm::ShowFolderProgress);
    connect(folderLoader_, &TFolderLoader::Loaded, this,
            [this](const std::shared_ptr<TSoundList>& loaded, const QString& error) {
                RunShowingErrors(messages_, [&] { FolderLoaded(loaded, error); });
            });
    pendingTimer_ = new QTimer(this);
    pendingTimer_->setObjectName("PendingRequestTimer");
    pendingTimer_->setInterval(250);
    ConnectShowingErrors(messages_, pendingTimer_, &QTimer::timeout, this, &TfMainForm::PendingTimerTimer);
}

// Checks in a fixed order: an import, finishing or not, outranks a running batch, which outranks
// an open modal question, which outranks a folder listing. A listing that runs during an import
// therefore reports Importing.
EWorkState TfMainForm::WorkState() const {
    if (importController_ && importController_->Running())
        return importController_->Finishing() ? EWorkState::FinishingConversion
                                              : EWorkState::Importing;
    if (batchRunner_ && batchRunner_->Batch().Running())
        return EWorkState::BatchRunning;
    if (TModalScope::AnyOpen())
        return EWorkState::QuestionOpen;
    if (ListingFolder())
        return EWorkState::ListingFolder;
    return EWorkState::Idle;
}

bool TfMainForm::ListingFolder() const { return folderLoader_ && folderLoader_->Running(); }

// A folder listing that is still running does not block a new list, since ListCurrentFolder
// restarts the loader and FolderLoaded replaces the records. Any other work postpones the request.
bool TfMainForm::MayReplaceList() const {
    const EWorkState state = WorkState();
    return state == EWorkState::Idle || state == EWorkState::ListingFolder;
}

void TfMainForm::OpenPaths(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // Only the latest postponed paths are kept; earlier ones are overwritten.
    if (!MayReplaceList()) {
        pendingOpen_ = paths;
        pendingTimer_->start();
        return;
    }
    // Opens the first path that exists, taking a folder as itself and a file as its folder. For
    // example, {"/gone", "/music/a.wav"} opens "/music". If no path exists, nothing happens.
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        ShowRenameMode();
        ApplyLastFolder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
        return;
    }
}

// Keeps ticking while work goes on. Once the window is free, the timer stops and runs at most one
// postponed request, and an open replaces a pending relisting.
void TfMainForm::PendingTimerTimer() {
    if (!MayReplaceList())
        return;
    pendingTimer_->stop();
    if (!pendingOpen_.isEmpty()) {
        folderPending_ = false; // the opened folder is the newer request
        // The exchange leaves pendingOpen_ empty, so the same paths are not opened again on a
        // later tick.
        OpenPaths(std::exchange(pendingOpen_, {}));
    } else if (std::exchange(folderPending_, false)) {
        ListCurrentFolder();
    }
}

// The records are handed to releases_ as a job, so dropping them runs there rather than inline.
// The list is refreshed first so that its rows hold no references.
void TfMainForm::ReleaseRecords() {
    if (sounds_.Count() == 0)
        return;
    std::vector<TSoundRef> previous = sounds_.TakeRecords();
    soundList_->RefreshList(); // the rows let go of their shares too
    releases_.Run([old = std::move(previous)]() mutable { old.clear(); });
}

void TfMainForm::ListCurrentFolder() {
    if (importMode_)
        return;
    // Postponed like OpenPaths. Otherwise the old records are dropped before loading starts, so
    // the list stays empty until Loaded arrives.
    if (!MayReplaceList()) {
        folderPending_ = true;
        pendingTimer_->start();
        return;
    }
    ReleaseRecords();
    UpdateStats();
    const QByteArray folder = CurrentFolderOnDisk();
    // For a folder that is not on disk, any running load is abandoned and the list stays empty.
    if (!IsFolderOnDisk(folder)) {
        folderLoader_->Abandon();
        return;
    }
    // Keeps the panel values used for this load, so FolderLoaded can tell whether the panel was
    // edited in the meantime.
    listedPanel_ = frRename_->PanelValues();
    folderLoader_->Start(folder, RenameNaming, listedPanel_);
}

// currentFolderOnDisk_ is set only when the folder bytes were not valid UTF-8; otherwise the disk
// path is built from the display form.
QByteArray TfMainForm::CurrentFolderOnDisk() const {
    return currentFolderOnDisk_.isEmpty() ? DiskPath(currentFolder_) : currentFolderOnDisk_;
}

void TfMainForm::SetCurrentFolder(const QByteArray& folder) {
    currentFolder_ = DisplayFormOf(folder);
    // Raw bytes are kept only when they are not valid UTF-8, so CurrentFolderOnDisk then returns
    // exactly the bytes given.
    currentFolderOnDisk_ = IsValidUtf8(folder) ? QByteArray() : folder;
}

void TfMainForm::FolderLoaded(const std::shared_ptr<TSoundList>& loaded, const QString& error) {
    if (importMode_)
        return;
    // The loaded records replace the current ones even when an error comes with them, and the
    // error is shown only after the list is refreshed.
    ReleaseRecords();
    for (TSoundRef& sound : loaded->TakeRecords())
        sounds_.Add(std::move(sound));
    // The records carry the panel as it was when the load started; an edit made since reached
    // only the list of then. What the panel shows is what the next batch writes.
    if (frRename_->PanelValues() != listedPanel_)
        batchRunner_->Batch().ApplyPanelFields();
    soundList_->RefreshList();
    UpdateStats();
    if (!error.isEmpty())
        messages_.ShowMessage(error);
}

void TfMainForm::ShowFolderProgress(int listed) {
    lblCount_->setText(QString("Folder contains %1 sounds").arg(listed));
}
