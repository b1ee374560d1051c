// Draws the README's pictures on the offscreen platform: the main window in the rename/tag mode
// with a folder of sound files, its panel filled in and some rows marked; the tag editor on
// three of its sounds; and a CD import of a disc image in progress.
// Usage: make_screenshots <output folder>
#include "core/app/TStandardErrorMessages.h"
#include "core/app/tsound.h"
#include "core/cdimport/TCDcontrol.h"
#include "core/cdimport/TCdImportController.h"
#include "core/cdimport/TLibcdioDrives.h"
#include "gui/app/TfMainForm.h"
#include "gui/cdimport/TQtAudioOutput.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/controls/DarkLook.h"
#include "gui/list/TCDripperList.h"
#include "gui/naming/TfrRename.h"
#include "gui/tags/TfTag.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>

#include <cstdio>

namespace {
// Each name becomes an empty file in the folder that main picks: seven .wav files and one .mp3.
const char* const soundNames[] = {
    "Birds chirping in the morning.wav", "Car pass by fast.wav",  "Door slam heavy wooden.wav",
    "Footsteps on gravel.wav",           "Rain on a tin roof.wav", "Thunder far away.wav",
    "Wind through pine trees.wav",       "Owl at night.mp3",
};

// grab() renders the widget into a pixmap without needing a screen, so it works on the offscreen
// platform; a failed save is reported on stderr and returns false, which main turns into exit code
// 1.
bool Save(QWidget& widget, const QString& file) {
    if (widget.grab().save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

// Picks the folder by loading a settings file whose Renamer LastFolder names it, then waits until
// the worker has listed it, so the rows exist before main fills the panel and marks rows.
void PickFolder(TfMainForm& form, const QTemporaryDir& program, const QString& folder) {
    QFile pick(program.filePath("pick.xml"));
    if (pick.open(QIODevice::WriteOnly))
        pick.write("<Trackmothsettings><Renamer><LastFolder>" + folder.toUtf8() +
                   "</LastFolder></Renamer></Trackmothsettings>");
    // Closing here flushes the written bytes before LoadSettings reads the file.
    pick.close();
    form.LoadSettings(pick.fileName());
    while (form.ListingFolder()) // the folder is read on a worker
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}
// A disc image of sine tones, 20 seconds a track, with CD-Text titles in its cue sheet.
void WriteDiscImage(const QString& folder) {
    QDir().mkpath(folder);
    const char* titles[] = {"Thunder, distant roll", "Rain on leaves", "Wind gusts, cold",
                            "Hail on a car roof"};
    QByteArray cue = "PERFORMER \"Moth Audio\"\nTITLE \"Weather 1\"\nFILE \"Weather.bin\" BINARY\n";
    QFile bin(QDir(folder).filePath("Weather.bin"));
    if (!bin.open(QIODevice::WriteOnly))
        return;
    // At 75 CD sectors a second, each track is 1,500 sectors, or 20 s.
    const int sectors = 20 * 75;
    for (int track = 0; track < 4; ++track) {
        // Track n starts at n × 20 s; for example, the third track (track 2) starts at 40 s and is
        // written as 00:40:00. The frame field stays 00 because every start falls on a whole
        // second.
        const int minutes = track * sectors / 75 / 60;
        const int seconds = track * sectors / 75 % 60;
        cue += QString("  TRACK %1 AUDIO\n    TITLE \"%2\"\n    INDEX 01 %3:%4:00\n")
                   .arg(track + 1, 2, 10, QChar('0'))
                   .arg(titles[track])
                   .arg(minutes, 2, 10, QChar('0'))
                   .arg(seconds, 2, 10, QChar('0'))
                   .toUtf8();
        // A 2,352-byte sector holds 588 stereo 16-bit frames (588 × 4 bytes). Every byte is
        // overwritten below, so the buffer can start uninitialized.
        QByteArray audio(sectors * 2352, Qt::Uninitialized);
        for (int frame = 0; frame < sectors * 588; ++frame) {
            // At an amplitude of 8000, the tone stays well inside the 16-bit range. The step grows
            // with the track, so each track has its own pitch: at 44,100 frames a second, track
            // 0's 0.02 rad a frame is about 140 Hz.
            const auto value = qint16(8000 * std::sin(frame * (track + 2) * 0.01));
            for (int channel = 0; channel < 2; ++channel) {
                // The same sample goes to both channels, low byte first (little-endian).
                audio[4 * frame + 2 * channel] = char(value & 0xFF);
                audio[4 * frame + 2 * channel + 1] = char((value >> 8) & 0xFF);
            }
        }
        // The tracks go back to back into the one bin file, so each track's offset matches its
        // INDEX time in the cue sheet.
        bin.write(audio);
    }
    QFile cueFile(QDir(folder).filePath("Weather.cue"));
    if (cueFile.open(QIODevice::WriteOnly))
        cueFile.write(cue);
}

// The import view while the second track of a disc image is ripped.
bool SaveImportInProgress(QApplication& app, const QString& output) {
    QTemporaryDir program;
    WriteDiscImage(program.filePath("discs"));
    TCDcontrol cd(std::make_unique<TLibcdioDrives>(program.filePath("discs"), false),
                  std::make_unique<TQtAudioOutput>());
    TStandardErrorMessages messages;
    TfMainForm form(program.path(), &cd, messages);
    form.StartUp();
    form.resize(1100, 687);
    form.show();
    form.StartCdDriveTimer();
    // Waits at most 300 × 10 ms = 3 s for the drive timer to find the image and list its tracks.
    for (int wait = 0; wait < 300 && form.Sounds().Count() == 0; ++wait) {
        app.processEvents();
        QThread::msleep(10);
    }
    TfrCdimport* panel = form.frCdimport();
    panel->editSeries->setText("Weather");
    panel->editCD->setText("Weather 1");
    panel->editPublisher->setText("Moth Audio");
    // setText does not emit textEdited, so the signal is emitted by hand for whatever the panel
    // does on a user's edit.
    emit panel->editSeries->textEdited("Weather");
    form.cdOutputRoot = program.filePath("out");
    QDir().mkpath(form.cdOutputRoot);
    form.Action("acRipDisc")->trigger();
    // Waits up to 2 s for row 1 (the second track) to show ssRipping. The wait ends at once if the
    // list has one row or fewer.
    for (int wait = 0; wait < 200 && form.Sounds().Count() > 1 && form.Sounds().Items(1)->Status != ssRipping;
         ++wait) {
        app.processEvents();
        QThread::msleep(10);
    }
    // Another 400 ms lets the progress advance and the window repaint before the grab.
    for (int wait = 0; wait < 40; ++wait) {
        app.processEvents();
        QThread::msleep(10);
    }
    const bool saved = Save(form, QDir(output).filePath("cd-import.png"));
    form.close();
    return saved;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyDarkLook(app);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(output);

    QTemporaryDir program;
    // QTemporaryDir replaces the XXXXXX, so the path shown in the window begins with a readable
    // "Sound library" name.
    QTemporaryDir library(QDir::tempPath() + "/Sound library-XXXXXX");
    const QString folder = library.filePath("Birds 2");
    QDir().mkpath(folder);
    for (const char* name : soundNames)
        QFile(QDir(folder).filePath(name)).open(QIODevice::WriteOnly);
    TStandardErrorMessages messages;
    TfMainForm form(program.path(), nullptr, messages);
    form.StartUp();
    form.RenameNaming.Mask = "%Trc; - %Ser; - %FDes;";
    form.RenameNaming.Demo = "/01 - SFX Series - Full Description.wav";
    form.ShowRenameMode();
    PickFolder(form, program, folder);
    TfrRename* panel = form.frRename();
    // The label is set by hand to the same Demo text, so the picture shows that text.
    panel->lblFilenameDemo->setText(form.RenameNaming.Demo);
    panel->editSeries->setText("Nature");
    panel->editCD->setText("Birds 2");
    panel->editPublisher->setText("Acme");
    for (QCheckBox* box : {panel->chkSFXbwav, panel->chkSfxId3, panel->chksfxIXML})
        box->setChecked(true);
    form.resize(1280, 687);
    form.show();
    TCDripperList* list = form.SoundList();
    // Five rows are checked, and row 2 is also selected, so the picture shows both states.
    for (int row : {0, 2, 3, 4, 6})
        list->SetChecked(row, true);
    list->AddToSelection(2);
    app.processEvents();
    bool saved = Save(form, QDir(output).filePath("rename-tag-mode.png"));

    // The editor gets rows 0, 2 and 4, which are three of the checked rows; LoadFromSounds has to
    // follow the Adds to read them.
    TfTag editor(program.path(), messages, &form);
    for (int row : {0, 2, 4})
        editor.Sounds.Add(list->Sound(row));
    editor.LoadFromSounds();
    editor.resize(460, 720);
    editor.show();
    app.processEvents();
    // Save comes before `&& saved`, so each picture is still attempted after an earlier failure;
    // the exit code is 0 only if all three pictures were written.
    saved = Save(editor, QDir(output).filePath("tag-editor.png")) && saved;
    editor.close();
    saved = SaveImportInProgress(app, output) && saved;
    return saved ? 0 : 1;
}
