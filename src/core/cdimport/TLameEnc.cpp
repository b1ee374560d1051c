/*
 * Builds lame's argument list and runs the encoder on the import's own rip, writing to a side
 * name. On success the rip is removed and the side name is returned for the job handler to put in
 * place. On any failure after a rip was found, the rip is moved to its ".wav" name and that
 * location is returned instead.
 */
#include "core/cdimport/TLameEnc.h"

#include "core/cdimport/OutputFilePlacement.h"
#include "core/cdimport/TFreeFileName.h"

#include <QFile>
#include <QFileInfo>

namespace {
// An option with a tag value, left out when the value is empty.
void AddTag(QStringList& arguments, const QString& option, const QString& value,
            const QString& frame = {}) {
    if (value.isEmpty())
        return;
    // With a frame, the value goes to lame as "FRAME=value": AddTag(arguments, "--tv", "Rock",
    // "TCON") adds "--tv" and "TCON=Rock". Without one, it adds "--tt" and "Rain".
    arguments << option << (frame.isEmpty() ? value : frame + '=' + value);
}
} // namespace

TLameEnc::TLameEnc(std::unique_ptr<IEncoderProgram> program, QObject* parent)
    : TConversionStage(parent), program_(std::move(program)) {}

TLameEnc::~TLameEnc() { WaitForWorker(); }

QStringList TLameEnc::Arguments(int bitRate, bool writeTags, const TmyID3tag& tags,
                                const QString& wavName, const QString& mp3Name) {
    // For example, a bit rate of 192 gives "-h -b 192", and a bit rate of 0 gives "-h -b 256".
    QStringList arguments{"-h", "-b", QString::number(bitRate == 0 ? 256 : bitRate)};
    if (writeTags) {
        AddTag(arguments, "--tt", tags.Title);
        AddTag(arguments, "--ta", tags.Artist);
        AddTag(arguments, "--tl", tags.Album);
        AddTag(arguments, "--ty", tags.Year);
        AddTag(arguments, "--tv", tags.GenreText, "TCON");
        AddTag(arguments, "--tv", tags.Publisher, "TPUB");
        AddTag(arguments, "--tv", tags.Disc, "TPOS");
        AddTag(arguments, "--tn", tags.Track);
    }
    // The input and output names come last, after every option.
    return arguments << wavName << mp3Name;
}

QString TLameEnc::WavNameFor(const QString& path) {
    // The dot must lie after the last '/' or '\' so that a dot in a folder name is not taken:
    // "a/v1.2/Track 02" becomes "a/v1.2/Track 02.wav", and "a/Track 02.mp3" becomes "a/Track
    // 02.wav".
    const int dot = int(path.lastIndexOf('.'));
    const int folderEnd = int(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')));
    return (dot > folderEnd ? path.left(dot) : path) + ".wav";
}

QString TLameEnc::RipNameFor(const QString& mp3Path) { return TFreeFileName::For(mp3Path + ".rip.wav"); }

QString TLameEnc::KeepRipAsWav(const QString& ripPath, const QString& mp3Path) {
    // An empty result means the move did not happen, so the audio is still at `ripPath` and that
    // path is returned.
    const QString kept = TFreeFileName::MoveTo(ripPath, WavNameFor(mp3Path));
    return kept.isEmpty() ? ripPath : kept;
}

TConversionResult TLameEnc::Failed(const QString& reason, const TConversionInput& input) {
    // The third field tells the handler where the audio was kept.
    return {false, reason, KeepRipAsWav(input.RipPath, input.Path), {}};
}

TConversionResult TLameEnc::Convert(const TConversionInput& input) {
    const QString& mp3 = input.Path;
    const QString& rip = input.RipPath;
    // Without a rip of its own the stage has nothing it may move or encode.
    if (rip == mp3 || !QFileInfo::exists(rip))
        return {false, QString("No ripped audio to encode for \"%1\"").arg(mp3), {}, {}};

    const QString partial = SideNameFor(mp3);
    const TEncoderRun run = program_->Run(
        Arguments(input.Format.BitRate, input.WriteTags, input.Tags, rip, partial));
    QString reason;
    // The checks run in order. A run that exits with code 0 still fails when the side name holds
    // no bytes or does not exist, since QFileInfo reports size 0 for a missing file.
    if (!run.Started)
        reason = "Error starting encoding!";
    else if (!run.Succeeded)
        reason = "The encoder ended with an error";
    else if (QFileInfo(partial).size() <= 0)
        reason = "The encoder wrote no MP3";
    if (!reason.isEmpty()) {
        if (run.Started)
            QFile::remove(partial); // a name nothing had before the encoder ran
        return Failed(reason, input);
    }
    // The rip is deleted only once the MP3 has bytes. The fourth field hands the side name on.
    QFile::remove(rip);
    return {true, {}, {}, partial};
}
