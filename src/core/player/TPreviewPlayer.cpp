/*
 * Plays one sound at a time: a CD track through ICdPreview, or a file through a player that
 * IAudioOutput makes from the opener's source. PlaySelected rests the previous sound, starts the
 * new one, reapplies the volume and sets the controls playing. The timer tick copies the position
 * into the view. The previewed sound's status switches between ssplaying and a resting status, and
 * RepaintList redraws the rows. Each public entry that touches the previewed sound first calls
 * ForgetSoundIfGone, so a record that has left the list is never used.
 */
#include "core/player/TPreviewPlayer.h"

#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/cdimport/IAudioOutput.h"
#include "core/player/FormatPlayTime.h"
#include "core/player/ICdPreview.h"

#include <QFileInfo>

#include <cmath>

TPreviewPlayer::TPreviewPlayer(TSoundList& sounds, ICdPreview& cd, IAudioOutput& output,
                               TFileOpener openFile)
    : sounds_(sounds), cd_(cd), output_(output), openFile_(std::move(openFile)) {}

TPreviewPlayer::~TPreviewPlayer() = default;

// In import mode, a sound whose path exists rests as a file, otherwise as a CD track. Outside it,
// a non-empty Comment gives ssRenameTag.
TSoundStatus TPreviewPlayer::RestingStatus(const tsound& sound, bool importMode) {
    if (importMode)
        return QFileInfo::exists(sound.path) ? ssnormal : ssCdTrack;
    return sound.Comment.isEmpty() ? ssnormal : ssRenameTag;
}

TResult TPreviewPlayer::PlaySelected(tsound* selected, int itemIndex, bool importMode) {
    ForgetSoundIfGone();
    // The previous sound must rest first, or two rows would show ssplaying.
    PutDownPrevious(importMode);
    TResult result = StartSelected(selected, itemIndex);
    // Reapplies the stored slider position, since a new stream may just have been made.
    VolSliderUserChange(volumePosition_);
    view_.PlayDown = true;
    view_.TimerOn = true;
    RepaintList();
    return result;
}

void TPreviewPlayer::PutDownPrevious(bool importMode) {
    if (!previewed_)
        return;
    previewed_->Status = RestingStatus(*previewed_, importMode);
    if (!importMode)
        return; // a new file preview replaces the stream
    if (cdPreview_)
        cd_.TogglePreview();
    else
        StopFile();
}

TResult TPreviewPlayer::StartSelected(tsound* selected, int itemIndex) {
    if (!selected)
        return TResult::Ok();
    // A CD track plays by its row index. Any other sound ends a running CD preview before its file
    // plays.
    if (selected->Status == ssCdTrack) {
        cdPreview_ = true;
        Preview(selected);
        selected->Status = ssplaying;
        // Without a sound output the track cannot play: say so rather than show a silent play.
        return cd_.PlayTrack(itemIndex) ? TResult::Ok() : TResult::Error(CantPlayText);
    }
    if (cdPreview_)
        cd_.StopPreview();
    cdPreview_ = false;
    Preview(selected);
    selected->Status = ssplaying;
    return PlayFile(selected);
}

TResult TPreviewPlayer::PlayFile(tsound* sound) {
    if (!sound)
        return TResult::Ok();
    // The old player is released before the new one is made, so two file streams never coexist.
    file_.reset();
    std::unique_ptr<IPcmSource> source = openFile_ ? openFile_(sound->path) : nullptr;
    file_ = output_.CreatePlayer(std::move(source));
    fileStreamMade_ = true;
    cdPreview_ = false;
    // A null source or a refused Play still leaves CD preview off and returns the error text.
    if (!file_ || !file_->Play())
        return TResult::Error(CantPlayText);
    return TResult::Ok();
}

void TPreviewPlayer::StopFile() {
    if (file_ && file_->IsPlaying()) {
        file_->Stop();
        file_.reset();
    }
}

