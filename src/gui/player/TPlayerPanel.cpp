/*
 * Connects the top-bar player controls to a TPreviewPlayer. Each user action (a button click, a
 * slider move, a timer tick, or an explicit play or stop call from the window) goes to the player,
 * along with the window's mode and its first selected sound where the call needs them. ShowView
 * then copies the player's resulting view back into the button, the position slider, the time
 * label and the timer. Audio goes to the CD control's output, or to an output the panel owns when
 * there is no CD control. Exceptions in slots reach the user through ConnectShowingErrors, and
 * failed play results are shown after the view is refreshed.
 */
#include "gui/player/TPlayerPanel.h"

#include "core/app/ConnectShowingErrors.h"
#include "core/app/IUserMessages.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TSoundFileSource.h"
#include "core/player/TCdControlPreview.h"
#include "core/player/TPreviewPlayer.h"
#include "gui/cdimport/TQtAudioOutput.h"
#include "gui/controls/DarkPictures.h"
#include "gui/controls/TBitSlider.h"
#include "gui/controls/TCustomBitButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A successful result shows nothing; only a failure's error text reaches the user.
void ShowIfFailed(IUserMessages& messages, const TResult& result) {
    if (!result)
        messages.ShowMessage(result.ErrorText());
}
} // namespace

TPlayerPanel::TPlayerPanel(TSoundList& sounds, TCDcontrol* cd, IUserMessages& messages,
                           QWidget* parent)
    : QWidget(parent), messages_(messages), cdPreview_(std::make_unique<TCdControlPreview>(cd)) {
    // The output must exist before the player is made, because the player is handed a reference to
    // it. Being declared before player_, ownOutput_ and cdPreview_ are destroyed after the player
    // that refers to them.
    if (!cd)
        ownOutput_ = std::make_unique<TQtAudioOutput>();
    // The player gets a factory that opens a sound file by its path as a PCM source.
    player_ = std::make_unique<TPreviewPlayer>(
        sounds, *cdPreview_, cd ? cd->AudioOutput() : *ownOutput_,
        [](const QString& path) -> std::unique_ptr<IPcmSource> { return TSoundFileSource::Open(path); });
    // The lambda calls RepaintList at the moment the player asks, so a RepaintList the owner
    // assigns after construction still takes effect.
    player_->RepaintList = [this] { RepaintList(); };
    setObjectName("PlayerPanel");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PlayBtn = new TCustomBitButton(this);
    PlayBtn->setObjectName("PlayBtn");
    PlayBtn->SetUpImage(DarkGlyphPicture(QSize(32, 32), QString::fromUtf8("\u25b6"), false));
    PlayBtn->SetDownImage(DarkGlyphPicture(QSize(32, 32), QString::fromUtf8("\u25a0"), true));
    PlayBtn->SetDisabledImage(DarkDisabledPicture(QSize(32, 32)));
    PlayBtn->DontMessWithDown = true; // down exactly while the player plays
    PlayBtn->setToolTip("Play/Pause");
    layout->addWidget(PlayBtn);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    PlaySlider = new TBitSlider(this);
    PlaySlider->setObjectName("PlaySlider");
    PlaySlider->setMinimumWidth(60);
    column->addWidget(PlaySlider);
    auto* row = new QHBoxLayout;
    lblTime = new QLabel("00:00", this);
    lblTime->setObjectName("lblTime");
    lblTime->setMinimumWidth(44);
    row->addWidget(lblTime);
    VolSlider = new TBitSlider(this);
    VolSlider->setObjectName("VolSlider");
    VolSlider->setFixedWidth(50);
    // The idle position and the current position both start at the player's initial volume, so
    // slider and player agree before the first move.
    VolSlider->IdlePos = TPreviewPlayer::InitialVolume;
    VolSlider->SetPosition(TPreviewPlayer::InitialVolume);
    VolSlider->setToolTip("Volume");
    row->addWidget(VolSlider);
    column->addLayout(row);
    layout->addLayout(column, 1);

    AudioGUItimer = new QTimer(this);
    AudioGUItimer->setObjectName("AudioGUItimer");
    // One tick per second; ShowView alone decides whether the timer runs, following the player's
    // TimerOn.
    AudioGUItimer->setInterval(1000);
    ConnectShowingErrors(messages_, AudioGUItimer, &QTimer::timeout, this, &TPlayerPanel::AudioGUItimerTimer);
    ConnectShowingErrors(messages_, PlayBtn, &TCustomBitButton::OnClick, this, &TPlayerPanel::PlayBtnClick);
    // The position slider reports through AfterUserChange and the volume slider through
    // onUserChange. Each lambda reads its slider's position when the signal fires.
    ConnectShowingErrors(messages_, PlaySlider, &TBitSlider::AfterUserChange, this,
                         [this] { player_->PlaySliderAfterUserChange(PlaySlider->Position()); });
    ConnectShowingErrors(messages_, VolSlider, &TBitSlider::onUserChange, this,
                         [this] { player_->VolSliderUserChange(VolSlider->Position()); });
}

TPlayerPanel::~TPlayerPanel() = default;

void TPlayerPanel::ForgetSoundIfGone() {
    player_->ForgetSoundIfGone();
    ShowView();
}

void TPlayerPanel::PlaySelected() {
    const auto [sound, row] = FirstSelected();
    const TResult result = player_->PlaySelected(sound, row, ImportMode());
    // The view is refreshed before any error is shown, so the controls already reflect the failed
    // attempt while the message is up.
    ShowView();
    ShowIfFailed(messages_, result);
}

void TPlayerPanel::PlayBtnClick() {
    const auto [sound, row] = FirstSelected();
    const TResult result = player_->PlayBtnClick(sound, row, ImportMode());
    ShowView();
    ShowIfFailed(messages_, result);
}

void TPlayerPanel::StopPreview() {
    player_->Stop(ImportMode());
    ShowView();
}

void TPlayerPanel::AudioGUItimerTimer() {
    player_->AudioGUItimerTimer(ImportMode());
    ShowView();
}

// The timer is started only when inactive, because QTimer::start on a running timer restarts its
// interval and would push the next tick back each time.
void TPlayerPanel::ShowView() {
    const TPlayerView& view = player_->View();
    PlayBtn->SetDown(view.PlayDown);
    PlaySlider->SetPosition(view.SliderPosition); // ignored while the user drags it
    lblTime->setText(view.TimeText);
    if (!view.TimerOn)
        AudioGUItimer->stop();
    else if (!AudioGUItimer->isActive())
        AudioGUItimer->start();
}
