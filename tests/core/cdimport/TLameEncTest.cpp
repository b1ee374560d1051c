/*
 * Checks the stage that turns a ripped WAV into an MP3 through lame. Plain checks cover how
 * TLameEnc::Arguments builds the command line and how WavNameFor names a kept rip. Fixture tests
 * run one job through RunStageJob with a TFakeEncoderProgram, whose recorded runs, input and
 * output stand in for lame. The last tests start the real lame and read the tags back with
 * ffprobe. The fixture hands the fake to the stage as its owner and keeps a raw pointer to set its
 * result and inspect its runs; Job() writes the rip file, so it has to be called after any
 * clearing of the folder.
 */
#include "common/BorrowedSound.h"
#include "common/QtPrinters.h"
#include "common/SkipWithoutTool.h"
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/app/tsound.h"
#include "core/cdimport/RunStageJob.h"
#include "core/cdimport/TFakeEncoderProgram.h"
#include "core/cdimport/TLameEnc.h"
#include "core/cdimport/TLameProgram.h"
#include "core/cdimport/TSineWav.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {
// The 192 here reaches lame as "-b 192" in the tests below.
const TOutputFormat mp3At192{sfmp3, 192, 16, 44100};

// Every field is filled so the tests can see which tag goes out under which lame option; the title
// holds quotes and a comma, which must reach lame unchanged as one argument.
TmyID3tag SampleTags() {
    TmyID3tag tags;
    tags.Title = "Door \"slam\", heavy";
    tags.Artist = "Foley Series";
    tags.Album = "Doors and Gates";
    tags.Year = "2019";
    tags.GenreText = "Sound Effects";
    tags.Publisher = "Moth Audio";
    tags.Disc = "1/3";
    tags.Track = "7";
    return tags;
}

// The tags of an MP3 file as ffprobe reads them, "name=value" per line, and its format.
QStringList ProbeMp3(const QString& path) {
    // If ffprobe cannot start or is still running after 30 seconds, the list comes out empty or
    // short and the callers' contains checks fail rather than hang.
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "format=format_name:format_tags",
                            "-of", "default=noprint_wrappers=1", path});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class TLameEncTest : public ::testing::Test {
protected:
    // Once the fake is moved in, the stage owns it; program keeps pointing at it for as long as
    // stage lives.
    TLameEncTest() {
        auto fakeProgram = std::make_unique<TFakeEncoderProgram>();
        program = fakeProgram.get();
        stage = std::make_unique<TLameEnc>(std::move(fakeProgram));
        sound.path = dir.File("Track 01.mp3");
        sound.ID3 = SampleTags();
    }
    // The job of an MP3 import whose rip went into "Track 01.mp3.rip.wav".
    std::shared_ptr<TsdxJob> Job() {
        // Writing the rip here puts it back each time a test has cleared the folder; the job is a
        // waiting MP3 encode of sound, with the rip as its source.
        dir.Write("Track 01.mp3.rip.wav", ripped);
        return std::make_shared<TsdxJob>(
            TsdxJob{jkEncodeMp3, jsWaiting, BorrowedSound(sound), 0, dir.File("Track 01.mp3.rip.wav")});
    }
    // Plain files only, in QDir's default name order, which the expected lists below follow.
    QStringList Files() const { return QDir(dir.Path()).entryList(QDir::Files); }

    TTestDir dir;
    TRecordingMessages messages;
    // Not real audio: the fake encoder only records what it reads, so any bytes show whether the
    // rip reached it.
    const QByteArray ripped = "RIFF ripped samples";
    tsound sound;
    TFakeEncoderProgram* program = nullptr;
    std::unique_ptr<TLameEnc> stage;
};
} // namespace

