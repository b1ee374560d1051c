// The main window's hand-over to Sonaphor, and the options panel's companion folder and
// shortcut editor.
#include "core/app/ConnectShowingErrors.h"
#include "core/app/IUserMessages.h"
#include "core/app/TActionTable.h"
#include "core/app/tsound.h"
#include "core/link/TSonaphorLink.h"
#include "gui/app/TfMainForm.h"
#include "gui/app/TfShortcutManager.h"
#include "gui/app/TfrOptions.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TFolderBrowse.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

// The link is a child of the window; its OnFinished shows only failed results, through the
// messages object, which outlives the window.
void TfMainForm::CreateCompanionLink() {
    sonaphorLink_ = new TSonaphorLink(this);
    // The default shortcut editor runs modally; tests replace it.
    RunShortcutEditor = [](TfShortcutManager& editor) { editor.exec(); };
    sonaphorLink_->Link().OnFinished = [&messages = messages_](const TResult& result) {
        if (!result)
            messages.ShowMessage(result.ErrorText());
    };
    ConnectShowingErrors(messages_, Action("acSendToSdx"), &QAction::triggered, this, &TfMainForm::acSendToSdxExecute);
    ConnectShowingErrors(messages_, frOptions_->btnFindSDX, &QPushButton::clicked, this, &TfMainForm::btnFindSDXClick);
    ConnectShowingErrors(messages_, frOptions_->btnEditShortCuts, &QPushButton::clicked, this,
                         &TfMainForm::btnEditShortCutsClick);
}

void TfMainForm::acSendToSdxExecute() {
    // In the import mode these are the computed output paths, whether the files exist yet or not.
    QStringList paths;
    // Only the marked rows are sent, in the order MarkedSounds gives them.
    for (const TSoundRef& sound : soundList_->MarkedSounds())
        paths.append(sound->path);
    // The executable is derived from the options label's text, not from `sdxLocation`.
    sonaphorLink_->Link().SendToCompanion(paths, TCompanionLink::Executable(frOptions_->lblSDXdir->text()));
}

void TfMainForm::btnFindSDXClick() {
    const QString current = frOptions_->lblSDXdir->text();
    // The browser starts in the label's folder only when that text is an existing folder;
    // otherwise it starts without a folder.
    const QString chosen = TFolderBrowse::Pick(messages_, this, QFileInfo(current).isDir() ? current : QString());
    // A cancelled browse leaves both the label and `sdxLocation` unchanged.
    if (!chosen.isEmpty()) {
        frOptions_->lblSDXdir->setText(chosen);
        sdxLocation = chosen;
    }
    // The check runs after a cancel too; it only ever sets the "(ok)" text and never resets it.
    const QString executable = TCompanionLink::Executable(frOptions_->lblSDXdir->text());
    if (!executable.isEmpty() && QFileInfo(executable).isFile())
        frOptions_->lblLocSDX->setText("Location of Sonaphor (ok)");
}

void TfMainForm::btnEditShortCutsClick() {
    TfShortcutManager editor(this);
    // One entry per action of the action table, with its category, so the editor lists the same
    // actions that the settings save.
    QList<TfShortcutManager::TEntry> entries;
    for (const TActionInfo& info : ActionTable())
        entries.append({Action(info.Name), QString::fromLatin1(info.Category)});
    editor.SetActions(entries);
    // Placed 100 pixels right of and below the options panel's position.
    editor.move(QPoint(100, 100) + frOptions_->pos());
    RunShortcutEditor(editor);
}
