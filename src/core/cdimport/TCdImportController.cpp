/*
 * Keeps the sound list in step with the disc in the selected drive and carries a rip import from
 * its start to its failure report. A drive-timer tick asks TCDcontrol for a look on a worker
 * thread; DiscLookedAt then empties the list or rebuilds it with one sound per track, applies
 * CD-Text and runs the lookups. A start checks the marks, folders and existing files, then queues
 * one rip job per marked sound. The job handler's progress and finish callbacks lead back to
 * Progress and JobsFinished.
 */
#include "core/cdimport/TCdImportController.h"

#include "core/app/IUserMessages.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/cdimport/ICdImportPanel.h"
#include "core/cdimport/IDiscLookups.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TJobHandler.h"
#include "core/naming/NameBuilders.h"
#include "core/naming/OutputPaths.h"
#include "core/tags/TagTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <exception>

namespace {
const char* const nothingMarked =
    "No sounds marked for ripping\nClick the circle next to the sounds or click Rip Disc";
} // namespace

TCdImportController::TCdImportController(TSoundList& sounds, TCDcontrol& cd, TJobHandler& jobs,
                                         ICdImportPanel& panel, IDiscLookups& lookups,
                                         IUserMessages& messages, QObject* parent)
    : QObject(parent), sounds_(sounds), cd_(cd), jobs_(jobs), panel_(panel), lookups_(lookups),
      messages_(messages) {
    // The panel's rows update on every rip step, but the progress line only while an import of
    // this controller runs.
    jobs_.OnRipProgress = [this] {
        panel_.RipProgressed();
        // The line follows the rows at once, not at the next tick of the paint timer.
        if (running_)
            panel_.ShowProgress(Progress());
    };
    jobs_.OnFinished = [this] { JobsFinished(); };
}

TCdImportController::~TCdImportController() {
    // Both callbacks capture this, so they are emptied before the controller goes.
    jobs_.OnRipProgress = {};
    jobs_.OnFinished = {};
}

// ---- The drive

void TCdImportController::CdDriveTimerTimer() {
    // No new look starts while one runs; that look's answer still reaches DiscLookedAt, which
    // checks the panel and the import again.
    if (!panel_.DriveCheckAllowed() || Running() || cd_.ReadingDisc())
        return;
    const int drive = panel_.DriveIndex();
    if (drive < 0)
        return;
    cd_.SelectDrive(drive);
    cd_.ReadDiscInBackground(this, [this](const TDiscRead& disc) { DiscLookedAt(disc); });
}

void TCdImportController::ReadDiscNow() {
    readForced_ = true;
    CdDriveTimerTimer();
}

void TCdImportController::DiscLookedAt(const TDiscRead& disc) {
    // Cleared before the checks below. A flag set while the tick returned early waits for the next
    // answer, counts for that answer only, and is used up even when that answer is dropped.
    const bool forced = std::exchange(readForced_, false);
    // The window may have gone busy or left the import mode while the drive answered.
    if (!panel_.DriveCheckAllowed() || Running())
        return;
    if (disc.DoorOpen) {
        // An open door empties the list once; later ticks find it empty and only clear the loaded
        // flag.
        if (sounds_.Count() > 0)
            ClearDisc();
        cd_.SetDiscLoaded(false);
    } else if (forced || !cd_.DiscLoaded() || sounds_.Count() == 0) {
        LoadDisc(disc);
    }
}

void TCdImportController::ClearDisc() {
    sounds_.Clear();
    discTracks_.clear();
    panel_.DiscCleared();
}

void TCdImportController::LoadDisc(const TDiscRead& disc) {
    discId_ = disc.DiscId;
    lookups_.ResetSelection();
    sounds_.Clear();
    discTracks_.clear();
    for (int i = 0; i < disc.TrackNames.size(); ++i) {
        auto sound = std::make_unique<tsound>();
        sound->Description = disc.TrackNames[i];
        sound->LengthSek = float(disc.Lengths.value(i, -1));
        // Index 0 gives "01", and index 11 gives "12".
        sound->ID3.Track = QString::asprintf("%.2d", i + 1);
        sound->Status = ssCdTrack;
        // The same reference goes into discTracks_ and into the sound list, so a track keeps its
        // disc index however the list is sorted.
        TSoundRef track(std::move(sound));
        discTracks_.append(track);
        sounds_.Add(std::move(track));
    }
    panel_.DiscListed(!disc.TrackNames.isEmpty());
    // Later ticks with the door closed then leave a listed disc alone.
    cd_.SetDiscLoaded(true);
    // After the list was sorted by the numbered names: titles must not reorder the tracks.
    ApplyCdText(disc.Text);
    RunNewDiscLookups();
}

