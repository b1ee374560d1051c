// The main window's part in the rename/tag mode: it creates the batch, the description editors
// and the tag editor's opener and connects its actions to them.
#include "core/app/ConnectShowingErrors.h"
#include "gui/app/TBatchRunner.h"
#include "gui/app/TDescriptionEditing.h"
#include "gui/app/TTagEditing.h"
#include "gui/app/TfMainForm.h"
#include "gui/list/TSoundListContextMenu.h"

#include <QAction>
#include <QFileInfo>

// The three tools are created with the window as their owner and reach the window through the
// reference they are given.
void TfMainForm::CreateRenameTagTools() {
    batchRunner_ = new TBatchRunner(*this);
    descriptionEditing_ = new TDescriptionEditing(*this);
    tagEditing_ = new TTagEditing(*this);
    const auto triggered = &QAction::triggered;
    // "Process selected" and "Process all" both run the batch.
    ConnectShowingErrors(messages_, Action("acProcSel"), triggered, batchRunner_, &TBatchRunner::ProcessMarked);
    ConnectShowingErrors(messages_, Action("acProcAll"), triggered, batchRunner_, &TBatchRunner::ProcessAll);
    // The undo action belongs to the batch runner rather than to the action table.
    ConnectShowingErrors(messages_, batchRunner_->UndoAction(), triggered, batchRunner_,
                         &TBatchRunner::UndoLastRenameBatch);
    // Both actions open the same editor for all descriptions; the mode in use tells SFX
    // descriptions from music track names.
    for (const char* name : {"acSFXdescriptions", "acMuEditTrackNames"})
        ConnectShowingErrors(messages_, Action(name), triggered, descriptionEditing_,
                             &TDescriptionEditing::EditAllDescriptions);
    // The context menu's item edits the description of a single row.
    ConnectShowingErrors(messages_, soundListMenu_->EditDescription(), triggered, descriptionEditing_,
                         &TDescriptionEditing::EditDescription);
    // Tags are edited either for all rows or for the selection only.
    ConnectShowingErrors(messages_, Action("acEditTagsAll"), triggered, tagEditing_, &TTagEditing::EditAllTags);
    ConnectShowingErrors(messages_, Action("acTagSelected"), triggered, tagEditing_, &TTagEditing::EditSelectedTags);
}
