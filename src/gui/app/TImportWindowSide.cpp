/*
 * Adapts the main window to the CD import's two interfaces. The import controller asks it for the
 * panel's fields, the drive, the marked sounds and an import request. It also reports disc and
 * progress events, which become list refreshes, rip-button visibility, and gauge and status text.
 * Disc lookups and reports are forwarded to the metadata services' SFX database and CD import
 * lookups. A repaint timer runs during a rip until the controller's tick says stop; without
 * SetController it stops at its first tick.
 */
#include "gui/app/TImportWindowSide.h"

#include "core/app/tsound.h"
#include "core/cdimport/DiscFields.h"
#include "core/cdimport/TCdImportController.h"
#include "core/cdimport/TImportProgress.h"
#include "core/naming/DescriptionTools.h"
#include "core/naming/OutputPaths.h"
#include "core/services/TWaitingHttpClient.h"
#include "gui/app/TMetadataServices.h"
#include "gui/app/TfMainForm.h"
#include "gui/app/TfrOptions.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfrRename.h"
#include "gui/services/TCdImportLookups.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

TImportWindowSide::TImportWindowSide(TfMainForm& form) : form_(form) {
    // Owned by the form through its parent. Every 400 ms during a rip it wakes the list's painter.
    ripPaintTimer_ = new QTimer(&form);
    ripPaintTimer_->setObjectName("RipPaintTimer");
    ripPaintTimer_->setInterval(400);
    QObject::connect(ripPaintTimer_, &QTimer::timeout, &form, [this] { RipPaintTimerTimer(); });
}

// Page index 1 is the music tab; any other index counts as SFX.
bool TImportWindowSide::MusicTab() const { return form_.frCdimport()->PageControl->currentIndex() == 1; }

void TImportWindowSide::ApplyFields(bool music) {
    const TfrCdimport& panel = *form_.frCdimport();
    // Music copies artist, album, genre, year, disc and the music BWAV box; SFX copies series, CD,
    // publisher and the SFX BWAV box.
    if (music)
        ApplyMusicFields(form_.Sounds(), {panel.editArtist->text(), panel.editAlbum->text(),
                                          panel.editGenre->text(), panel.editYear->text(),
                                          panel.editDisc->text(), panel.chkMusicBwav->isChecked()});
    else
        ApplySfxFields(form_.Sounds(), {panel.editSeries->text(), panel.editCD->text(),
                                        panel.editPublisher->text(), panel.chkSFXbwav->isChecked()});
    form_.ScheduleListRefresh();
}

bool TImportWindowSide::DriveCheckAllowed() const {
    // Drive checks need a started window in import mode, an idle work state, at least one drive,
    // and no waiting HTTP request.
    return form_.Started() && form_.ImportMode() && form_.WorkState() == EWorkState::Idle &&
           form_.frOptions()->HasDrives() &&
           !TWaitingHttpClient::RequestRunning();
}

int TImportWindowSide::DriveIndex() {
    TfrOptions& options = *form_.frOptions();
    // With no drives this returns -1. If no drive is selected, the first is selected, and the
    // result is never below 0 even if the selection stays negative.
    if (!options.HasDrives())
        return -1;
    if (options.DriveNumber() < 0)
        options.SelectDrive(0);
    return std::max(options.DriveNumber(), 0);
}

void TImportWindowSide::ShowRipButtons(bool shown) {
    form_.frCdimport()->btnRipSel->setVisible(shown);
    form_.frCdimport()->btnRipDisc->setVisible(shown);
}

void TImportWindowSide::DiscCleared() {
    form_.SoundList()->RefreshList();
    ShowRipButtons(false);
}

void TImportWindowSide::DiscListed(bool hasTracks) {
    // Tracks only show the rip buttons; hiding them is left to DiscCleared.
    if (hasTracks)
        ShowRipButtons(true);
    form_.SoundList()->RefreshList();
    form_.ScheduleListRefresh();
}

void TImportWindowSide::TakeCdText(const TCdText& text) {
    TfrCdimport& panel = *form_.frCdimport();
    // CD-Text fills album and artist only where the fields are empty, so typed text is kept.
    if (panel.editAlbum->text().isEmpty())
        panel.editAlbum->setText(text.Album);
    if (panel.editArtist->text().isEmpty())
        panel.editArtist->setText(text.Performer);
}

void TImportWindowSide::DescriptionsChanged() {
    ApplyFields(MusicTab());
    // The second argument is true exactly when the music tab is not shown, so only the SFX tab's
    // titles follow the descriptions.
    SyncTitlesFromDescriptions(form_.Sounds(), !MusicTab());
    form_.SoundList()->InvalidateAll();
}

TLookupOptions TImportWindowSide::LookupOptions() const {
    const TfrOptions& options = *form_.frOptions();
    return {MusicTab(), options.chkAutoMusFreeDB->isChecked(), options.chkAutoSFXFreeDB->isChecked(),
            options.chkAutoSFXdb->isChecked()};
}

QList<TSoundRef> TImportWindowSide::MarkedSounds() const { return form_.SoundList()->MarkedSounds(); }

void TImportWindowSide::MarkAll() {
    form_.SoundList()->MarkAll();
    form_.SoundList()->PaintAll();
}

