// The main window's settings: what it writes into a settings document and how it applies one,
// and the settings presets of the top bar.
#include "gui/app/TfMainForm.h"

#include "core/app/DiskPath.h"
#include "core/app/ExistingFolder.h"
#include "core/app/IUserMessages.h"
#include "core/app/ReachableFrame.h"
#include "core/app/TActionTable.h"
#include "core/app/TSettingsDocument.h"
#include "gui/app/ShortcutText.h"
#include "gui/app/TTitleStrip.h"
#include "gui/app/TfNewPreset.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfrRename.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

namespace {
// Copies the six naming fields into the settings form, where each is held as an optional.
TNamingValues NamingValues(const TFileNameOptions& options) {
    return TNamingValues{options.Mask,       options.Seperator, options.CustomText,
                         options.Demo,       options.AutoFolder, options.AutoFolderPublisher};
}

// Each field missing from the document keeps its current value, so a preset holding only a mask
// changes the mask alone.
void ApplyNaming(const TNamingValues& values, TFileNameOptions& options) {
    options.Mask = values.Mask.value_or(options.Mask);
    options.Seperator = values.Seperator.value_or(options.Seperator);
    options.CustomText = values.CustomText.value_or(options.CustomText);
    options.Demo = values.Demo.value_or(options.Demo);
    options.AutoFolder = values.AutoFolder.value_or(options.AutoFolder);
    options.AutoFolderPublisher = values.AutoFolderPublisher.value_or(options.AutoFolderPublisher);
}

// Assigns only when the document holds the value, leaving the target as it was otherwise.
template <typename T>
void ApplyTo(const std::optional<T>& value, T& target) {
    if (value)
        target = *value;
}

void ApplyCheck(const std::optional<bool>& value, QCheckBox* box) {
    if (value)
        box->setChecked(*value);
}
} // namespace

// Collects every setting regardless of sections; SaveSettings hands the chosen sections to the
// document, which decides what is written.
TSettingsValues TfMainForm::CollectSettings() const {
    TSettingsValues v;
    v.CDDBversion = CDDBversion;
    v.sdxLocation = sdxLocation;
    v.FreeDbHost = frOptions_->editFreeDbHost->text();
    v.SFXdbHost = frOptions_->editSFXdbHost->text();
    v.WebHost = frOptions_->editWebHost->text();
    v.ColumnWidth = soundList_->ColumnWidth();
    v.TagWidth = TagWidth;
    v.TagHeight = TagHeight;
    v.TagX = TagX;
    v.TagY = TagY;
    // ApplyLayout reads this back: "RipMode" shows the import mode, and any other text shows
    // rename mode.
    v.MODE = importMode_ ? "RipMode" : "RenameMode";
    v.CDtab = frCdimport_->PageControl->currentIndex();
    // While maximized, the normal geometry is saved, so loading gives back the unmaximized frame.
    const QRect frame = isMaximized() ? normalGeometry() : geometry();
    v.Left = frame.left();
    v.Top = frame.top();
    v.Width = frame.width();
    v.Height = frame.height();
    v.DriveNumber = frOptions_->DriveNumber();
    v.cdOutputRoot = cdOutputRoot;
    v.cdAutoMusFreeDb = frOptions_->chkAutoMusFreeDB->isChecked();
    v.cdAutoSFXFreeDb = frOptions_->chkAutoSFXFreeDB->isChecked();
    v.cdAutoPost = frOptions_->chkDoPost->isChecked();
    v.cdAutoSFXdb = frOptions_->chkAutoSFXdb->isChecked();
    v.CdNaming = NamingValues(CdNaming);
    v.ShortCount = ShortCount();
    v.AudioFormat = AudioFormatText(OutputFormat.AudioFormat);
    v.SampleRate = OutputFormat.SampleRate;
    v.BitDepth = OutputFormat.BitDepth;
    v.BitRate = OutputFormat.BitRate;
    v.chkSFXbwav = frCdimport_->chkSFXbwav->isChecked();
    v.chkSfxId3 = frCdimport_->chkSfxId3->isChecked();
    v.chksfxIXML = frCdimport_->chksfxIXML->isChecked();
    v.chkMusicbwav = frCdimport_->chkMusicBwav->isChecked();
    v.chkMusicId3 = frCdimport_->chkMusicID3->isChecked();
    v.chkMusicIXML = frCdimport_->chkMusicIXML->isChecked();
    v.RenameNaming = NamingValues(RenameNaming);
    v.DoRename = frRename_->chkDoRename->isChecked();
    v.DoBwav = frRename_->chkSFXbwav->isChecked();
    v.DoID3 = frRename_->chkSfxId3->isChecked();
    v.DoiXML = frRename_->chksfxIXML->isChecked();
    // The folder as shown, not its disk bytes; ApplyLastFolder turns it back into bytes with
    // DiskPath.
    v.LastFolder = currentFolder_;
    QList<QPair<QString, QString>> shortcuts;
    // One pair per action of the table, each with its current shortcut as text.
    for (const TActionInfo& info : ActionTable())
        shortcuts.append({info.Name, ShortcutToText(Action(info.Name)->shortcut())});
    v.Shortcuts = shortcuts;
    return v;
}

