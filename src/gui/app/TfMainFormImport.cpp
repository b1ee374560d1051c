// The main window's part in the CD import: it creates the ripper, the job handler and the
// import controller over the real drive access and connects the panel, the actions and the
// work panel to them.
#include "core/app/ConnectShowingErrors.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TCDcontrolRipper.h"
#include "core/cdimport/TCdImportController.h"
#include "core/cdimport/TJobHandler.h"
#include "core/naming/DescriptionTools.h"
#include "core/naming/OutputPaths.h"
#include "gui/app/TImportWindowSide.h"
#include "gui/app/TMetadataServices.h"
#include "gui/app/TfMainForm.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfFileFormat.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/controls/TDriveBox.h"
#include "gui/controls/TElidedPathLabel.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TFolderBrowse.h"
#include "gui/services/TCdImportLookups.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// Creates the import side first and connects the panel in every case, so field edits and the
// format and folder buttons work even when the window has no drive access; the ripper, job handler
// and controller come only with it.
void TfMainForm::CreateImportTools(ICdDriveList* drives) {
    importSide_ = std::make_unique<TImportWindowSide>(*this);
    ConnectImportPanel();
    // Only the real drive access rips; a bare drive list leaves the import without tracks.
    auto* cd = dynamic_cast<TCDcontrol*>(drives);
    // Without a TCDcontrol the ripper, job handler and controller stay null, the lookups'
    // callbacks are never set, and the rip actions and the Cancel button stay unconnected.
    if (!cd)
        return;
    // The order matters: the job handler takes the ripper and the controller takes the job
    // handler. The members are declared the other way round, so the controller goes first on
    // destruction, then the jobs, then the ripper.
    ripper_ = std::make_unique<TCDcontrolRipper>(*cd);
    jobs_ = std::make_unique<TJobHandler>(*ripper_);
    // The import side is passed for two of the constructor's parameters.
    importController_ =
        std::make_unique<TCdImportController>(sounds_, *cd, *jobs_, *importSide_, *importSide_,
                                              messages_);
    // The side only learns of the controller now, because the controller needed the side to be
    // built.
    importSide_->SetController(importController_.get());
    TCdImportLookups& lookups = services_->CdImportLookups();
    // These callbacks capture `this` and read the controller, which exists whenever they are set.
    lookups.DiscId = [this] { return importController_->DiscId(); };
    lookups.AfterFreeDb = [this](bool music) { AfterDiscLookup(music); };
    // A database fill always goes through AfterDiscLookup with music false, while a freedb lookup
    // passes on its own flag.
    lookups.AfterDatabaseFill = [this] { AfterDiscLookup(false); };
    const auto triggered = &QAction::triggered;
    // The controller is the receiving object of the rip and cancel connections, and errors they
    // throw are shown through `messages_`.
    TCdImportController* controller = importController_.get();
    ConnectShowingErrors(messages_, Action("acRipSelected"), triggered, controller,
                         [controller] { controller->acRipSelectedExecute(); });
    ConnectShowingErrors(messages_, Action("acRipDisc"), triggered, controller,
                         [controller] { controller->acRipDiscExecute(); });
    // Cancel goes to the controller only when drive access exists; without it this connection is
    // never made.
    ConnectShowingErrors(messages_, btnCancel_, &QPushButton::clicked, controller,
                         &TCdImportController::btnCancelClick);
    // Another drive chosen: its disc is read at once.
    ConnectShowingErrors(messages_, frOptions_->cmbDrive, &QComboBox::activated, controller,
                         [controller] { controller->ReadDiscNow(); });
}

void TfMainForm::ConnectImportPanel() {
    TfrCdimport& panel = *frCdimport_;
    // Series, CD and Publisher are the SFX fields, so their edits apply with music false.
    for (QLineEdit* edit : {panel.editSeries, panel.editCD, panel.editPublisher}) {
        ConnectShowingErrors(messages_, edit, &QLineEdit::textEdited, this, [this] { ImportFieldsEdited(false); });
        // Enter asks the database when the options say so.
        ConnectShowingErrors(messages_, edit, &QLineEdit::returnPressed, this, [this] {
            // The option is read at each Enter, so toggling it takes effect at once.
            if (frOptions_->chkAutoSFXdb->isChecked())
                services_->CdImportLookups().btnVOVezAZClick();
        });
    }
    // Artist, album, genre, year and disc are the music fields, applied with music true.
    for (QLineEdit* edit :
         {panel.editArtist, panel.editAlbum, panel.editGenre, panel.editYear, panel.editDisc})
        ConnectShowingErrors(messages_, edit, &QLineEdit::textEdited, this, [this] { ImportFieldsEdited(true); });
    // One lambda serves both bwav boxes; comparing with chkMusicBwav tells which side was toggled.
    for (QCheckBox* box : {panel.chkSFXbwav, panel.chkMusicBwav})
        ConnectShowingErrors(messages_, box, &QCheckBox::toggled, this,
                             [this, box] { ImportFieldsEdited(box == frCdimport_->chkMusicBwav); });
    ConnectShowingErrors(messages_, panel.NewDarkButton1, &QPushButton::clicked, this,
                         &TfMainForm::ChooseImportOutputFolder);
    // The default runs the dialog modally; tests may replace RunFormatDialog after construction.
    RunFormatDialog = [](TfFileFormat& dialog) { return dialog.exec() == QDialog::Accepted; };
    ConnectShowingErrors(messages_, panel.btnFileFormat, &QPushButton::clicked, this,
                         &TfMainForm::btnFileFormatClick);
}

// The dialog starts from the current OutputFormat, which is taken back only when RunFormatDialog
// returns true.
void TfMainForm::btnFileFormatClick() {
    TfFileFormat dialog(this);
    dialog.SetFormat(OutputFormat);
    if (RunFormatDialog(dialog))
        OutputFormat = dialog.Format();
    // Refreshed after a cancel too.
    ShowOutputFormat();
    // The names and rows are redone after either outcome, as is the format display.
    RecomputeImportNames();
    RepaintList();
}

void TfMainForm::ImportFieldsEdited(bool music) {
    // Edits made outside import mode are ignored.
    if (!importMode_)
        return;
    importSide_->ApplyFields(music);
}

// Applies the fields of the looked-up side, syncs the titles from the descriptions (passing the
// opposite of `music`), then marks every row for repainting.
void TfMainForm::AfterDiscLookup(bool music) {
    importSide_->ApplyFields(music);
    SyncTitlesFromDescriptions(sounds_, !music);
    soundList_->InvalidateAll();
}

void TfMainForm::ChooseImportOutputFolder() {
    const QString picked = TFolderBrowse::Pick(messages_, this, cdOutputRoot);
    // A cancelled pick (empty) or a path that is not a folder keeps the old root and the paths as
    // they were.
    if (picked.isEmpty() || !QFileInfo(picked).isDir())
        return;
    cdOutputRoot = picked;
    // Every output path is rebuilt under the new root with the CD naming, then the line shows the
    // first target.
    BuildOutputPaths(sounds_, CdNaming, cdOutputRoot);
    frCdimport_->lblOPfolder->SetPath(FirstTargetText());
}

void TfMainForm::StopImportForClose() {
    // Without a controller there is no import to stop.
    if (importController_)
        importController_->StopForClose();
}
