/*
 * Builds and runs the frameless main window, which switches between an import mode for discs, a
 * rename mode for a folder of sound files and an options view, all over one sound list. FormCreate
 * sets up actions, widgets, services, tools and two one-second timers in an order where later
 * parts use earlier ones; StartUp then loads settings and histories and sets started_, before
 * which no disc is read. importMode_, busy_ and pressedModeButton_ decide what the mode actions
 * do; list changes are batched through listChangeTimer_, and closeEvent stops work before it saves
 * settings and histories.
 */
#include "gui/app/TfMainForm.h"

#include "core/app/ConnectShowingErrors.h"
#include "core/app/DiskPath.h"
#include "core/app/ExistingFolder.h"
#include "core/app/GeneralErrorDisplay.h"
#include "core/app/TActionTable.h"
#include "core/app/TSettingsDocument.h"
#include "core/app/tsound.h"
#include "core/cdimport/ICdDriveList.h"
#include "core/cdimport/TCDcontrolRipper.h"
#include "core/cdimport/TCdImportController.h"
#include "core/cdimport/TJobHandler.h"
#include "core/naming/LoadFolder.h"
#include "core/naming/NameBuilders.h"
#include "core/naming/OutputPaths.h"
#include "core/naming/TFolderLoader.h"
#include "gui/app/TFolderTreeFollower.h"
#include "gui/app/TImportWindowSide.h"
#include "gui/app/TMainWindowBuilder.h"
#include "gui/app/TMetadataServices.h"
#include "gui/app/TTitleStrip.h"
#include "gui/app/TWindowEdges.h"
#include "gui/app/TfAbout.h"
#include "gui/app/TfNewPreset.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/controls/DarkPictures.h"
#include "gui/controls/TCustomBitButton.h"
#include "gui/controls/TDriveBox.h"
#include "gui/controls/TElidedPathLabel.h"
#include "gui/list/TCDripperList.h"
#include "gui/list/TSoundListContextMenu.h"
#include "gui/list/tListLayout.h"
#include "gui/naming/TFolderBrowseModel.h"
#include "gui/naming/TfFilename.h"
#include "gui/naming/TfrRename.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>


namespace {
// Files in programFolder_ for the last settings and the two history lists; a settings file missing
// at start marks a first start.
const char* const settingsFileName = "LastSettings.xml";
const char* const musicHistoryName = "MusHistory.txt";
const char* const sfxHistoryName = "SFXHistory.txt";
} // namespace

TfMainForm::TfMainForm(const QString& programFolder, ICdDriveList* drives,
                       IUserMessages& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), programFolder_(programFolder),
      messages_(messages) {
    RunPresetDialog = [](TfNewPreset& dialog) { return dialog.exec() == QDialog::Accepted; };
    setObjectName("TfMainForm");
    setWindowTitle("Trackmoth");
    setAcceptDrops(true);
    // Parented to the window, so it lives as long as the window does; no pointer to it is kept
    // here.
    new TWindowEdges(this);
    FormCreate(drives);
}

TfMainForm::~TfMainForm() {
    // Also here for a window destroyed without a close event, so the import is stopped on either
    // way out.
    StopImportForClose();
}

void TfMainForm::FormCreate(ICdDriveList* drives) {
    OutputFormat = TOutputFormat();
    CreateActions();
    TMainWindowBuilder(*this).Build();
    // TMetadataServices looks up btnHelp and the option and import panels as it is built, so those
    // must exist by then.
    services_ = new TMetadataServices(*this);
    services_->HelpMenu().ShowAbout = [this] { TfAbout(this).exec(); };
    CreateRenameTagTools();
    CreateImportTools(drives);
    CdNaming = TFileNameOptions();
    RenameNaming = TFileNameOptions();
    drives_ = drives;
    // With no drive list an empty list still goes through DrivesListed, so the no-drives state
    // shows.
    DrivesListed(drives ? drives->ListDrives() : QStringList());
    CreatePlayer();
    CreateCompanionLink();
    // Drives are listed again each time the drive box is about to open, so a drive added later
    // appears.
    connect(frOptions_->cmbDrive, &TDriveBox::PopupAboutToShow, this, &TfMainForm::ListDrivesAgain);
    CreateFolderListing();
    listChangeTimer_ = new QTimer(this);
    // Started once here, so the first refresh comes a second after creation; after that
    // ScheduleListRefresh starts it and ListChangeTimerTimer stops it, so many changes within a
    // second give one refresh.
    listChangeTimer_->setInterval(1000);
    ConnectShowingErrors(messages_, listChangeTimer_, &QTimer::timeout, this, &TfMainForm::ListChangeTimerTimer);
    listChangeTimer_->start();
    cdDriveTimer_ = new QTimer(this);
    cdDriveTimer_->setObjectName("CdDriveTimer");
    cdDriveTimer_->setInterval(1000);
    // Not started here; StartCdDriveTimer does that.
    ConnectShowingErrors(messages_, cdDriveTimer_, &QTimer::timeout, this, &TfMainForm::CdDriveTimerTimer);
    // Brings the panels into their idle visibility and enables the mode actions.
    SetBusy(false);
}

