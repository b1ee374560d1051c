/*
 * Drives the rename/tag mode's batches over the shared sound list. Panel values are copied into
 * the sounds and names are built through the naming helpers. A TRenameTagBatch is carried out
 * through the window's Run callback, and its report is handed back. ProcessMarked refuses an empty
 * list or no marks, teaches the histories, and shows the report while sounds still show "Done". It
 * then resets them and applies the panel again. Scope guards hold running_ true through each batch
 * and restore its earlier value.
 */
#include "core/naming/TRenameBatch.h"

#include <QScopeGuard>
#include <utility>

#include "core/app/THistoryList.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/naming/ApplyPanelFields.h"
#include "core/naming/NameBuilders.h"
#include "core/naming/TRenameTagBatch.h"
#include "core/naming/UndoRenameBatch.h"

TRenameBatch::TRenameBatch(TSoundList& sounds, const TFileNameOptions& naming, QString journalPath)
    : Run([](TRenameTagBatch& batch) { batch.RunToEnd(); }), sounds_(sounds), naming_(naming),
      journalPath_(std::move(journalPath)) {}

void TRenameBatch::ApplyPanelFields() {
    ::ApplyPanelFields(sounds_, Panel(), naming_);
    ListChanged();
}

void TRenameBatch::BuildNames() {
    BuildRenameNames(sounds_, naming_, Panel().DoRename);
    ListChanged();
}

void TRenameBatch::BroadcastTagChanged() {
    ApplyBroadcastTagRule(sounds_, Panel().DoBwav);
}

TBatchReport TRenameBatch::RunBatch(const std::vector<int>& rows, const TPanelValues& panel) {
    // The earlier value is kept so that a call nested in ProcessMarked leaves running_ true, not
    // false, when it ends.
    const bool wasRunning = std::exchange(running_, true);
    const auto stopped = qScopeGuard([this, wasRunning] { running_ = wasRunning; });
    TRenameTagBatch batch(sounds_, rows, panel, journalPath_);
    Run(batch);
    ListChanged();
    return batch.Report();
}

TBatchReport TRenameBatch::RenameMarked(const std::vector<int>& rows) {
    TPanelValues panel = Panel();
    panel.DoRename = true;
    // A rename alone: every tag switch is turned off whatever the panel shows.
    panel.DoBwav = panel.DoID3 = panel.DoiXML = false;
    return RunBatch(rows, panel);
}

TBatchReport TRenameBatch::TagMarked(const std::vector<int>& rows) {
    TPanelValues panel = Panel();
    panel.DoRename = false;
    return RunBatch(rows, panel);
}

void TRenameBatch::LearnHistories(const TPanelValues& panel) {
    // Each non-empty text goes into each history, so a series text is offered in every one.
    for (THistoryList* history : Histories)
        for (const QString& text : {panel.Series, panel.CD, panel.Publisher})
            if (!text.isEmpty())
                history->Add(text);
}

TBatchReport TRenameBatch::ProcessMarked(const std::vector<int>& rows) {
    TBatchReport refused;
    if (sounds_.Count() == 0) {
        refused.Refusal =
            QStringLiteral("No sounds available.\nPlease select a folder from the browser on the right");
        return refused;
    }
    if (rows.empty()) {
        refused.Refusal = QStringLiteral("No sounds marked for processing");
        return refused;
    }
    const TPanelValues panel = Panel();
    LearnHistories(panel);
    // Held through ShowReport as well, so the list stays as it is while the report is on screen.
    const bool wasRunning = std::exchange(running_, true);
    const auto stopped = qScopeGuard([this, wasRunning] { running_ = wasRunning; });
    const TBatchReport report = RunBatch(rows, panel);
    ShowReport(report);
    // Only after the report do the handled sounds leave "Done".
    for (tsound* sound : sounds_)
        if (sound->Status == ssDone)
            sound->Status = ssnormal;
    // Copies the panel into every sound and builds the names again from the records as they now
    // stand.
    ApplyPanelFields();
    return report;
}

TBatchReport TRenameBatch::ProcessAll(const std::function<std::vector<int>()>& markAll) {
    // The preview lets go of its file before the rows are marked and the batch runs.
    StopPreview();
    return ProcessMarked(markAll());
}

TUndoReport TRenameBatch::UndoLastRenameBatch() { return UndoRenameBatch(journalPath_); }