void TImportWindowSide::ScrollToTop() { form_.SoundList()->scrollToTop(); }

void TImportWindowSide::RememberFields(bool music) {
    TfrCdimport& panel = *form_.frCdimport();
    if (music) {
        // Music remembers artist and album; SFX remembers series, CD and publisher.
        for (const QLineEdit* edit : {panel.editArtist, panel.editAlbum})
            panel.MusicHistory.Add(edit->text());
    } else {
        // The rename panel suggests them too, in this run already; its list is never saved.
        for (const QLineEdit* edit : {panel.editSeries, panel.editCD, panel.editPublisher}) {
            panel.SFXHistory.Add(edit->text());
            form_.frRename()->SFXHistory.Add(edit->text());
        }
    }
}

TImportRequest TImportWindowSide::ImportRequest() {
    const TfrCdimport& panel = *form_.frCdimport();
    TImportRequest request;
    request.Music = MusicTab();
    // The current tab's fields are copied into the sounds first, so the sounds and the request
    // agree.
    ApplyFields(request.Music);
    // The tab chooses which ID3, BWAV and iXML boxes apply.
    request.WriteID3 = request.Music ? panel.chkMusicID3->isChecked() : panel.chkSfxId3->isChecked();
    request.WriteBwav = request.Music ? panel.chkMusicBwav->isChecked() : panel.chkSFXbwav->isChecked();
    request.WriteIXML = request.Music ? panel.chkMusicIXML->isChecked() : panel.chksfxIXML->isChecked();
    request.ReportToDatabase = form_.frOptions()->chkDoPost->isChecked();
    // Publisher, series and CD are always taken from the SFX fields, whichever tab is active.
    request.Publisher = panel.editPublisher->text();
    request.Series = panel.editSeries->text();
    request.CD = panel.editCD->text();
    request.OutputRoot = form_.cdOutputRoot;
    request.Format = form_.OutputFormat;
    request.Naming = form_.CdNaming;
    request.ShortCount = form_.ShortCount();
    return request;
}

void TImportWindowSide::ImportStarted() {
    form_.SoundList()->PaintAll();
    ripPaintTimer_->start();
    form_.SetBusy(true);
}

void TImportWindowSide::ShowProgress(const TImportProgress& progress) {
    // A maximum below 1 is raised to 1. Example: Maximum 0 would give the bar a 0..0 range, which
    // Qt draws as a busy bar instead of a position.
    form_.Gauge()->setMaximum(std::max(progress.Maximum, 1));
    form_.Gauge()->setValue(progress.Position);
    form_.StatusLine()->setText(progress.Label);
}

void TImportWindowSide::RipPaintTimerTimer() {
    form_.SoundList()->WakePainter();
    // The painter is woken once more in any case. The timer stops when no controller is set, or
    // when the controller's tick returns false.
    if (!controller_ || !controller_->RipPaintTimerTimer())
        ripPaintTimer_->stop();
}

void TImportWindowSide::RipProgressed() { form_.SoundList()->InvalidateAll(); }

void TImportWindowSide::ImportFinishing() {
    form_.StatusLine()->setText(FinishingConversionText);
    // Cancel is disabled while the conversion finishes, and ImportEnded enables it again.
    form_.CancelButton()->setEnabled(false);
}

void TImportWindowSide::ImportEnded() {
    form_.CancelButton()->setEnabled(true);
    form_.SetBusy(false);
    form_.SoundList()->InvalidateAll();
}

void TImportWindowSide::ResetSelection() { form_.Services()->SfxDb().ResetSelection(); }

void TImportWindowSide::FreeDb(bool music) { form_.Services()->CdImportLookups().btnFreeDbClick(music); }

bool TImportWindowSide::FindDbIdForDisc(const QString& discId, int& dbId) {
    return form_.Services()->SfxDb().FindDbIdForDisc(discId, dbId);
}

void TImportWindowSide::FillFromDatabase(int dbId) {
    // The panel is filled only if the database loaded the tracks of that id.
    if (form_.Services()->SfxDb().LoadTracks(dbId))
        form_.Services()->CdImportLookups().FillFromDatabase();
}

int TImportWindowSide::ChosenDbId() const { return form_.Services()->SfxDb().Client().DbId; }

void TImportWindowSide::SendReport(const std::optional<THttpRequest>& request) {
    // With no request nothing is sent and the status line stays as it is.
    if (!request)
        return;
    // The report goes out in the background, and its outcome is shown only on the status line.
    form_.Services()->SendInBackground(*request, [this](const TResult& outcome) {
        form_.StatusLine()->setText(outcome ? QStringLiteral("The disc was reported to the SFX CD database")
                                            : "The SFX CD database did not take the disc: " +
                                                  outcome.ErrorText());
    });
}

void TImportWindowSide::LinkDisc(int dbId, const QString& discId) {
    SendReport(form_.Services()->SfxDb().Client().LinkDiscRequest(dbId, discId));
}

void TImportWindowSide::AddDisc(const QString& publisher, const QString& series, const QString& cd,
                                const QString& discId, const QStringList& descriptions) {
    SendReport(form_.Services()->SfxDb().Client().AddDiscRequest(publisher, series, cd, discId,
                                                                 descriptions));
}