// Arguments takes the bitrate, whether tags go out, the tags and the two paths. Traced: bitrate 0
// becomes "-b 256"; with the flag off, full tags add nothing; with it on, each non-empty tag adds
// its option and value in the order title, artist, album, year, genre, publisher, disc, track; the
// two paths always come last.
TEST(TLameEncArgumentsTest, PiecesGoAsSeparateArgumentsAndEmptyTagsStayOut) {
    const QString wav = "/x/Track 01.mp3.rip.wav";
    const QString mp3 = "/x/Track 01.mp3";
    TmyID3tag noGenre = SampleTags();
    noGenre.GenreText.clear();
    noGenre.Year.clear();
    EXPECT_EQ(TLameEnc::Arguments(192, false, SampleTags(), wav, mp3),
              QStringList({"-h", "-b", "192", wav, mp3}));
    EXPECT_EQ(TLameEnc::Arguments(0, false, {}, wav, mp3), QStringList({"-h", "-b", "256", wav, mp3}));
    EXPECT_EQ(TLameEnc::Arguments(128, true, SampleTags(), wav, mp3),
              QStringList({"-h", "-b", "128", "--tt", "Door \"slam\", heavy", "--ta", "Foley Series",
                           "--tl", "Doors and Gates", "--ty", "2019", "--tv", "TCON=Sound Effects",
                           "--tv", "TPUB=Moth Audio", "--tv", "TPOS=1/3", "--tn", "7", wav, mp3}));
    // With year and genre cleared, both "--ty" and the "TCON=" pair vanish, option included,
    // rather than going out empty.
    EXPECT_EQ(TLameEnc::Arguments(128, true, noGenre, wav, mp3),
              QStringList({"-h", "-b", "128", "--tt", "Door \"slam\", heavy", "--ta", "Foley Series",
                           "--tl", "Doors and Gates", "--tv", "TPUB=Moth Audio", "--tv", "TPOS=1/3",
                           "--tn", "7", wav, mp3}));
    // Flag on but every tag empty gives the same arguments as flag off.
    EXPECT_EQ(TLameEnc::Arguments(320, true, {}, wav, mp3), QStringList({"-h", "-b", "320", wav, mp3}));
}

// Only the extension of the file name is replaced: a dot in a folder name or inside the name
// itself does not count, and a name without an extension gets ".wav" appended.
TEST(TLameEncArgumentsTest, WavNameReplacesTheExtension) {
    EXPECT_EQ(TLameEnc::WavNameFor("/x/Track 01.mp3"), "/x/Track 01.wav");
    EXPECT_EQ(TLameEnc::WavNameFor("/x.y/Track 01"), "/x.y/Track 01.wav");
    EXPECT_EQ(TLameEnc::WavNameFor("/x/Rain. Heavy.mp3"), "/x/Rain. Heavy.wav");
}

// After a successful run the stage leaves only the side file "Track 01.mp3.part": the rip is gone
// and the final MP3 name is not taken yet.
TEST_F(TLameEncTest, EncodesTheRipIntoASideFileAndRemovesTheRipOnlyOnceTheMp3IsWhole) {
    // Files of the user's that only look like the stage's: none is read, replaced or deleted.
    dir.Write("Track 01.wav", "an earlier WAV import");
    dir.Write("Track 01.mp3_", "a file of the user's");
    const auto job = Job();

    ASSERT_TRUE(RunStageJob(*stage, job, mp3At192, true));

    ASSERT_EQ(program->Runs.size(), 1);
    // The arguments open with "-h" and the bitrate, and the title is the first tag.
    EXPECT_EQ(program->Runs[0].mid(0, 5), QStringList({"-h", "-b", "192", "--tt", sound.ID3.Title}));
    // "-h", "-b", "192" plus eight tag pairs make 19 arguments, so index 19 is the WAV and index
    // 20 the MP3.
    EXPECT_EQ(program->Runs[0].value(19), dir.File("Track 01.mp3.rip.wav"));
    // The fake read the rip file, so the encoder got the ripped bytes.
    EXPECT_EQ(program->InputSeen, ripped);
    EXPECT_EQ(Files(), QStringList({"Track 01.mp3.part", "Track 01.mp3_", "Track 01.wav"}))
        << "the job handler gives the MP3 its name";
    // The result's Output is the side file, the one the job handler later renames.
    EXPECT_EQ(stage->LastResult().Output, dir.File("Track 01.mp3.part"));
    EXPECT_EQ(dir.Read("Track 01.mp3.part"), program->Output);
    EXPECT_EQ(dir.Read("Track 01.wav"), "an earlier WAV import");
    EXPECT_EQ(dir.Read("Track 01.mp3_"), "a file of the user's");
    // Success marks both the sound and the job as done.
    EXPECT_EQ(sound.Status, ssDone);
    EXPECT_EQ(job->JobState, jsDone);
    EXPECT_TRUE(stage->LastResult().Succeeded);
    EXPECT_TRUE(messages.Messages.isEmpty());
}