void TfMainForm::SaveSettings(const QString& fileName, TSettingsSections sections) {
    // May throw EAppError when the file cannot be written; callers such as SavePresetFromDialog do
    // not catch it.
    TSettingsDocument::Save(fileName, CollectSettings(), sections);
}

void TfMainForm::LoadSettings(const QString& fileName) {
    TSettingsValues values;
    const TSettingsDocument::ReadResult result = TSettingsDocument::Load(fileName, values);
    // A missing file changes nothing and skips the refresh.
    if (result == TSettingsDocument::Missing)
        return;
    // A file that failed to load still has whatever values were read applied before the message is
    // shown, and the refresh follows as well.
    ApplySettings(values);
    if (result == TSettingsDocument::Failed)
        messages_.ShowMessage("Error loading settings");
    RefreshAfterLoad();
}

void TfMainForm::ApplySettings(const TSettingsValues& values) {
    ApplyTo(values.CDDBversion, CDDBversion);
    if (values.sdxLocation) {
        sdxLocation = *values.sdxLocation;
        frOptions_->lblSDXdir->setText(sdxLocation);
    }
    // Each pair holds a pointer to the optional host and its edit; only hosts that are present
    // replace the edit's text.
    for (auto [value, edit] : {std::pair{&values.FreeDbHost, frOptions_->editFreeDbHost},
                               std::pair{&values.SFXdbHost, frOptions_->editSFXdbHost},
                               std::pair{&values.WebHost, frOptions_->editWebHost}})
        if (*value)
            edit->setText(**value);
    // Order: layout (which may switch the mode), ripper, renamer (which lists the last folder),
    // and shortcuts last.
    ApplyLayout(values);
    ApplyRipper(values);
    ApplyRenamer(values);
    ApplyShortcuts(values);
}

void TfMainForm::ApplyLayout(const TSettingsValues& values) {
    if (values.ColumnWidth)
        soundList_->SetColumnWidth(*values.ColumnWidth);
    ApplyTo(values.TagWidth, TagWidth);
    ApplyTo(values.TagHeight, TagHeight);
    ApplyTo(values.TagX, TagX);
    ApplyTo(values.TagY, TagY);
    if (values.MODE) {
        if (*values.MODE == "RipMode")
            ShowImportMode();
        else
            ShowRenameMode();
    }
    if (values.CDtab)
        frCdimport_->PageControl->setCurrentIndex(*values.CDtab);
    // Starts from the current frame, so only the given coordinates change; with just Width 800,
    // left, top and height stay as they were.
    QRect frame = geometry();
    if (values.Left)
        frame.moveLeft(*values.Left);
    if (values.Top)
        frame.moveTop(*values.Top);
    if (values.Width)
        frame.setWidth(*values.Width);
    if (values.Height)
        frame.setHeight(*values.Height);
    // The frame is adjusted by ReachableFrame against the screens' usable areas and the title
    // strip's height, and only when at least one coordinate was given.
    if (values.Left || values.Top || values.Width || values.Height)
        setGeometry(ReachableFrame(frame, AvailableScreenAreas(), titleStrip_->height()));
}

