/*
 * Shared fixture for TJobHandler tests. It builds a handler on a fake ripper and two fake
 * conversion stages, queues rip jobs for sounds it owns, and records every status each sound
 * passes through. The handler owns both stages, and the fixture keeps raw pointers to them for
 * configuration and inspection. Every callback from the handler, the ripper and the stages calls
 * Sample. Sample adds a status to a sound's trail only when it differs from the last one recorded,
 * so trails can be compared with untouchedTrail or convertedTrail.
 */
#pragma once

#include "common/BorrowedSound.h"
#include "common/QtPrinters.h"
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/app/tsound.h"
#include "core/cdimport/TFakeConversionStage.h"
#include "core/cdimport/TFakeRipper.h"
#include "core/cdimport/TJobHandler.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

using TTrail = QList<TSoundStatus>;

const TOutputFormat cdWav{sfwav, 256, 16, 44100};
const TOutputFormat wav48k24{sfwav, 256, 24, 48000};
const TOutputFormat mp3At192{sfmp3, 192, 16, 44100};

// A sound that needs no conversion goes from waiting through ripping straight to done. One that
// needs conversion passes ssNeedConvert and ssConverting on the way. Both trails end at ssnormal.
const TTrail untouchedTrail{ssWaiting, ssRipping, ssDone, ssnormal};
const TTrail convertedTrail{ssWaiting, ssRipping, ssNeedConvert, ssConverting, ssDone, ssnormal};

// A handler with a fake ripper and fake stages. Every status a sound takes on the way is
// recorded in its trail.
class TJobHandlerTest : public ::testing::Test {
protected:
    // The stages are moved into the handler, so resampler and encoder stay valid only while
    // handler lives.
    TJobHandlerTest() {
        auto resamplerStage = std::make_unique<TFakeConversionStage>();
        auto encoderStage = std::make_unique<TFakeConversionStage>();
        resampler = resamplerStage.get();
        encoder = encoderStage.get();
        handler = std::make_unique<TJobHandler>(ripper, std::move(resamplerStage), std::move(encoderStage));
        // ID3 writing is switched on, so HasId3Chunk can find a tag in a finished file.
        handler->Tagger().WriteID3 = true;
        // Sampling on every callback catches short-lived statuses that a check at the end would
        // miss.
        handler->OnRipProgress = [this] { ++ripProgress; Sample(); };
        handler->OnFinished = [this] { ++finished; Sample(); };
        ripper.OnRipStarted = [this] { Sample(); };
        resampler->OnStateChanged = [this] { Sample(); };
        encoder->OnStateChanged = [this] { Sample(); };
    }

    // Clears earlier jobs and sets the format before adding jobs. The handler gets a borrowed view
    // of each sound, and the fixture keeps ownership in sounds.
    void Queue(int count, const TOutputFormat& format) {
        handler->ResetJobs();
        handler->SetOutputFormat(format);
        const QString extension = format.AudioFormat == sfmp3 ? ".mp3" : ".wav";
        for (int i = 0; i < count; ++i) {
            auto sound = std::make_unique<tsound>();
            // The number is padded to two digits: i = 0 gives "Track 01", and i = 9 gives "Track
            // 10".
            sound->path = dir.File(QString("Track %1%2").arg(i + 1, 2, 10, QChar('0')).arg(extension));
            sound->Status = ssCdTrack;
            sound->Format = format.AudioFormat;
            sound->ID3.Title = "Rain on a tin roof";
            handler->AddRipJob(BorrowedSound(*sound), i);
            sounds.push_back(std::move(sound));
        }
        trails.resize(count);
        // The first sample records each sound's starting status, which Queue set to ssCdTrack.
        Sample();
    }

    void Sample() {
        for (size_t i = 0; i < sounds.size(); ++i)
            if (trails[i].isEmpty() || trails[i].last() != sounds[i]->Status)
                trails[i].append(sounds[i]->Status);
    }

    TSoundStatus Status(int index) const { return sounds[size_t(index)]->Status; }
    QStringList Files() const { return QDir(dir.Path()).entryList(QDir::Files); }
    QStringList FailureTexts() const {
        QStringList texts;
        for (const TImportFailure& failure : handler->Failures())
            texts << failure.Text();
        return texts;
    }
    // True only if the file opens and the four bytes "id3 " occur anywhere in its content.
    bool HasId3Chunk(int index) const {
        QFile file(sounds[size_t(index)]->path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("id3 ");
    }

    TTestDir dir;
    TRecordingMessages messages; // the handler shows nothing itself
    std::vector<std::unique_ptr<tsound>> sounds;
    TFakeRipper ripper;
    TFakeConversionStage* resampler = nullptr;
    TFakeConversionStage* encoder = nullptr;
    // handler is declared after ripper, so it is destroyed before the ripper it was built with.
    std::unique_ptr<TJobHandler> handler;
    QList<TTrail> trails;
    int ripProgress = 0;
    int finished = 0;
};
