/*
 * Runs the tag editor as a modal dialog over a list of sounds and brings back two results: the
 * editor's size and place, kept in the main window, and a per-field record of what the editor
 * wrote. EditAllTags and EditSelectedTags both go through RunOn, then, where the edit may speak
 * for the panels, CopyBackIntoPanels, and last repaint the list. RunEditor must be set before
 * RunOn runs; the constructor sets it to a plain modal exec.
 */
#include "gui/app/TTagEditing.h"

#include "core/app/tsound.h"
#include "gui/app/TfMainForm.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfrRename.h"
#include "gui/tags/TfTag.h"

#include <QLineEdit>
#include <QTabWidget>

TTagEditing::TTagEditing(TfMainForm& form) : QObject(&form), form_(form) {
    RunEditor = [](TfTag& editor) { return editor.exec() == QDialog::Accepted; };
}

void TTagEditing::ApplyGeometry(TfTag& editor) const {
    // A stored width or left of 0 or less leaves the editor at its own size or place.
    if (form_.TagWidth > 0)
        editor.resize(form_.TagWidth, form_.TagHeight);
    if (form_.TagX > 0)
        editor.move(form_.TagX, form_.TagY);
}

// Taken after Cancel as well, so the next editor opens as this one was left.
void TTagEditing::KeepGeometry(const TfTag& editor) {
    form_.TagWidth = editor.width();
    form_.TagHeight = editor.height();
    form_.TagX = editor.x();
    form_.TagY = editor.y();
}

TTagEditing::TWritten TTagEditing::RunOn(const QList<TSoundRef>& sounds) {
    TfTag editor(form_.ProgramFolder(), form_.Messages(), &form_);
    for (const TSoundRef& sound : sounds)
        editor.Sounds.Add(sound);
    editor.LoadFromSounds();
    ApplyGeometry(editor);
    const TModalScope open; // no new disc or folder while it edits these sounds
    const bool ok = RunEditor(editor);
    KeepGeometry(editor);
    // All false to start; the loop runs only when ok, so on Cancel CopyBackIntoPanels sets no
    // field.
    TWritten written{};
    for (int i = 0; ok && i < TagFieldCount; ++i)
        written[size_t(i)] = editor.Writes(TTagField(i));
    return written;
}

void TTagEditing::EditAllTags() {
    // An empty list still opens the editor, but nothing then goes back to the panels.
    const QList<TSoundRef> sounds(form_.Sounds().Refs().begin(), form_.Sounds().Refs().end());
    const TWritten written = RunOn(sounds);
    if (!sounds.isEmpty())
        CopyBackIntoPanels(*sounds.first(), true, written);
    form_.SoundList()->InvalidateAll();
}

void TTagEditing::EditSelectedTags() {
    const QList<TSoundRef> sounds = form_.SoundList()->SelectedSounds();
    const TWritten written = RunOn(sounds);
    // Only an edit of every sound speaks for the whole folder or disc.
    if (!sounds.isEmpty() && sounds.size() == form_.Sounds().Count())
        CopyBackIntoPanels(*sounds.first(), false, written);
    form_.SoundList()->InvalidateAll();
}

void TTagEditing::CopyBackIntoPanels(const tsound& first, bool allTags, const TWritten& written) {
    // A copy: every field set below may set off its panel, which changes the sounds.
    const TmyID3tag id3 = first.ID3;
    // A field the editor did not write keeps the panel's own text.
    const auto copy = [&written](TTagField field, QLineEdit* edit, const QString& value) {
        if (written[size_t(field)])
            edit->setText(value);
    };
    TfrCdimport* import = form_.frCdimport();
    // Page 1 takes artist, album, year and disc; any other page maps artist to series and album to
    // CD, and takes the publisher only for all tags.
    if (import->PageControl->currentIndex() == 1) {
        copy(TTagField::Artist, import->editArtist, id3.Artist);
        copy(TTagField::Album, import->editAlbum, id3.Album);
        copy(TTagField::Year, import->editYear, id3.Year);
        copy(TTagField::Disc, import->editDisc, id3.Disc);
    } else {
        copy(TTagField::Artist, import->editSeries, id3.Artist);
        copy(TTagField::Album, import->editCD, id3.Album);
        if (allTags)
            copy(TTagField::Publisher, import->editPublisher, id3.Publisher);
    }
    // In import mode the rename panel's fields stay as they are.
    if (form_.ImportMode())
        return;
    // Each changed field applies itself to the sounds, as typing in it does.
    TfrRename* rename = form_.frRename();
    copy(TTagField::Artist, rename->editSeries, id3.Artist);
    copy(TTagField::Album, rename->editCD, id3.Album);
    if (allTags)
        copy(TTagField::Publisher, rename->editPublisher, id3.Publisher);
}
