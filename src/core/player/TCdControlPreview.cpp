/*
 * Forwards each preview call to the drive access when there is one. With a null pointer, PlayTrack
 * fails, the other calls do nothing, and the readings report a finished track: 100 percent at zero
 * seconds.
 */
#include "core/player/TCdControlPreview.h"

#include "core/cdimport/TCDcontrol.h"

bool TCdControlPreview::PlayTrack(int track) { return cd_ && cd_->PlayTrack(track); }

void TCdControlPreview::StopPreview() {
    if (cd_)
        cd_->StopPreview();
}

void TCdControlPreview::TogglePreview() {
    if (cd_)
        cd_->TogglePreview();
}

void TCdControlPreview::SetPreviewVolume(float volume) {
    if (cd_)
        cd_->SetPreviewVolume(volume);
}

void TCdControlPreview::SeekPreview(int percent) {
    if (cd_)
        cd_->SeekPreview(percent);
}

int TCdControlPreview::PreviewPercent() const { return cd_ ? cd_->PreviewPercent() : 100; }

double TCdControlPreview::PreviewSeconds() const { return cd_ ? cd_->PreviewSeconds() : 0.0; }