// The primary screen comes first and the others follow in Qt's order; with no primary screen only
// the others are listed.
QList<QRect> TfMainForm::AvailableScreenAreas() {
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

void TfMainForm::ApplyRipper(const TSettingsValues& values) {
    if (values.DriveNumber)
        frOptions_->SelectDrive(*values.DriveNumber);
    ApplyTo(values.cdOutputRoot, cdOutputRoot);
    ApplyCheck(values.cdAutoMusFreeDb, frOptions_->chkAutoMusFreeDB);
    ApplyCheck(values.cdAutoSFXFreeDb, frOptions_->chkAutoSFXFreeDB);
    ApplyCheck(values.cdAutoPost, frOptions_->chkDoPost);
    ApplyCheck(values.cdAutoSFXdb, frOptions_->chkAutoSFXdb);
    ApplyNaming(values.CdNaming, CdNaming);
    if (values.ShortCount)
        frOptions_->shortSpin->setValue(qBound(5, *values.ShortCount, 200));
    if (values.AudioFormat) {
        // Imports write WAV or MP3 only; any other text leaves the output as it was.
        TAudioFormat format = OutputFormat.AudioFormat;
        // Text that does not parse leaves `format` as the current one, so the assignment keeps the
        // output unchanged.
        if (AudioFormatFromText(*values.AudioFormat, format) && (format == sfwav || format == sfmp3))
            OutputFormat.AudioFormat = format;
    }
    // Sample rate, bit depth and bit rate are taken as stored, without a range check.
    ApplyTo(values.SampleRate, OutputFormat.SampleRate);
    ApplyTo(values.BitDepth, OutputFormat.BitDepth);
    ApplyTo(values.BitRate, OutputFormat.BitRate);
    ApplyCheck(values.chkSFXbwav, frCdimport_->chkSFXbwav);
    ApplyCheck(values.chkSfxId3, frCdimport_->chkSfxId3);
    ApplyCheck(values.chksfxIXML, frCdimport_->chksfxIXML);
    ApplyCheck(values.chkMusicbwav, frCdimport_->chkMusicBwav);
    ApplyCheck(values.chkMusicId3, frCdimport_->chkMusicID3);
    ApplyCheck(values.chkMusicIXML, frCdimport_->chkMusicIXML);
}

void TfMainForm::ApplyRenamer(const TSettingsValues& values) {
    ApplyNaming(values.RenameNaming, RenameNaming);
    ApplyCheck(values.DoRename, frRename_->chkDoRename);
    ApplyCheck(values.DoBwav, frRename_->chkSFXbwav);
    ApplyCheck(values.DoID3, frRename_->chkSfxId3);
    ApplyCheck(values.DoiXML, frRename_->chksfxIXML);
    if (values.LastFolder)
        ApplyLastFolder(*values.LastFolder);
}

void TfMainForm::ApplyLastFolder(const QString& folder) {
    // When neither the folder nor any parent exists, the tree and the current folder stay as they
    // were, yet the current folder is still listed below.
    const QString existing = ExistingFolderOrParent(folder);
    if (!existing.isEmpty()) {
        SelectFolderInTree(existing);
        SetCurrentFolder(DiskPath(existing));
    }
    try {
        // The listing runs even when no stored folder could be found.
        ListCurrentFolder();
    } catch (const std::exception&) {
        // A folder that cannot be listed must not stop the rest of the settings.
    }
}

void TfMainForm::ApplyShortcuts(const TSettingsValues& values) {
    if (!values.Shortcuts)
        return;
    // For each action the first entry with its name wins; names not in the table are ignored, and
    // actions not in the document keep their shortcuts.
    for (const TActionInfo& info : ActionTable()) {
        for (const auto& [name, text] : *values.Shortcuts) {
            if (name == info.Name) {
                Action(info.Name)->setShortcut(TextToShortcut(text));
                break;
            }
        }
    }
}

void TfMainForm::RefreshAfterLoad() {
    ShowOutputFormat();
    frRename_->lblFilenameDemo->setText(RenameNaming.Demo);
    // Import names are recomputed only in import mode; the rename demo is refreshed in either
    // mode.
    if (importMode_)
        RecomputeImportNames();
}

void TfMainForm::ShowOutputFormat() {
    frCdimport_->ShowOutputInfo(FirstTargetText(), CdNaming.Demo, OutputFormatText(OutputFormat));
    // bext and iXML are WAV chunks: an MP3 import can only carry ID3.
    const bool wav = OutputFormat.AudioFormat == sfwav;
    // The boxes are disabled for MP3 but keep their checked state, which CollectSettings still
    // saves.
    for (QCheckBox* box : {frCdimport_->chkMusicBwav, frCdimport_->chkMusicIXML,
                           frCdimport_->chkSFXbwav, frCdimport_->chksfxIXML})
        box->setEnabled(wav);
}

void TfMainForm::FillPresetBox() {
    // Only .xml files, sorted by name ignoring case; completeBaseName drops the last suffix, so
    // "Loud.mix.xml" shows as "Loud.mix".
    const QStringList files =
        QDir(PresetFolder()).entryList({"*.xml"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Names are appended after whatever the box already holds; the box is not cleared here.
    for (const QString& file : files)
        cmbPresets_->addItem(QFileInfo(file).completeBaseName());
}

void TfMainForm::cmbPresetSelect(int index) {
    btnUpdatePreset_->show();
    // Any row after the first loads the preset file named by its text; row 0 opens the new-preset
    // dialog.
    if (index > 0) {
        LoadSettings(PresetFolder() + "/" + cmbPresets_->itemText(index) + ".xml");
        return;
    }
    TfNewPreset dialog(this);
    // A cancelled dialog or an unusable name puts the box back on row 0.
    if (!RunPresetDialog(dialog) || !SavePresetFromDialog(dialog, false))
        cmbPresets_->setCurrentIndex(0);
}

void TfMainForm::btnUpdatePresetClick() {
    // Row 0 or no selection has no preset to update.
    if (cmbPresets_->currentIndex() <= 0)
        return;
    TfNewPreset dialog(this);
    dialog.Nameedit->setText(cmbPresets_->currentText());
    // The name is locked, so an update always writes back to the selected preset's file.
    dialog.Nameedit->setEnabled(false);
    if (RunPresetDialog(dialog))
        SavePresetFromDialog(dialog, true);
}

bool TfMainForm::SavePresetFromDialog(TfNewPreset& dialog, bool fromUpdate) {
    const QString name = dialog.Nameedit->text();
    // An unusable name writes nothing and returns false, which sends cmbPresetSelect back to row
    // 0.
    if (!TfNewPreset::IsUsableName(name))
        return false;
    // Only the sections picked in the dialog are written, and a write failure throws out of here.
    SaveSettings(PresetFolder() + "/" + name + ".xml", dialog.Sections());
    // A new preset is added only when its name is not listed yet, so saving under an existing name
    // overwrites that file without a second entry.
    if (!fromUpdate && cmbPresets_->findText(name, Qt::MatchExactly) < 0)
        cmbPresets_->addItem(name);
    cmbPresets_->setCurrentIndex(cmbPresets_->findText(name, Qt::MatchExactly));
    return true;
}