TResult TPreviewPlayer::PlayBtnClick(tsound* selected, int itemIndex, bool importMode) {
    ForgetSoundIfGone();
    // With the button up, a click plays again only once some sound was previewed; otherwise it
    // does nothing.
    if (!view_.PlayDown) {
        if (previewed_)
            return PlaySelected(selected, itemIndex, importMode);
        return TResult::Ok();
    }
    Stop(importMode);
    return TResult::Ok();
}

void TPreviewPlayer::Stop(bool importMode) {
    ForgetSoundIfGone();
    // A file still playing with the button up is stopped as well.
    if (!view_.PlayDown && !(file_ && file_->IsPlaying()))
        return;
    if (cdPreview_)
        cd_.TogglePreview();
    else
        StopFile();
    view_.PlayDown = false;
    if (previewed_) {
        previewed_->Status = RestingStatus(*previewed_, importMode);
        RepaintList();
    }
    view_.SliderPosition = 4;
}

void TPreviewPlayer::VolSliderUserChange(int position) {
    volumePosition_ = position;
    const float volume = PreviewVolume(position);
    if (file_)
        file_->SetVolume(volume);
    // The drive gets the volume too, whether or not a track plays, so a later track starts at the
    // same level.
    cd_.SetPreviewVolume(volume);
}

void TPreviewPlayer::PlaySliderAfterUserChange(int position) {
    if (cdPreview_) {
        cd_.SeekPreview(position);
        return;
    }
    // The slider gives a share of the length: length 8000 at 25 gives position 2000.
    if (file_ && file_->IsPlaying())
        file_->SetPosition(qint64(std::nearbyint(double(file_->Length()) * position / 100.0)));
}

int TPreviewPlayer::FilePercent() const {
    // A released or empty stream counts as played to its end.
    if (!file_ || file_->Length() <= 0)
        return 100;
    // Position 1000 of length 3000 gives 33.3, rounded to 33.
    return int(std::nearbyint(double(file_->Position()) / double(file_->Length()) * 100.0));
}

void TPreviewPlayer::AudioGUItimerTimer(bool importMode) {
    ForgetSoundIfGone();
    if (!view_.PlayDown)
        view_.TimerOn = false; // this tick still completes
    int percent = 0;
    // With no previewed sound, the percent stays 0 and the time text is kept.
    if (previewed_) {
        if (cdPreview_) {
            percent = cd_.PreviewPercent();
            view_.TimeText = FormatPlayTime(float(cd_.PreviewSeconds()));
        } else {
            percent = FilePercent();
            view_.TimeText = FormatPlayTime(
                file_ ? float(file_->Format().BytesToSeconds(file_->Position())) : 0.0f);
        }
    }
    view_.SliderPosition = percent;
    // Only in import mode does 100 percent reset the controls; otherwise the slider stays at 100.
    if (percent == 100 && importMode)
        ShowEndOfTrack(importMode);
}

void TPreviewPlayer::ShowEndOfTrack(bool importMode) {
    if (previewed_)
        previewed_->Status = RestingStatus(*previewed_, importMode);
    view_.PlayDown = false;
    RepaintList();
    view_.SliderPosition = 0;
    view_.TimeText = "00:00";
}

void TPreviewPlayer::Preview(tsound* sound) {
    previewed_ = sound;
    previewedRef_ = sounds_.RefOf(sound);
}

void TPreviewPlayer::ForgetSoundIfGone() {
    // The weak share catches a record freed and replaced at the same address; IndexOf catches one
    // still alive but removed from the list.
    if (!previewed_ || (!previewedRef_.expired() && sounds_.IndexOf(previewed_) >= 0))
        return;
    previewed_ = nullptr;
    previewedRef_.reset();
    if (cdPreview_)
        cd_.StopPreview();
    file_.reset();
    cdPreview_ = false;
    // The controls return to their defaults: button up, timer off, "00:00".
    view_ = TPlayerView{};
}
