/*
 * Ties the main form to a rename and tag batch. The constructor fills the batch's callbacks (list
 * refresh, progress box, report) and adds the undo action. ProcessMarked and ProcessAll hand the
 * batch row numbers and show any refusal through the form's messages. Undo asks first, reverts
 * through the batch, lists the folder again and then shows the report. Import mode blocks
 * processing and relisting.
 */
#include "gui/app/TBatchRunner.h"

#include "core/app/IUserMessages.h"
#include "core/naming/LoadFolder.h"
#include "core/naming/TRenameJournal.h"
#include "core/naming/TRenameTagBatch.h"
#include "core/naming/UndoRenameBatch.h"
#include "gui/app/TfMainForm.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfBatchDone.h"
#include "gui/naming/TfBatchProgress.h"
#include "gui/naming/TfrRename.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>

#include <exception>

// The journal lives in the program folder; the undo action is parented to the form, which owns it.
TBatchRunner::TBatchRunner(TfMainForm& form)
    : QObject(&form), form_(form),
      batch_(form.Sounds(), form.RenameNaming,
             QDir(form.ProgramFolder()).filePath(TRenameJournal::FileName)),
      undo_(new QAction("Undo last rename batch", &form)) {
    TfrRename* panel = form.frRename();
    TCDripperList* list = form.SoundList();
    batch_.Histories = {&panel->SFXHistory, &form.frCdimport()->SFXHistory};
    batch_.ListChanged = [list] { list->InvalidateAll(); };
    // The progress box lives on the stack, so it exists only while one run of the batch lasts.
    batch_.Run = [this, list](TRenameTagBatch& batch) {
        TfBatchProgress progress(batch, [list] { list->InvalidateAll(); }, &form_);
        progress.Run();
    };
    batch_.ShowReport = [this](const TBatchReport& report) {
        ShowReport(report.StatisticsLine(), report.Failures);
    };
    panel->ConnectBatch(batch_, form.Messages());
    // By default the report box runs through its own exec; tests swap this to avoid blocking.
    RunReport = [](TfBatchDone& report) { report.exec(); };

    undo_->setObjectName("acUndoRenameBatch");
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // WindowShortcut makes Ctrl+Z fire anywhere in the form's window; adding the action to the
    // panel with ActionsContextMenu also lists it in the panel's context menu.
    undo_->setShortcutContext(Qt::WindowShortcut);
    form.addAction(undo_);
    panel->setContextMenuPolicy(Qt::ActionsContextMenu);
    panel->addAction(undo_);
}

std::vector<int> TBatchRunner::MarkedRows() const {
    const TCDripperList* list = form_.SoundList();
    std::vector<int> rows;
    for (int row = 0; row < list->Count(); ++row)
        if (list->IsChecked(row))
            rows.push_back(row);
    return rows;
}

// Passed to the batch as a callback, so rows are marked only when the batch calls it.
std::vector<int> TBatchRunner::MarkAllRows() {
    form_.SoundList()->MarkAll();
    return MarkedRows();
}

// The batch renames files of a folder: CD tracks are not files yet.
void TBatchRunner::ProcessMarked() {
    if (form_.ImportMode())
        return;
    form_.SoundList()->scrollToTop();
    const TBatchReport report = batch_.ProcessMarked(MarkedRows());
    if (!report.Refusal.isEmpty())
        form_.Messages().ShowMessage(report.Refusal);
}

void TBatchRunner::ProcessAll() {
    if (form_.ImportMode())
        return;
    form_.SoundList()->scrollToTop();
    const TBatchReport report = batch_.ProcessAll([this] { return MarkAllRows(); });
    if (!report.Refusal.isEmpty())
        form_.Messages().ShowMessage(report.Refusal);
}

void TBatchRunner::ShowReport(const QString& statistics, const QStringList& failures) {
    TfBatchDone report(&form_);
    report.SetStatistics(statistics);
    report.SetFailures(failures);
    RunReport(report);
}

void TBatchRunner::UndoLastRenameBatch() {
    // The count comes from the journal on disk; with zero, nothing is asked and nothing is undone.
    const int renames = FilesOnRecord(batch_.JournalPath());
    if (renames == 0) {
        form_.Messages().ShowMessage(QStringLiteral("There is no rename batch to undo"));
        return;
    }
    if (!form_.Messages().AskOkCancel(
            QStringLiteral("Rename the %1 files of the last rename batch back to their old names?")
                .arg(renames)))
        return;
    const TUndoReport report = batch_.UndoLastRenameBatch();
    // The files are back under their old names whatever the listing meets: the report comes
    // first, then why the folder could not be listed again.
    QString listingError;
    try {
        ListFolderAgain();
    } catch (const std::exception& error) {
        // The exception text is read as UTF-8 and shown after the report.
        listingError = QString::fromUtf8(error.what());
    }
    ShowReport(report.StatisticsLine(), report.Failures);
    if (!listingError.isEmpty())
        form_.Messages().ShowMessage(listingError);
}

// The records still name the files as the batch left them. The new ones carry the panel's
// values, which the panel goes on showing.
void TBatchRunner::ListFolderAgain() {
    if (form_.ImportMode())
        return;
    TCDripperList* list = form_.SoundList();
    // The folder is listed afresh, and the list is redrawn through the callback once loading is
    // done.
    LoadFolderOnDisk(form_.CurrentFolderOnDisk(), form_.Sounds(), form_.RenameNaming,
                     form_.frRename()->PanelValues(), [list] { list->RefreshList(); });
}