void TCdImportController::ApplyCdText(const TCdText& text) {
    if (text.IsEmpty())
        return;
    // Stops at the shorter of the tracks and the titles; an empty title keeps the track's numbered
    // name.
    for (int i = 0; i < discTracks_.size() && i < text.TrackTitles.size(); ++i) {
        if (!text.TrackTitles[i].isEmpty())
            discTracks_[i]->Description = text.TrackTitles[i];
    }
    panel_.TakeCdText(text);
    panel_.DescriptionsChanged();
}

void TCdImportController::RunNewDiscLookups() {
    if (sounds_.Count() == 0)
        return;
    const TLookupOptions options = panel_.LookupOptions();
    // Music discs only try FreeDb, and only with its automatic option; the SFX database is never
    // asked for them.
    if (options.Music) {
        if (options.AutoMusicFreeDb)
            lookups_.FreeDb(true);
        return;
    }
    bool found = false;
    // For SFX discs the database comes first, and FreeDb is asked only when the disc id matched no
    // entry.
    if (options.AutoSfxDb) {
        int dbId = -1;
        found = lookups_.FindDbIdForDisc(discId_, dbId);
        if (found)
            lookups_.FillFromDatabase(dbId);
    }
    if (!found && options.AutoSfxFreeDb)
        lookups_.FreeDb(false);
}

// ---- Starting an import

bool TCdImportController::acRipDiscExecute() {
    if (Running())
        return false;
    panel_.MarkAll();
    return acRipSelectedExecute();
}

bool TCdImportController::acRipSelectedExecute() {
    // A second start would empty the queues under the running rip.
    if (Running())
        return false;
    panel_.ScrollToTop();
    const QList<TSoundRef> marked = panel_.MarkedSounds();
    if (marked.isEmpty()) {
        messages_.ShowMessage(nothingMarked);
        return false;
    }
    if (sounds_.Count() == 0)
        return false;
    const TImportRequest request = panel_.ImportRequest();
    panel_.RememberFields(request.Music);
    jobs_.Tagger().WriteID3 = request.WriteID3;
    jobs_.Tagger().WriteBwav = request.WriteBwav;
    jobs_.Tagger().WriteIXML = request.WriteIXML;
    if (request.OutputRoot.isEmpty() || !QFileInfo(request.OutputRoot).isDir()) {
        messages_.ShowMessage(request.OutputRoot.isEmpty()
                                       ? QString("No output folder")
                                       : "Invalid output folder\n" + request.OutputRoot);
        return false;
    }
    // The names follow the latest edits, even those the refresh timer has not reached yet.
    BuildImportNames(sounds_, request.Naming, request.ShortCount, request.Format.AudioFormat);
    // The paths must be built before the folder check and the count of existing files, because
    // both read sound->path.
    BuildOutputPaths(sounds_, request.Naming, request.OutputRoot);
    if (!CheckOutputFolders(marked, request.OutputRoot))
        return false;
    if (const int existing = ExistingOutputs(marked); existing > 0) {
        if (!messages_.AskYesNo(OverwriteQuestion(existing)))
            return false;
        // The question's event loop ran timers and queued calls: if the list was replaced
        // meanwhile (the window refuses that, but a second line of defence costs nothing),
        // the answer was about tracks that are no longer there.
        for (const TSoundRef& sound : marked)
            if (sounds_.IndexOf(sound.get()) < 0 || Running())
                return false;
    }
    jobs_.ResetJobs();
    jobs_.SetOutputFormat(request.Format);
    // Every sound, marked or not, goes back to the CD-track status before the new jobs are queued.
    for (tsound* sound : sounds_)
        sound->Status = ssCdTrack;
    QueueJobs(marked);
    // Set before StartJobs, so that progress or a finish reported from within the start is handled
    // as part of this import.
    running_ = true;
    cancelled_ = false;
    panel_.ImportStarted();
    panel_.ShowProgress(Progress());
    jobs_.StartJobs();
    // Sent in the background: the rip has already begun and never waits for the server.
    ReportToDatabase(request);
    return true;
}

