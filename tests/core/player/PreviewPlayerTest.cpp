/*
 * Tests of the preview player, which plays a CD track through an ICdPreview or a file through a
 * player from an IAudioOutput, and of its time text and volume curve. The fixture builds the
 * player over a sound list, a fake drive, a fake output and a source factory that gives ten
 * seconds of silence for any non-empty path. Tests drive it through PlaySelected, PlayBtnClick,
 * the sliders and AudioGUItimerTimer ticks. They then check View(), the record's Status and what
 * the fakes recorded. The last bool argument is true in the import-mode tests and false in the
 * rename-mode tests, and it decides how the end of play and a failure look.
 */
#include "common/TTestDir.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/cdimport/TFakeAudioOutput.h"
#include "core/cdimport/TMemoryPcmSource.h"
#include "core/player/FormatPlayTime.h"
#include "core/player/ICdPreview.h"
#include "core/player/TPreviewPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// A drive whose preview shows what it was asked to do.
struct TFakeCdPreview : ICdPreview {
    // Records the track it was asked for and plays only when CanPlay allows, so a test can make
    // the drive refuse.
    bool PlayTrack(int track) override {
        Tracks.append(track);
        Playing = CanPlay;
        return CanPlay;
    }
    void StopPreview() override { Playing = false; }
    // Toggles counts how often the player pauses or resumes through the drive, for example when a
    // new track replaces the previous one.
    void TogglePreview() override {
        ++Toggles;
        Playing = !Playing;
    }
    void SetPreviewVolume(float volume) override { Volume = volume; }
    void SeekPreview(int percent) override { Seeks.append(percent); }
    // The player reads Percent and Seconds on each tick; tests set them directly to move the
    // preview along.
    int PreviewPercent() const override { return Percent; }
    double PreviewSeconds() const override { return Seconds; }

    QList<int> Tracks;
    QList<int> Seeks;
    bool CanPlay = true;
    bool Playing = false;
    int Toggles = 0;
    float Volume = 1.0f;
    int Percent = 0;
    double Seconds = 0;
};

// No sound device: every player asked for is refused.
struct TNoAudioOutput : IAudioOutput {
    // Init fails and CreatePlayer gives no player, so every file preview over this output fails.
    bool Init() override { return false; }
    std::unique_ptr<IAudioPlayer> CreatePlayer(std::unique_ptr<IPcmSource>) override { return nullptr; }
};

// The byte count the player reads as one second of audio. Ten of them make the ten-second source,
// so a seek to 25% lands at 441000 bytes and shows as 00:02.
const qint64 oneSecond = 176400;

struct PreviewPlayer : ::testing::Test {
    TSoundList sounds;
    TFakeCdPreview cd;
    TFakeAudioOutput output;
    int repaints = 0;
    // Declared after the fields that MakePlayer uses, since members are initialised in declaration
    // order.
    std::unique_ptr<TPreviewPlayer> player = MakePlayer(output);

    std::unique_ptr<TPreviewPlayer> MakePlayer(IAudioOutput& out) {
        // An empty path gives no source, which is how a test makes a file unplayable. Any other
        // path gives ten seconds of zero bytes, so no file has to exist.
        auto made = std::make_unique<TPreviewPlayer>(sounds, cd, out, [](const QString& path) {
            return path.isEmpty() ? nullptr
                                  : std::make_unique<TMemoryPcmSource>(QByteArray(10 * oneSecond, '\0'));
        });
        made->RepaintList = [this] { ++repaints; };
        return made;
    }
    // The list owns the record. The raw pointer handed to the player dangles once the list is
    // cleared.
    tsound* AddSound(TSoundStatus status, const QString& path = QString(), const QString& comment = QString()) {
        auto sound = std::make_unique<tsound>();
        sound->Status = status;
        sound->path = path;
        sound->Comment = comment;
        tsound* raw = sound.get();
        sounds.Add(std::move(sound));
        return raw;
    }
};
} // namespace