// Each case is one way the encoder can fail, with the reason the stage must give; every time the
// rip survives as "Track 01 2.wav", because "Track 01.wav" is already taken.
TEST_F(TLameEncTest, FailedEncodingKeepsTheRipUnderAWavNameNothingHad) {
    struct TCase {
        const char* Name;
        // The encoder's outcome as {started, succeeded}, as the case names show.
        TEncoderRun Result;
        QByteArray Output;
        bool Mp3Exists;
        QString Reason;
    };
    const TCase cases[] = {
        {"cannot start", {false, false}, "", false, "Error starting encoding!"},
        {"exits with an error", {true, false}, "half an MP3", true, "The encoder ended with an error"},
        {"writes no MP3", {true, true}, "", false, "The encoder wrote no MP3"},
    };
    // Each case starts from an empty folder plus the earlier WAV, so no file left by one case
    // changes the names in the next.
    for (const TCase& c : cases) {
        for (const QString& file : Files())
            QFile::remove(dir.File(file));
        dir.Write("Track 01.wav", "an earlier WAV import");
        // Here an older MP3 sits under the target name; the failed encode's half output must not
        // replace it.
        if (c.Mp3Exists)
            dir.Write("Track 01.mp3", "an earlier MP3 import");
        program->Result = c.Result;
        program->Output = c.Output;

        ASSERT_TRUE(RunStageJob(*stage, Job(), mp3At192, false)) << c.Name;

        const TConversionResult& result = stage->LastResult();
        EXPECT_FALSE(result.Succeeded) << c.Name;
        EXPECT_EQ(result.Reason.toStdString(), c.Reason.toStdString()) << c.Name;
        // The kept WAV skips the taken "Track 01.wav" and gets the next free numbered name.
        EXPECT_EQ(result.KeptAs, dir.File("Track 01 2.wav")) << c.Name;
        EXPECT_EQ(sound.Status, sserror) << c.Name;
        // No ".part" or rip file is left, whatever the fake wrote.
        EXPECT_EQ(Files(), c.Mp3Exists ? QStringList({"Track 01 2.wav", "Track 01.mp3", "Track 01.wav"})
                                       : QStringList({"Track 01 2.wav", "Track 01.wav"}))
            << c.Name;
        EXPECT_EQ(dir.Read("Track 01 2.wav"), ripped) << c.Name;
        EXPECT_EQ(dir.Read("Track 01.wav"), "an earlier WAV import") << c.Name;
        if (c.Mp3Exists) {
            EXPECT_EQ(dir.Read("Track 01.mp3"), "an earlier MP3 import") << c.Name;
        }
        EXPECT_TRUE(messages.Messages.isEmpty()) << c.Name;
    }
}

// When the rip's path is the MP3's own path, the encoder is never started; the sound ends in error
// and the file stays as it was.
TEST_F(TLameEncTest, RipUnderTheMp3NameIsNotTouched) {
    dir.Write("Track 01.mp3", ripped);

    ASSERT_TRUE(RunStageJob(*stage, std::make_shared<TsdxJob>(TsdxJob{jkEncodeMp3, jsWaiting, BorrowedSound(sound), 0,
                                                                      sound.path}),
                            mp3At192, false));

    EXPECT_TRUE(program->Runs.isEmpty());
    EXPECT_EQ(sound.Status, sserror);
    EXPECT_EQ(Files(), QStringList({"Track 01.mp3"}));
    EXPECT_EQ(dir.Read("Track 01.mp3"), ripped);
}