bool TCdImportController::CheckOutputFolders(const QList<TSoundRef>& marked, const QString& root) {
    QSet<QString> folders;
    for (const TSoundRef& sound : marked)
        folders.insert(QFileInfo(sound->path).path());
    for (const QString& folder : folders) {
        // mkpath creates any missing folder. A folder that cannot be made refuses the whole start,
        // and the message names the root rather than that folder.
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
            messages_.ShowMessage("Invalid output folder\n" + root);
            return false;
        }
    }
    return true;
}

QString TCdImportController::OverwriteQuestion(int existing) {
    return QString("%1 files already exist in the output folder. Overwrite them?").arg(existing);
}

int TCdImportController::ExistingOutputs(const QList<TSoundRef>& marked) const {
    int existing = 0;
    for (const TSoundRef& sound : marked)
        existing += QFileInfo::exists(sound->path) ? 1 : 0;
    return existing;
}

void TCdImportController::QueueJobs(const QList<TSoundRef>& marked) {
    for (const TSoundRef& sound : marked) {
        // A sound that already carries iXML data keeps it; only sounds with empty iXML data get
        // the default.
        if (sound->XMLdata.isEmpty())
            MakeDefaultIxml(*sound);
        jobs_.AddRipJob(sound, TrackOf(sound.get()));
    }
    ripJobs_ = int(marked.size());
}

int TCdImportController::TrackOf(const tsound* sound) const {
    // The sound's index on the disc comes first; a sound not from the disc falls back to its place
    // in the list, which is negative when the list does not hold it.
    for (int track = 0; track < discTracks_.size(); ++track)
        if (discTracks_[track].get() == sound)
            return track;
    return sounds_.IndexOf(sound);
}

void TCdImportController::ReportToDatabase(const TImportRequest& request) {
    if (!request.ReportToDatabase || request.Music)
        return;
    // The import goes on whatever the database answers.
    try {
        const int dbId = lookups_.ChosenDbId();
        // A chosen database entry gets this disc id linked to it. Without a chosen entry, a new
        // one is added with the descriptions of all sounds in the list, marked or not.
        if (dbId >= 0) {
            lookups_.LinkDisc(dbId, discId_);
            return;
        }
        QStringList descriptions;
        for (const tsound* sound : sounds_)
            descriptions.append(sound->Description);
        lookups_.AddDisc(request.Publisher, request.Series, request.CD, discId_, descriptions);
    } catch (const std::exception&) {
    }
}

// ---- While it runs

TImportProgress TCdImportController::Progress() const {
    // The last argument tells whether a conversion step, MP3 encoding or resampling, follows the
    // rips.
    return TImportProgress::Compute(ripJobs_, jobs_.RipsDone(), jobs_.ConvIndex(), cd_.Percent(),
                                    jobs_.EncodeMp3() || jobs_.NeedsResample());
}

bool TCdImportController::RipPaintTimerTimer() {
    // Read before the update, so the caller can stop its timer once no rip is active.
    const bool ripping = jobs_.RipActive();
    if (const TsdxJob* job = jobs_.CurrentRipJob())
        job->sound->CopyCount = cd_.Percent();
    if (running_)
        panel_.ShowProgress(Progress());
    return ripping;
}

void TCdImportController::btnCancelClick() {
    if (!Running())
        return;
    // Marks the cancel, so Finishing stays true while the stopped rip or conversion completes its
    // file.
    cancelled_ = true;
    jobs_.CancelJobs();
}

bool TCdImportController::Running() const {
    return running_ || jobs_.RipInProgress() || jobs_.ConversionRunning();
}

void TCdImportController::StopForClose() {
    btnCancelClick();
    // No report box while the window closes: what was kept says so in its name.
    running_ = false;
    // User input is held back while events run, so queued calls from the worker threads are
    // delivered here; the short sleep keeps the wait from spinning.
    while (jobs_.RipInProgress() || jobs_.ConversionRunning()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
}

void TCdImportController::JobsFinished() {
    // After a cancel the stopped rip and a running conversion still end later; until then
    // they work on their sounds and files, and the window stays busy.
    if (jobs_.RipInProgress() || jobs_.ConversionRunning()) {
        panel_.ImportFinishing();
        return;
    }
    panel_.ImportEnded();
    // running_ is false after StopForClose, so a closing window gets no failure report.
    if (!running_)
        return;
    running_ = false;
    ReportFailures();
}

void TCdImportController::ReportFailures() {
    const QList<TImportFailure>& failures = jobs_.Failures();
    if (failures.isEmpty())
        return;
    QString text = "These tracks were not imported:";
    for (const TImportFailure& failure : failures)
        text += "\n" + failure.Text();
    messages_.ShowMessage(text);
}