void TfMainForm::CreateActions() {
    for (const TActionInfo& info : ActionTable()) {
        auto* action = new QAction(info.Caption, this);
        action->setObjectName(info.Name);
        action->setShortcut(QKeySequence::fromString(info.DefaultShortcut, QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // Keyed by object name; Action gives null for a name not in the table.
        actions_[info.Name] = action;
    }
    // Reading a disc, listing a folder and building names can fail: the failure is shown and
    // the program goes on.
    ConnectShowingErrors(messages_, Action("acRipMode"), &QAction::triggered, this, &TfMainForm::ShowImportMode);
    ConnectShowingErrors(messages_, Action("acRenameMode"), &QAction::triggered, this, &TfMainForm::ShowRenameMode);
    ConnectShowingErrors(messages_, Action("acViewOptions"), &QAction::triggered, this,
                         &TfMainForm::acViewOptionsExecute);
    ConnectShowingErrors(messages_, Action("acsfxFileNames"), &QAction::triggered, this,
                         &TfMainForm::acsfxFileNamesExecute);
}

QAction* TfMainForm::Action(const char* name) const {
    auto found = actions_.find(QString::fromLatin1(name));
    return found == actions_.end() ? nullptr : found->second;
}

TCustomBitButton* TfMainForm::ModeButton(const char* actionName) const {
    auto found = modeButtons_.find(QString::fromLatin1(actionName));
    return found == modeButtons_.end() ? nullptr : found->second;
}

void TfMainForm::PressModeButton(const char* actionName) {
    pressedModeButton_ = actionName;
    // ModeButton must find each name in ModeActions; a null actionName leaves every button up.
    for (const char* name : ModeActions)
        ModeButton(name)->SetDown(actionName && qstrcmp(name, actionName) == 0);
}

void TfMainForm::ShowImportMode() {
    // A new disc would replace the list that work still uses; the button is disabled then.
    if (!importMode_ && !MayReplaceList())
        return;
    frRename_->hide();
    folderColumn_->hide();
    frOptions_->hide();
    frCdimport_->show();
    PressModeButton("acRipMode");
    if (!importMode_) {
        importMode_ = true;
        folderLoader_->Abandon();
        LoadDisc();
    }
    ShowDriveState();
}

void TfMainForm::ShowRenameMode() {
    if (importMode_ && !MayReplaceList())
        return;
    frCdimport_->hide();
    frOptions_->hide();
    frRename_->show();
    if (folderColumn_->isHidden()) {
        RereadFolderTree(QModelIndex()); // folders made or removed meanwhile
        treeFollower_->ShowCurrentOnceLaidOut(); // the folder chosen while it was hidden
    }
    folderColumn_->show();
    PressModeButton("acRenameMode");
    // Only a real switch relists; coming back from options in the same mode keeps the list.
    if (importMode_) {
        importMode_ = false;
        ListCurrentFolder();
    }
    ShowDriveState();
}

void TfMainForm::acViewOptionsExecute() {
    // The click has already toggled the button itself; what counts is what the program pressed.
    if (pressedModeButton_ == QLatin1String("acViewOptions")) {
        if (importMode_)
            ShowImportMode();
        else
            ShowRenameMode();
        return;
    }
    frCdimport_->hide();
    frRename_->hide();
    frOptions_->show();
    PressModeButton("acViewOptions");
}

void TfMainForm::SetBusy(bool busy) {
    busy_ = busy;
    // Their shortcuts too: F1/F2 during an import would replace the list it works on.
    for (const char* name : ModeActions)
        Action(name)->setEnabled(!busy);
    EnableListItems(!busy);
    workPanel_->setVisible(busy);
    leftScroll_->setVisible(!busy);
    topBar_->setVisible(!busy);
    // The folder column shows only in rename mode when idle.
    folderColumn_->setVisible(!busy && !importMode_);
}

void TfMainForm::UpdateStats() {
    const int count = sounds_.Count();
    if (importMode_) {
        lblCount_->setText(QString("%1 sounds on disc").arg(count));
        return;
    }
    // Names that are no UTF-8 are listed under a display form; the user should know that the
    // name shown is not quite the name on disk.
    QString text = QString("Folder contains %1 sounds").arg(count);
    // Three such names give " (3 names are not UTF-8)"; none adds nothing.
    const int notUtf8 = NamesNotUtf8(sounds_);
    if (notUtf8 == 1)
        text += QStringLiteral(" (1 name is not UTF-8)");
    else if (notUtf8 > 1)
        text += QString(" (%1 names are not UTF-8)").arg(notUtf8);
    lblCount_->setText(text);
}

void TfMainForm::ScheduleListRefresh() {
    // A running timer is not restarted, so a stream of changes cannot put the refresh off: it runs
    // at most a second after the first one.
    if (!listChangeTimer_->isActive())
        listChangeTimer_->start();
}

void TfMainForm::ListChangeTimerTimer() {
    // Stopped first, so a change made during this refresh starts it again for one more round.
    listChangeTimer_->stop();
    if (importMode_)
        RecomputeImportNames();
    RepaintList();
    frCdimport_->lblOPfolder->SetPath(FirstTargetText());
    emit ListRefreshed();
}

void TfMainForm::StartCdDriveTimer() { cdDriveTimer_->start(); }

void TfMainForm::CdDriveTimerTimer() {
    // A disc change empties the list: never while anything works on it or a question is open.
    if (WorkState() != EWorkState::Idle)
        return;
    // While no drives are known, they are looked for again each second.
    if (!frOptions_->HasDrives())
        ListDrivesAgain();
    // Before StartUp ends, or outside import mode, the disc is left alone.
    if (!started_ || !importMode_)
        return;
    if (importController_)
        importController_->CdDriveTimerTimer();
}

void TfMainForm::ListDrivesAgain() {
    if (drives_)
        drives_->ListDrivesInBackground(this, [this](const QStringList& lines) { DrivesListed(lines); });
}

void TfMainForm::DrivesListed(const QStringList& lines) {
    frOptions_->SetDrives(lines);
    ShowDriveState();
}

void TfMainForm::ShowDriveState() {
    const bool noDrives = !frOptions_->HasDrives();
    if (noDrives)
        frCdimport_->ShowNoDrives();
    // The label shows only in import mode; in rename mode missing drives do not matter.
    lblNoDrives_->setVisible(noDrives && importMode_);
}

void TfMainForm::LoadDisc() {
    if (!started_)
        return; // settings loaded during start-up must not read the disc yet
    if (importController_)
        importController_->ReadDiscNow();
}

void TfMainForm::RecomputeImportNames() {
    if (!importMode_)
        return;
    BuildImportNames(sounds_, CdNaming, ShortCount(), OutputFormat.AudioFormat);
    BuildOutputPaths(sounds_, CdNaming, cdOutputRoot);
    frCdimport_->lblOPfolder->SetPath(FirstTargetText());
}

void TfMainForm::acsfxFileNamesExecute() {
    if (importMode_) {
        TfFilename::Edit(this, CdNaming, true);
        frCdimport_->lblFilenameDemo->setText(CdNaming.Demo);
        RecomputeImportNames();
        frCdimport_->lblOPfolder->SetPath(FirstTargetText());
    } else {
        TfFilename::Edit(this, RenameNaming, false);
        frRename_->lblFilenameDemo->setText(RenameNaming.Demo);
        BuildRenameNames(sounds_, RenameNaming, frRename_->chkDoRename->isChecked());
    }
    RepaintList();
}

void TfMainForm::RepaintList() { soundList_->InvalidateAll(); }

void TfMainForm::EnableListItems(bool enabled) {
    // Items that are disabled cannot stay selected, so the selection is cleared first.
    if (!enabled)
        soundList_->ClearSelection();
    soundList_->SetItemsEnabled(enabled);
}

QString TfMainForm::FirstTargetText() const {
    // Cases in order: no root gives a notice; an empty list or rename mode gives the root itself;
    // otherwise the first marked sound, or sound 0 when none is marked, gives its own path or the
    // folder built from CdNaming.
    if (cdOutputRoot.isEmpty())
        return "No output folder is set";
    if (sounds_.Count() == 0 || !importMode_)
        return cdOutputRoot;
    const QList<TSoundRef> marked = soundList_->MarkedSounds();
    const tsound& first = marked.isEmpty() ? *sounds_.Items(0) : *marked.first();
    return first.path.isEmpty() ? BuildOutputFolder(first, CdNaming, cdOutputRoot) : first.path;
}

void TfMainForm::FolderTreeChange(const QByteArray& folder) {
    treeFollower_->Stop(); // the user's own choice: the tree stays where the user put it
    SetCurrentFolder(folder); // listed now, or once the work on the list has ended
    ListCurrentFolder();
}

void TfMainForm::RereadFolderTree(const QModelIndex& folder) {
    // A folder gone from under the tree's selection moves it; that picks no folder to list.
    selectingFolder_ = true;
    if (folder.isValid())
        folderModel_->Reread(folder);
    else
        folderModel_->RereadAll();
    selectingFolder_ = false;
}

void TfMainForm::SelectFolderInTree(const QString& folder) {
    // As in RereadFolderTree, the move made here picks no folder to list.
    selectingFolder_ = true;
    const QModelIndex index = folderModel_->index(folder);
    folderTree_->setCurrentIndex(index);
    folderTree_->scrollTo(index);
    selectingFolder_ = false;
    treeFollower_->Follow(folder);
}

void TfMainForm::btnClearWordsClick() {
    frCdimport_->MusicHistory.Clear();
    frCdimport_->SFXHistory.Clear();
}

int TfMainForm::ShortCount() const { return frOptions_->shortSpin->value(); }

// Settings presets live under programFolder_/presets/Settings; StartUp makes that folder.
QString TfMainForm::PresetFolder() const { return programFolder_ + "/presets/Settings"; }

void TfMainForm::StartUp() {
    const QString lastSettings = programFolder_ + "/" + settingsFileName;
    // Checked before loading: the last settings file missing is the only sign of a first start.
    const bool firstStart = !QFileInfo::exists(lastSettings);
    LoadSettings(lastSettings);
    if (firstStart) {
        ShowImportMode(); // a new user starts where the program's first button leads
        RefreshAfterLoad();
    }
    // mkpath also succeeds when the folder exists, so this runs at each start.
    QDir().mkpath(PresetFolder());
    QDir().mkpath(programFolder_ + "/presets/Tags");
    FillPresetBox();
    frCdimport_->MusicHistory.LoadFromFile(programFolder_ + "/" + musicHistoryName);
    frCdimport_->SFXHistory.LoadFromFile(programFolder_ + "/" + sfxHistoryName);
    // SFX entries go into the rename panel's history too, once the import history has them.
    for (const QString& entry : frCdimport_->SFXHistory.Entries())
        frRename_->SFXHistory.Add(entry);
    // Set last: LoadDisc and the drive timer do nothing until here, so loading settings cannot
    // read a disc.
    started_ = true;
}

void TfMainForm::SaveHistories() {
    frCdimport_->MusicHistory.SaveToFile(programFolder_ + "/" + musicHistoryName);
    frCdimport_->SFXHistory.SaveToFile(programFolder_ + "/" + sfxHistoryName);
}

void TfMainForm::closeEvent(QCloseEvent* event) {
    StopImportForClose(); // nothing may go while a rip or conversion still uses it
    // Done before the sounds are cleared below.
    folderLoader_->Abandon();
    // Each write reports its own failure; the window closes all the same.
    RunShowingErrors(messages_, 
        [this] { SaveSettings(programFolder_ + "/" + settingsFileName, TSettingsSections::All()); });
    RunShowingErrors(messages_, [this] { SaveHistories(); });
    // Emptied only after both writes.
    sounds_.Clear();
    event->accept();
}
