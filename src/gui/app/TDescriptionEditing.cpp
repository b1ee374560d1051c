/*
 * Runs the two description editors for the main window and then brings the sounds back in step.
 * Edited text is written back only when the editor reports a change. The titles are synced from
 * the descriptions in any case, and the names are rebuilt for whichever mode is in use. The rows
 * are then repainted.
 */
#include "gui/app/TDescriptionEditing.h"

#include "core/app/TWorkState.h"
#include "core/app/tsound.h"
#include "core/naming/DescriptionTools.h"
#include "core/naming/NameBuilders.h"
#include "gui/app/TfMainForm.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfEditDescription.h"
#include "gui/naming/TfSFXdescriptions.h"
#include "gui/naming/TfrRename.h"

#include <QCheckBox>
#include <QTabWidget>

TDescriptionEditing::TDescriptionEditing(TfMainForm& form)
    : QObject(&form), form_(form), editor_(new TfSFXdescriptions(&form)) {}

// Only the first page of the import panel counts; every other page index gives false.
bool TDescriptionEditing::SfxTabActive() const {
    return form_.frCdimport()->PageControl->currentIndex() == 0;
}

void TDescriptionEditing::RebuildNames() {
    TSoundList& sounds = form_.Sounds();
    // Import mode names from the CD naming, the short count and the output audio format. Otherwise
    // the rename naming and the rename panel's DoRename choice are used.
    if (form_.ImportMode())
        BuildImportNames(sounds, form_.CdNaming, form_.ShortCount(), form_.OutputFormat.AudioFormat);
    else
        BuildRenameNames(sounds, form_.RenameNaming, form_.frRename()->PanelValues().DoRename);
    form_.SoundList()->PaintAll();
}

void TDescriptionEditing::EditAllDescriptions() {
    TSoundList& sounds = form_.Sounds();
    QStringList lines = DescriptionLines(sounds);
    bool edited = false;
    {
        const TModalScope open; // the lines belong to this list: it must stay while they are edited
        edited = editor_->Edit(lines);
    }
    if (edited)
        SetDescriptions(sounds, lines);
    // Also after "Cancel": the titles follow the descriptions either way.
    SyncTitlesFromDescriptions(sounds, SfxTabActive());
    RebuildNames();
}

void TDescriptionEditing::EditDescription() {
    TCDripperList* list = form_.SoundList();
    // With no selection nothing changes, and the names are not rebuilt.
    if (list->SelectedItems().empty())
        return;
    // Only the first selected row is edited, however many are selected.
    const int row = list->SelectedItems().front();
    const TSoundRef sound = list->SoundRef(row);
    TfEditDescription dialog(&form_);
    QString description = sound->Description;
    bool edited = false;
    {
        const TModalScope open;
        edited = dialog.Edit(row, description);
    }
    if (edited)
        sound->Description = description;
    // Runs after a cancel too, so the names and rows always match the sounds.
    RebuildNames();
}