TEST(FormatPlayTime, TextsOfTheElapsedTime) {
    struct TCase {
        float seconds;
        const char* text;
    };
    // Under one second the text is in milliseconds, below an hour mm:ss, and from an hour
    // hh:mm:ss. Seconds are truncated: 59.7 shows 00:59. Negative, NaN and infinite values all
    // give "0 ms".
    const TCase cases[] = {
        {0.0f, "0 ms"},       {0.25f, "250 ms"},     {0.999f, "999 ms"},
        {59.7f, "00:59"},     {61.0f, "01:01"},      {1.0f, "00:01"},
        {600.0f, "10:00"},    {3599.9f, "59:59"},    {3600.0f, "01:00:00"},
        {3725.0f, "01:02:05"}, {-1.0f, "0 ms"},      {std::numeric_limits<float>::quiet_NaN(), "0 ms"},
        {std::numeric_limits<float>::infinity(), "0 ms"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatPlayTime(c.seconds), c.text) << c.seconds;
}

// 70 gives 0.7 × 0.7 × 0.7 = 0.343 and 50 gives 0.125. Values at or below zero give 0.
TEST(PreviewVolume, IsTheCubeOfTheSliderFraction) {
    EXPECT_NEAR(PreviewVolume(70), 0.343f, 1e-6);
    EXPECT_EQ(PreviewVolume(0), 0.0f);
    EXPECT_EQ(PreviewVolume(-5), 0.0f);
    EXPECT_EQ(PreviewVolume(100), 1.0f);
    EXPECT_NEAR(PreviewVolume(50), 0.125f, 1e-6);
}

// With nothing previewed yet, the play button has nothing to replay and returns ok.
TEST_F(PreviewPlayer, PlayBeforeAnythingWasPreviewedDoesNothing) {
    tsound* track = AddSound(ssCdTrack);
    EXPECT_TRUE(player->PlayBtnClick(track, 0, true).IsOk());
    EXPECT_FALSE(player->View().PlayDown);
    EXPECT_FALSE(player->View().TimerOn);
    EXPECT_TRUE(cd.Tracks.isEmpty());
    EXPECT_EQ(output.PlayersCreated, 0);
    EXPECT_EQ(track->Status, ssCdTrack);
}

TEST_F(PreviewPlayer, ACdTrackPlaysFromTheDiscAtTheSliderVolumeUntilItsEnd) {
    TTestDir dir;
    AddSound(ssCdTrack);
    tsound* track = AddSound(ssCdTrack, dir.File("02 Rain.wav"));
    ASSERT_TRUE(player->PlaySelected(track, 1, true).IsOk());
    EXPECT_EQ(cd.Tracks, QList<int>{1}); // the row is the track number
    EXPECT_TRUE(player->CdPreview());
    EXPECT_EQ(track->Status, ssplaying);
    EXPECT_TRUE(player->View().PlayDown);
    EXPECT_TRUE(player->View().TimerOn);
    // 0.343 is PreviewVolume(70), the volume the drive is given at the start.
    EXPECT_NEAR(cd.Volume, 0.343f, 1e-6);
    EXPECT_EQ(repaints, 1);

    cd.Percent = 40;
    cd.Seconds = 61.5;
    player->AudioGUItimerTimer(true);
    EXPECT_EQ(player->View().SliderPosition, 40);
    EXPECT_EQ(player->View().TimeText, "01:01");

    // At 100 percent the track has ended: the button comes up, the slider and time reset, and the
    // record gets its CD status back.
    cd.Percent = 100;
    player->AudioGUItimerTimer(true);
    EXPECT_FALSE(player->View().PlayDown);
    EXPECT_EQ(player->View().SliderPosition, 0);
    EXPECT_EQ(player->View().TimeText, "00:00");
    EXPECT_EQ(track->Status, ssCdTrack);
    player->AudioGUItimerTimer(true); // the button is up: this tick is the timer's last
    EXPECT_FALSE(player->View().TimerOn);

    // Imported to its path while it played, the track ends as an ordinary sound, and from
    // then on it plays from its file.
    cd.Percent = 0;
    ASSERT_TRUE(player->PlaySelected(track, 1, true).IsOk());
    // The file now exists on disk when play ends, so the record becomes an ordinary sound.
    dir.Write("02 Rain.wav", "RIFF");
    cd.Percent = 100;
    player->AudioGUItimerTimer(true);
    EXPECT_EQ(track->Status, ssnormal);
    ASSERT_TRUE(player->PlaySelected(track, 1, true).IsOk());
    EXPECT_FALSE(player->CdPreview());
    EXPECT_EQ(output.PlayersCreated, 1);
    // Playing from the file does not ask the drive again, so the drive has seen only the two CD
    // plays.
    EXPECT_EQ(cd.Tracks, (QList<int>{1, 1}));
}

TEST_F(PreviewPlayer, ANewTrackPutsThePreviousOneDownAndTheButtonStopsIt) {
    tsound* first = AddSound(ssCdTrack);
    tsound* second = AddSound(ssCdTrack);
    ASSERT_TRUE(player->PlaySelected(first, 0, true).IsOk());
    ASSERT_TRUE(player->PlaySelected(second, 1, true).IsOk());
    // Starting the second track toggles the first one once through the drive and gives the first
    // record back its CD status.
    EXPECT_EQ(first->Status, ssCdTrack);
    EXPECT_EQ(second->Status, ssplaying);
    EXPECT_EQ(cd.Toggles, 1);
    EXPECT_EQ(cd.Tracks, (QList<int>{0, 1}));

    player->VolSliderUserChange(0);
    EXPECT_EQ(cd.Volume, 0.0f);
    // On a CD track the play slider seeks the drive by percent.
    player->PlaySliderAfterUserChange(55);
    EXPECT_EQ(cd.Seeks, QList<int>{55});

    ASSERT_TRUE(player->PlayBtnClick(nullptr, -1, true).IsOk());
    EXPECT_FALSE(player->View().PlayDown);
    EXPECT_EQ(player->View().SliderPosition, 4);
    EXPECT_EQ(second->Status, ssCdTrack);
    EXPECT_EQ(cd.Toggles, 2);
}

TEST_F(PreviewPlayer, AFileInTheRenameModeStaysDownAtItsEndUntilTheUserStopsIt) {
    tsound* file = AddSound(ssRenameTag, "/Sounds/Door.wav", "Door.wav");
    ASSERT_TRUE(player->PlaySelected(file, 0, false).IsOk());
    ASSERT_NE(output.LastPlayer, nullptr);
    EXPECT_TRUE(output.LastPlayer->Playing);
    EXPECT_NEAR(output.LastPlayer->Volume, 0.343f, 1e-6);
    EXPECT_FALSE(player->CdPreview());
    EXPECT_EQ(file->Status, ssplaying);

    player->PlaySliderAfterUserChange(25); // a quarter of ten seconds
    EXPECT_EQ(output.LastPlayer->Position(), 10 * oneSecond / 4);
    player->AudioGUItimerTimer(false);
    EXPECT_EQ(player->View().SliderPosition, 25);
    EXPECT_EQ(player->View().TimeText, "00:02");

    output.LastPlayer->SetPosition(10 * oneSecond); // played to its end
    player->AudioGUItimerTimer(false);
    // In the rename mode a file at its end keeps the button down and the slider at 100.
    EXPECT_TRUE(player->View().PlayDown);
    EXPECT_EQ(player->View().SliderPosition, 100);
    EXPECT_EQ(file->Status, ssplaying);

    // The button stops the file and gives back the status the record had before it played.
    ASSERT_TRUE(player->PlayBtnClick(file, 0, false).IsOk());
    EXPECT_FALSE(player->View().PlayDown);
    EXPECT_EQ(file->Status, ssRenameTag); // its rename state, as before it played
    // Play again: the selection plays once more, from the start.
    ASSERT_TRUE(player->PlayBtnClick(file, 0, false).IsOk());
    EXPECT_TRUE(player->View().PlayDown);
    // Playing again creates a new audio player, starting at position 0, instead of rewinding the
    // old one.
    EXPECT_EQ(output.PlayersCreated, 2);
    EXPECT_EQ(output.LastPlayer->Position(), 0);
}

TEST_F(PreviewPlayer, AFileThatCannotPlaySaysSoAndTheImportModeResetsAtTheNextTick) {
    TNoAudioOutput none;
    // The player is rebuilt over an output that refuses every player.
    player = MakePlayer(none);
    tsound* file = AddSound(ssnormal, "/Sounds/Imported.wav");
    const TResult result = player->PlaySelected(file, 0, true);
    EXPECT_EQ(result.ErrorText(), "Cant play the sound!");
    // In the import mode the button stays down after the failure until the next tick puts it up.
    EXPECT_TRUE(player->View().PlayDown);
    player->AudioGUItimerTimer(true);
    EXPECT_FALSE(player->View().PlayDown);
    EXPECT_EQ(player->View().SliderPosition, 0);

    // Nor does a track without a sound output play silently.
    cd.CanPlay = false;
    tsound* track = AddSound(ssCdTrack);
    // The same message comes when the drive refuses a track.
    EXPECT_EQ(player->PlaySelected(track, 1, true).ErrorText(), "Cant play the sound!");

    // An unreadable file in the rename mode: the message, and the button stays down.
    player = MakePlayer(output);
    // An empty path makes the factory return no source.
    tsound* broken = AddSound(ssnormal, QString());
    EXPECT_EQ(player->PlaySelected(broken, 2, false).ErrorText(), "Cant play the sound!");
    player->AudioGUItimerTimer(false);
    // In the rename mode the tick leaves the button down after a failure.
    EXPECT_TRUE(player->View().PlayDown);
}

TEST_F(PreviewPlayer, StopLetsGoOfTheFileAndASoundThatLeftTheListIsForgotten) {
    tsound* file = AddSound(ssnormal, "/Sounds/Door.wav");
    ASSERT_TRUE(player->PlaySelected(file, 0, false).IsOk());
    // Stop puts the button up and gives the record back its status from before play.
    player->Stop(false);
    EXPECT_FALSE(player->View().PlayDown);
    EXPECT_EQ(file->Status, ssnormal);
    player->Stop(false); // nothing plays: nothing changes
    EXPECT_EQ(player->View().SliderPosition, 4);

    ASSERT_TRUE(player->PlaySelected(file, 0, false).IsOk());
    // Clearing the list frees the record. ForgetSoundIfGone then drops the player's hold on it, so
    // a later button click has nothing to replay.
    sounds.Clear();
    player->ForgetSoundIfGone();
    EXPECT_EQ(player->PreviewedSound(), nullptr);
    EXPECT_FALSE(player->View().PlayDown);
    EXPECT_TRUE(player->PlayBtnClick(nullptr, -1, false).IsOk()); // nothing to play again
    EXPECT_FALSE(player->View().PlayDown);
}

// A new list may hand a new record the address of the released one: the player must not take
// it for the sound it was playing (it would set the stranger's state).
TEST_F(PreviewPlayer, ARecordAtTheAddressOfTheReleasedOneIsNotTakenForIt) {
    tsound* file = AddSound(ssnormal, "/Sounds/Door.wav");
    ASSERT_TRUE(player->PlaySelected(file, 0, false).IsOk());
    const tsound* released = file;
    sounds.Clear();
    // Records are added until one gets the freed address, or 50 have been added. Either way, Stop
    // must forget the old sound and leave the new record's status alone.
    for (int i = 0; i < 50; ++i) {
        tsound* stranger = AddSound(ssRenameTag, "/Other/Wind.wav", "Wind.wav");
        if (stranger == released || i == 49) {
            player->Stop(false);
            EXPECT_EQ(player->PreviewedSound(), nullptr);
            EXPECT_EQ(stranger->Status, ssRenameTag);
            break;
        }
    }
}
