/*
 * Drives the job handler through the fixture's fake ripper, resampler and encoder, checking the
 * queue one step at a time. It checks when rips start and end, when a conversion starts after a
 * rip, and when a file gets its tags. It also checks what a cancel or a failure leaves in each
 * sound's status and in the failure report, and how often OnFinished runs.
 */
#include "core/cdimport/JobHandlerFixture.h"


// Queuing alone starts nothing: there is no current job and no rip until StartJobs.
TEST_F(TJobHandlerTest, AddRipJobQueuesTheSoundAsWaiting) {
    Queue(2, cdWav);

    EXPECT_EQ(sounds[0]->Comment, "Waiting..");
    EXPECT_EQ(Status(1), ssWaiting);
    EXPECT_EQ(handler->RipQueueCount(), 2);
    EXPECT_EQ(handler->CurrentRipJob(), nullptr);
    EXPECT_FALSE(handler->RipActive());
}

TEST_F(TJobHandlerTest, OutputFormatDecidesTheConversion) {
    struct TCase {
        TOutputFormat Format;
        bool EncodeMp3;
        bool NeedsResample;
    };
    // A WAV output that differs from cdWav in rate or depth alone needs resampling. MP3 output
    // never resamples in these cases, even at 48000 Hz and 24 bits.
    const TCase cases[] = {
        {cdWav, false, false},
        {wav48k24, false, true},
        {{sfwav, 256, 24, 44100}, false, true},
        {{sfwav, 256, 16, 96000}, false, true},
        {mp3At192, true, false},
        {{sfmp3, 128, 24, 48000}, true, false},
    };
    for (const TCase& c : cases) {
        handler->SetOutputFormat(c.Format);
        EXPECT_EQ(handler->EncodeMp3(), c.EncodeMp3) << c.Format.SampleRate << "/" << c.Format.BitDepth;
        EXPECT_EQ(handler->NeedsResample(), c.NeedsResample) << c.Format.SampleRate << "/" << c.Format.BitDepth;
    }
}

