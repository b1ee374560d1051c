/*
 * Drives the job handler with the fixture's fake ripper and conversion stages, and checks the
 * files an import leaves behind for each output format. It covers earlier takes under the final
 * name, cut rips kept under a name that says so, files another program creates meanwhile, and data
 * tracks. Each looping test first clears the folder and the sound list, because one fixture serves
 * every case of its loop.
 */
#include "core/cdimport/JobHandlerFixture.h"

// What an import leaves on disk: a file appears under its final name only when it is whole,
// an earlier take is replaced only then, and whatever is kept of a failed track says so.

namespace {
struct TFormatCase {
    const char* Name;
    TOutputFormat Format;
    const char* Extension;
};
// One format per path through the handler: no conversion, resampling, and MP3 encoding, as
// OutputFormatDecidesTheConversion pins down.
const TFormatCase formats[] = {
    {"CD WAV", cdWav, ".wav"},
    {"resampled WAV", wav48k24, ".wav"},
    {"MP3", mp3At192, ".mp3"},
};

// Ends whatever conversions run or wait, as the stages would.
void CompleteConversions(TFakeConversionStage& stage) {
    // Each Complete finishes the running conversion and lets the next waiting one start, so the
    // loop makes one call per queued conversion; with nothing queued it does nothing.
    while (stage.Busy())
        stage.Complete();
}
} // namespace

TEST_F(TJobHandlerTest, FailedOrCancelledTrackLeavesTheEarlierTakeByteForByte) {
    enum class EEnd { ReadError, Cancel };
    for (const TFormatCase& c : formats) {
        for (const EEnd end : {EEnd::ReadError, EEnd::Cancel}) {
            const std::string name = std::string(c.Name) + (end == EEnd::Cancel ? " cancelled" : " read error");
            for (const QString& file : Files())
                QFile::remove(dir.File(file));
            sounds.clear();
            const QString earlier = QString("Track 01") + c.Extension;
            dir.Write(earlier, "the earlier good take");
            // For a cancel, the rip is held open so that CancelJobs lands mid-rip; EndRip then
            // closes the cut file.
            ripper.EndsLater = end == EEnd::Cancel;
            // An empty EndError lets the cancelled rip end without a read error of its own.
            ripper.EndError = end == EEnd::ReadError ? "Read error at sector 1502" : "";
            Queue(2, c.Format);

            handler->StartJobs();
            if (end == EEnd::Cancel) {
                handler->CancelJobs();
                ripper.EndRip();
            }
            CompleteConversions(*resampler);
            CompleteConversions(*encoder);

            EXPECT_EQ(dir.Read(earlier), "the earlier good take") << name;
            // Only two files remain: track 2 is never ripped, and the cut first track is kept as
            // WAV even for MP3 output.
            EXPECT_EQ(Files(), QStringList({"Track 01 (incomplete).wav", earlier})) << name;
            ASSERT_FALSE(FailureTexts().isEmpty()) << name;
            EXPECT_TRUE(FailureTexts()[0].startsWith(earlier + ": ")) << name;
            EXPECT_TRUE(FailureTexts()[0].endsWith("(the ripped audio is kept as \"Track 01 (incomplete).wav\")"))
                << FailureTexts()[0].toStdString();
            EXPECT_TRUE(sounds[0]->RipReport.endsWith("(the ripped audio is kept as \"Track 01 (incomplete).wav\")"))
                << name << ": the row's details say where";
        }
    }
}

TEST_F(TJobHandlerTest, WholeTrackReplacesTheEarlierTakeTheUserAgreedToReplace) {
    for (const TFormatCase& c : formats) {
        for (const QString& file : Files())
            QFile::remove(dir.File(file));
        sounds.clear();
        const QString earlier = QString("Track 01") + c.Extension;
        dir.Write(earlier, "the earlier take");
        Queue(2, c.Format);

        handler->StartJobs();
        CompleteConversions(*resampler);
        CompleteConversions(*encoder);

        EXPECT_TRUE(handler->Failures().isEmpty()) << c.Name << ": " << FailureTexts().join('\n').toStdString();
        EXPECT_EQ(Files(), QStringList({earlier, QString("Track 02") + c.Extension})) << c.Name;
        EXPECT_NE(dir.Read(earlier), "the earlier take") << c.Name;
        EXPECT_EQ(Status(0), ssnormal) << c.Name;
        // Only WAV output gets an id3 chunk to check; for MP3 the tags go through the encoder.
        if (c.Format.AudioFormat == sfwav) {
            EXPECT_TRUE(HasId3Chunk(0)) << c.Name << ": the new take came in tagged";
        }
    }
}

TEST_F(TJobHandlerTest, FileThatAppearedUnderTheNameMeanwhileIsNeverReplaced) {
    ripper.EndsLater = true;
    Queue(1, cdWav);
    handler->StartJobs();
    // This file is written after the rip started, so the name was still free when the job was
    // queued.
    dir.Write("Track 01.wav", "another program's file");

    ripper.EndRip();

    EXPECT_EQ(dir.Read("Track 01.wav"), "another program's file");
    // The rip is kept under the next free numbered name instead of replacing the other program's
    // file.
    EXPECT_EQ(Files(), QStringList({"Track 01 2.wav", "Track 01.wav"}));
    ASSERT_EQ(FailureTexts().size(), 1);
    EXPECT_TRUE(FailureTexts()[0].contains("File exists")) << FailureTexts()[0].toStdString();
    EXPECT_TRUE(FailureTexts()[0].endsWith("(the ripped audio is kept as \"Track 01 2.wav\")"));
    EXPECT_EQ(Status(0), sserror);
}

TEST_F(TJobHandlerTest, DataTrackIsSkippedAndTheAudioTracksAreImported) {
    for (const TOutputFormat& format : {cdWav, mp3At192}) {
        // The data track is tried both first and last of the four.
        for (const int dataTrack : {0, 3}) {
            const std::string name = (format.AudioFormat == sfmp3 ? "MP3, data track " : "WAV, data track ") +
                                     std::to_string(dataTrack + 1);
            for (const QString& file : Files())
                QFile::remove(dir.File(file));
            sounds.clear();
            finished = 0;
            ripper.DataTracks = {dataTrack};
            ripper.RippedFiles.clear();
            Queue(4, format);

            handler->StartJobs();
            // Only the encoder can have work here; at CD format this loop does nothing.
            CompleteConversions(*encoder);

            EXPECT_EQ(ripper.RippedFiles.size(), 3) << name;
            EXPECT_EQ(FailureTexts(), QStringList({QString("Track %1 is a data track and was not ripped")
                                                       .arg(dataTrack + 1)}))
                << name;
            EXPECT_EQ(Files().size(), 3) << name << ": " << Files().join(", ").toStdString();
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(QFile::exists(sounds[size_t(i)]->path), i != dataTrack) << name << " track " << i;
                // A refused data track keeps its CD track status rather than an error mark.
                EXPECT_EQ(Status(i), i == dataTrack ? ssCdTrack : ssnormal) << name << " track " << i;
            }
            EXPECT_EQ(finished, 1) << name;
        }
    }
}