// Skipped unless both tools are present. The MP3 path holds quotes, so passing it to a real
// process is checked as well.
TEST(TLameProgramTest, RealLameWritesTheTagsReadBack) {
    SKIP_WITHOUT_TOOL("lame");
    SKIP_WITHOUT_TOOL("ffprobe");
    TTestDir dir;
    tsound sound;
    sound.path = dir.File("Track \"07\".mp3");
    sound.ID3 = SampleTags();
    const QString rip = TLameEnc::RipNameFor(sound.path);
    ASSERT_TRUE(TSineWav::Write(rip, 44100, 1.0, 1000.0)); // the ripper's WAV data
    TLameEnc stage(std::make_unique<TLameProgram>());

    ASSERT_TRUE(RunStageJob(stage, std::make_shared<TsdxJob>(TsdxJob{jkEncodeMp3, jsWaiting, BorrowedSound(sound), 6, rip}),
                            mp3At192, true));

    EXPECT_EQ(sound.Status, ssDone);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList({"Track \"07\".mp3.part"}));
    const QStringList probed = ProbeMp3(stage.LastResult().Output);
    // ffprobe shows the year as date, TCON as genre, TPUB as publisher and TPOS as disc.
    for (const char* expected :
         {"format_name=mp3", "TAG:title=Door \"slam\", heavy", "TAG:artist=Foley Series",
          "TAG:album=Doors and Gates", "TAG:date=2019", "TAG:genre=Sound Effects",
          "TAG:publisher=Moth Audio", "TAG:disc=1/3", "TAG:track=7"})
        EXPECT_TRUE(probed.contains(expected)) << expected << " in " << probed.join(" | ").toStdString();
}

TEST(TLameProgramTest, RealLameUnderTheCLocaleKeepsNonAsciiTitlesAndWritesNoEmptyGenre) {
    // The program may be started under the C locale; lame must not see it.
    const QByteArray oldLocale = qgetenv("LC_ALL");
    // Set for this process, so lame, started from it, inherits the C locale too.
    qputenv("LC_ALL", "C");
    TTestDir dir;
    tsound sound;
    sound.path = dir.File("Track 08.mp3");
    // Letters outside ASCII, which the C locale cannot represent.
    sound.ID3.Title = QString::fromUtf8("Tür knarrt – Ōsaka");
    sound.ID3.Artist = "Foley Series";
    const QString rip = TLameEnc::RipNameFor(sound.path);
    ASSERT_TRUE(TSineWav::Write(rip, 44100, 1.0, 1000.0));
    TLameEnc stage(std::make_unique<TLameProgram>());

    const bool ran = RunStageJob(stage, std::make_shared<TsdxJob>(TsdxJob{jkEncodeMp3, jsWaiting, BorrowedSound(sound), 7, rip}),
                                 mp3At192, true);
    // Restored before the assertions, since a failing ASSERT returns at once and would leave
    // LC_ALL set for later tests.
    qputenv("LC_ALL", oldLocale);

    ASSERT_TRUE(ran);
    EXPECT_EQ(sound.Status, ssDone);
    const QStringList probed = ProbeMp3(stage.LastResult().Output);
    EXPECT_TRUE(probed.contains(QString::fromUtf8("TAG:title=Tür knarrt – Ōsaka"))) << probed.join(" | ").toStdString();
    // Genre was never set, so no genre tag may appear at all, not even an empty one.
    EXPECT_FALSE(probed.join('\n').contains("TAG:genre")) << probed.join(" | ").toStdString();
}

// A program name that cannot be found does not start; the real lame on a missing input starts but
// does not succeed.
TEST(TLameProgramTest, ReportsWhetherItStartedAndSucceeded) {
    SKIP_WITHOUT_TOOL("lame");
    TTestDir dir;
    const QString garbage = dir.Write("garbage.wav", "not audio at all");
    EXPECT_FALSE(TLameProgram("trackmoth-no-such-encoder").Run({"-h", garbage, dir.File("x.mp3")}).Started);
    const TEncoderRun failed = TLameProgram().Run({"-h", dir.File("missing.wav"), dir.File("x.mp3")});
    EXPECT_TRUE(failed.Started);
    EXPECT_FALSE(failed.Succeeded);
}