TEST_F(TJobHandlerTest, CdFormatTagsEachTrackRightAfterItsRip) {
    ripper.Report = "Secure rip: 2 jitter corrections";
    Queue(3, cdWav);
    QList<bool> previousTaggedAtNextRip;
    // Runs inside each rip after its file is written, so from the second rip on it sees whether
    // the track before is already done and tagged.
    ripper.OnRipStarted = [&] {
        Sample();
        const int current = int(ripper.RippedFiles.size()) - 1;
        if (current > 0)
            previousTaggedAtNextRip.append(Status(current - 1) == ssDone && HasId3Chunk(current - 1));
    };

    handler->StartJobs();

    // Two entries, one each for the second and the third rip.
    EXPECT_EQ(previousTaggedAtNextRip, QList<bool>({true, true}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(trails[i], untouchedTrail) << "sound " << i;
        EXPECT_TRUE(HasId3Chunk(i));
        EXPECT_EQ(sounds[size_t(i)]->RipReport, "Secure rip: 2 jitter corrections");
    }
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(handler->Failures().isEmpty());
    // CD format needs no conversion stage at all.
    EXPECT_TRUE(resampler->Starts.isEmpty());
    EXPECT_TRUE(encoder->Starts.isEmpty());
    EXPECT_FALSE(handler->RipActive());
    EXPECT_EQ(handler->RipQueueCount(), 0);
}

TEST_F(TJobHandlerTest, OtherWavFormatGoesThroughOneConversionAtATime) {
    Queue(3, wav48k24);

    handler->StartJobs();

    // Every rip has ended, the first conversion runs, the others wait for it.
    EXPECT_EQ(ripper.RippedFiles.size(), 3);
    // Only one conversion at a time reaches the resampler, however many rips are ready.
    EXPECT_EQ(resampler->Starts.size(), 1);
    EXPECT_EQ(resampler->Starts[0].Format.SampleRate, 48000);
    EXPECT_EQ(resampler->Starts[0].Format.BitDepth, 24);
    EXPECT_EQ(resampler->Starts[0].Job->JobKind, jkResample);
    EXPECT_EQ(Status(2), ssNeedConvert);
    // Tags go on after conversion, so the ripped file has none yet.
    EXPECT_FALSE(HasId3Chunk(0));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(handler->RipActive());

    // Each Complete finishes conversion i, tags its file and starts the next one; OnFinished runs
    // only after the last.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(handler->ConvIndex(), i);
        resampler->Complete();
        EXPECT_TRUE(HasId3Chunk(i)) << "converted file " << i << " is tagged";
        EXPECT_EQ(finished, i == 2 ? 1 : 0);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(trails[i], convertedTrail) << "sound " << i;
    EXPECT_FALSE(handler->RipActive());
}

TEST_F(TJobHandlerTest, Mp3GoesThroughTheEncoderWithoutWavTags) {
    Queue(2, mp3At192);

    handler->StartJobs();
    encoder->Complete();
    encoder->Complete();

    ASSERT_EQ(encoder->Starts.size(), 2);
    EXPECT_EQ(encoder->Starts[0].Format.BitRate, 192);
    // The encoder writes the tags itself, so the output carries no WAV id3 chunk.
    EXPECT_TRUE(encoder->Starts[0].WriteTags);
    EXPECT_EQ(encoder->Starts[1].Job->JobKind, jkEncodeMp3);
    EXPECT_TRUE(resampler->Starts.isEmpty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(trails[i], convertedTrail) << "sound " << i;
        EXPECT_FALSE(HasId3Chunk(i));
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(TJobHandlerTest, EncoderWritesTagsOnlyWhenId3TagsAreChosen) {
    handler->Tagger().WriteID3 = false;
    Queue(1, mp3At192);

    handler->StartJobs();

    ASSERT_EQ(encoder->Starts.size(), 1);
    EXPECT_FALSE(encoder->Starts[0].WriteTags);
}

TEST_F(TJobHandlerTest, CancelDuringTheThirdOfFiveRips) {
    ripper.EndsLater = true;
    Queue(5, cdWav);
    handler->StartJobs();
    // These two calls end rips 1 and 2; rip 3 is then started and held open.
    ripper.EndRip();
    ripper.EndRip();
    ASSERT_EQ(ripper.RippedFiles.size(), 3);

    handler->CancelJobs();

    // The running rip is asked to stop once, and it has not ended yet.
    EXPECT_EQ(ripper.Cancels, 1);
    // Finished tracks stay done; the cut third track and the two that never started go back to CD
    // track status.
    const QList<TSoundStatus> expected{ssnormal, ssnormal, ssCdTrack, ssCdTrack, ssCdTrack};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(i), expected[i]) << "sound " << i;
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(handler->RipActive());

    // The running rip closes its shorter file, which is kept under a name that says so;
    // nothing new starts, nothing changes.
    ripper.EndRip();
    EXPECT_EQ(ripper.RippedFiles.size(), 3);
    EXPECT_EQ(Files(), QStringList({"Track 01.wav", "Track 02.wav", "Track 03 (incomplete).wav"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(i), expected[i]) << "sound " << i;
    EXPECT_EQ(FailureTexts(), QStringList({"Track 03.wav: Cancelled while it was being ripped (the "
                                           "ripped audio is kept as \"Track 03 (incomplete).wav\")"}));
    // At least once, because the late end of the cut rip may report finishing again.
    EXPECT_GE(finished, 1);
}

TEST_F(TJobHandlerTest, FirstFileThatCannotBeCreatedStopsTheImport) {
    ripper.FailingTrack = 0;
    // RipTrack refuses track 1 before writing anything, so no rip ever starts.
    ripper.ErrorText = "Cannot create file \"/x/Track 01.wav\". Permission denied";
    Queue(5, cdWav);

    handler->StartJobs();

    EXPECT_TRUE(messages.Messages.isEmpty());
    // The first failure stops the import, and the stop notice counts the four tracks left.
    EXPECT_EQ(FailureTexts(), QStringList({"Track 01.wav: Cannot create file \"/x/Track 01.wav\". "
                                           "Permission denied",
                                           "Ripping stopped: 4 more tracks were not ripped"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(i), ssCdTrack) << "sound " << i;
    EXPECT_TRUE(ripper.RippedFiles.isEmpty());
    EXPECT_EQ(finished, 1);
    EXPECT_GE(ripProgress, 1);
    EXPECT_FALSE(handler->RipActive());
}

TEST_F(TJobHandlerTest, RipEndingOnAReadErrorStopsTheImport) {
    // RipTrack succeeds but the rip ends with this error, so the file exists yet is short.
    ripper.EndError = "Read error at sector 150";
    Queue(3, wav48k24);

    handler->StartJobs();

    EXPECT_EQ(FailureTexts(), QStringList({"Track 01.wav: Read error at sector 150 (the ripped audio "
                                           "is kept as \"Track 01 (incomplete).wav\")",
                                           "Ripping stopped: 2 more tracks were not ripped"}));
    EXPECT_EQ(Files(), QStringList({"Track 01 (incomplete).wav"}));
    EXPECT_EQ(ripper.RippedFiles.size(), 1);
    EXPECT_TRUE(resampler->Starts.isEmpty()) << "a short file is not converted";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(i), ssCdTrack) << "sound " << i;
    EXPECT_EQ(finished, 1);
}

TEST_F(TJobHandlerTest, NinetyNineTracksNeedNoDeeperStack) {
    QList<quintptr> depths;
    // Records a stack address at the start of each rip. Here rips end inside RipTrack, so equal
    // first and last addresses show that each next rip starts from the same depth instead of
    // nesting inside the previous rip's end.
    ripper.OnRipStarted = [&] {
        int marker = 0;
        depths.append(quintptr(&marker));
    };
    Queue(99, cdWav);

    handler->StartJobs();

    ASSERT_EQ(depths.size(), 99);
    EXPECT_EQ(depths.first(), depths.last());
    EXPECT_EQ(Status(98), ssnormal);
    EXPECT_EQ(finished, 1);
}

TEST_F(TJobHandlerTest, RipsEndingLaterAlsoRunThroughTheQueue) {
    ripper.EndsLater = true;
    Queue(3, cdWav);

    handler->StartJobs();
    // Ends held rips one by one; each end starts the next rip until none is left.
    while (ripper.Ripping())
        ripper.EndRip();

    EXPECT_EQ(ripper.RippedFiles.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(trails[i], untouchedTrail) << "sound " << i;
    EXPECT_EQ(finished, 1);
    // RipsDone is set back to zero once the import ends.
    EXPECT_EQ(handler->RipsDone(), 0) << "reset after the end";
}

TEST_F(TJobHandlerTest, FailedConversionKeepsItsErrorMarkAndTheQueueGoesOn) {
    Queue(3, wav48k24);
    handler->StartJobs();

    // The failing conversion reports where its ripped audio is kept.
    resampler->Complete(TConversionResult{false, "read error", dir.File("Track 01 (incomplete).wav")});
    resampler->Complete();
    resampler->Complete();

    EXPECT_EQ(FailureTexts(), QStringList({"Track 01.wav: read error (the ripped audio is kept as "
                                           "\"Track 01 (incomplete).wav\")"}));
    EXPECT_EQ(Status(0), sserror);
    EXPECT_FALSE(QFile::exists(sounds[0]->path)) << "nothing unconverted under the final name";
    EXPECT_EQ(Status(1), ssnormal);
    EXPECT_EQ(Status(2), ssnormal);
    EXPECT_EQ(finished, 1);
}

TEST_F(TJobHandlerTest, CancelWhileAConversionRunsLetsItFinishItsFile) {
    ripper.EndsLater = true;
    Queue(5, wav48k24);
    handler->StartJobs();
    ripper.EndRip(); // conversion 1 starts
    ripper.EndRip(); // conversion 2 waits

    handler->CancelJobs();

    // Both the converting and the waiting track are marked as errors at the cancel. Only track 1
    // can still recover, when its running conversion completes.
    const QList<TSoundStatus> expected{sserror, sserror, ssCdTrack, ssCdTrack, ssCdTrack};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(i), expected[i]) << "sound " << i;
    EXPECT_EQ(finished, 1);

    resampler->Complete();
    EXPECT_EQ(Status(0), ssnormal) << "its file was finished";
    EXPECT_TRUE(HasId3Chunk(0));
    EXPECT_EQ(Status(1), sserror);
    EXPECT_EQ(resampler->Starts.size(), 1) << "nothing new starts after a cancel";

    // The held third rip now ends and is kept as incomplete. The waiting second conversion never
    // starts, so its rip is kept as incomplete too.
    ripper.EndRip();
    EXPECT_EQ(ripper.RippedFiles.size(), 3);
    EXPECT_EQ(resampler->Starts.size(), 1);
    EXPECT_GE(finished, 2);
    EXPECT_EQ(Files(), QStringList({"Track 01.wav", "Track 02 (incomplete).wav",
                                    "Track 03 (incomplete).wav"}));
    EXPECT_EQ(FailureTexts().size(), 2) << FailureTexts().join('\n').toStdString();
}

TEST_F(TJobHandlerTest, ImportWithoutTracksFinishes) {
    for (const TOutputFormat& format : {cdWav, wav48k24, mp3At192}) {
        finished = 0;
        // With nothing queued, StartJobs alone must still report finishing once for every format.
        Queue(0, format);
        handler->StartJobs();
        EXPECT_EQ(finished, 1) << format.SampleRate << " " << format.AudioFormat;
    }
}

TEST_F(TJobHandlerTest, FailedTagWriteMarksTheSoundAndKeepsTheReason) {
    for (const TOutputFormat& format : {cdWav, wav48k24}) {
        for (const QString& file : Files())
            QFile::remove(dir.File(file));
        sounds.clear();
        finished = 0;
        // Track 2's file is no WAV file, so writing its tags fails.
        ripper.BrokenTrack = 1;
        Queue(3, format);

        handler->StartJobs();
        // Drains resampling for the 48 kHz case; for CD format nothing is queued.
        while (resampler->Busy())
            resampler->Complete();

        ASSERT_EQ(FailureTexts().size(), 1) << format.SampleRate;
        EXPECT_TRUE(FailureTexts()[0].startsWith("Track 02.wav: ")) << format.SampleRate;
        EXPECT_TRUE(FailureTexts()[0].endsWith("(the ripped audio is kept as \"Track 02 (incomplete).wav\")"))
            << FailureTexts()[0].toStdString();
        EXPECT_FALSE(QFile::exists(sounds[1]->path)) << "no untagged file under the final name";
        EXPECT_EQ(Status(0), ssnormal) << format.SampleRate;
        EXPECT_EQ(Status(1), sserror) << format.SampleRate;
        EXPECT_EQ(Status(2), ssnormal) << format.SampleRate;
        EXPECT_EQ(finished, 1) << format.SampleRate;
    }
}

TEST_F(TJobHandlerTest, Mp3RipsGoIntoIntermediateFilesOfTheImportsOwn) {
    // The intermediate name is taken, so the rip gets the numbered free name and the user's file
    // stays as it was.
    dir.Write("Track 01.mp3.rip.wav", "a file of the user's");
    Queue(2, mp3At192);

    handler->StartJobs();

    EXPECT_EQ(ripper.RippedFiles, QStringList({dir.File("Track 01.mp3.rip 2.wav"),
                                               dir.File("Track 02.mp3.rip.wav")}));
    EXPECT_EQ(dir.Read("Track 01.mp3.rip.wav"), "a file of the user's");
    encoder->Complete();
    ASSERT_EQ(encoder->Starts.size(), 2);
    // Each encode is given the exact intermediate file that its rip wrote.
    EXPECT_EQ(encoder->Starts[0].Job->ripPath, ripper.RippedFiles[0]);
    EXPECT_EQ(encoder->Starts[1].Job->ripPath, ripper.RippedFiles[1]);
}

TEST_F(TJobHandlerTest, CancelledMp3ImportKeepsItsRipsUnderFreeWavNames) {
    // An earlier WAV under the second track's name forces its kept rip onto a numbered name.
    dir.Write("Track 02.wav", "an earlier WAV import");
    ripper.EndsLater = true;
    Queue(3, mp3At192);
    handler->StartJobs();
    ripper.EndRip(); // conversion 1 runs
    ripper.EndRip(); // conversion 2 waits, rip 3 runs

    handler->CancelJobs();

    // At the cancel, the running conversion's rip stays, the waiting one moves to a free WAV name,
    // and the held rip is still under its intermediate name.
    EXPECT_EQ(Files(), QStringList({"Track 01.mp3.rip.wav", "Track 02 2.wav", "Track 02.wav",
                                    "Track 03.mp3.rip.wav"}))
        << "the running conversion keeps its rip; the running rip is still written";
    ripper.EndRip();
    EXPECT_EQ(Files(), QStringList({"Track 01.mp3.rip.wav", "Track 02 2.wav", "Track 02.wav",
                                    "Track 03 (incomplete).wav"}))
        << "a cut rip never looks like a whole one";
    EXPECT_EQ(dir.Read("Track 02.wav"), "an earlier WAV import");
    EXPECT_EQ(FailureTexts(), QStringList({"Track 02.mp3: Cancelled before it was converted (the "
                                           "ripped audio is kept as \"Track 02 2.wav\")",
                                           "Track 03.mp3: Cancelled while it was being ripped (the "
                                           "ripped audio is kept as \"Track 03 (incomplete).wav\")"}));
}

TEST_F(TJobHandlerTest, Mp3RipErrorKeepsThePartialRipAsWav) {
    // The ripper's own error text already names the track, and the report keeps it as given.
    ripper.EndError = "Track 01: Read error at sector 150";
    Queue(2, mp3At192);

    handler->StartJobs();

    EXPECT_EQ(FailureTexts(), QStringList({"Track 01.mp3: Track 01: Read error at sector 150 "
                                           "(the ripped audio is kept as \"Track 01 (incomplete).wav\")",
                                           "Ripping stopped: 1 more track was not ripped"}));
    EXPECT_EQ(Files(), QStringList({"Track 01 (incomplete).wav"}));
}

TEST_F(TJobHandlerTest, EncoderFailureIsOneLineOfTheReportAndTheQueueGoesOn) {
    Queue(2, mp3At192);
    handler->StartJobs();

    encoder->Complete(TConversionResult{false, "Error starting encoding!", dir.File("Track 01.wav")});
    // A failed encode does not hold up the queue: the next one starts at once.
    EXPECT_EQ(Status(1), ssConverting) << "the next conversion started";
    encoder->Complete();

    EXPECT_EQ(FailureTexts(), QStringList({"Track 01.mp3: Error starting encoding! (the ripped "
                                           "audio is kept as \"Track 01.wav\")"}));
    EXPECT_EQ(Status(0), sserror);
    EXPECT_EQ(Status(1), ssnormal);
    EXPECT_TRUE(messages.Messages.isEmpty());
    EXPECT_EQ(finished, 1);
}
