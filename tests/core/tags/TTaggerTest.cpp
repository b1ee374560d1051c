/*
 * Tests the WAV tag writer on files built in a temporary folder. Each test writes a byte image
 * made with TWavFixture, points a tsound at it, calls TTagger::WriteTags or WriteTagsTo, and
 * checks the bytes and chunk list left on disk. The Tagger fixture gathers every error string the
 * results report into `errors`. Its TearDown fails the test if anything went through the message
 * recorder instead, so errors may travel only in results. The cases cover exact ID3 bytes, size
 * limits, bext preservation, iXML padding, refusal of non-WAV or broken files, template expansion,
 * byte-named paths and untouched audio.
 */
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/app/DiskPath.h"
#include "core/app/tsound.h"
#include "core/tags/TBextInfo.h"
#include "core/tags/TTagger.h"
#include "core/tags/TWavFixture.h"
#include "core/tags/TagTemplates.h"

#include <QFile>

#include <cstdio>

#include <gtest/gtest.h>

namespace {
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Files by the bytes of their names, which QFile cannot take when they are no valid UTF-8.
void WriteByBytes(const QByteArray& name, const QByteArray& content) {
    // Opens through the C library so the name bytes reach the file system unconverted. If the open
    // fails, ASSERT_NE marks the test failed and returns from this helper before anything is
    // written.
    std::FILE* file = std::fopen(name.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(content.constData(), 1, size_t(content.size()), file);
    std::fclose(file);
}

QByteArray ReadByBytes(const QByteArray& name) {
    // A file that cannot be opened reads as empty, so a missing file shows up as an empty chunk
    // list rather than as a crash.
    std::FILE* file = std::fopen(name.constData(), "rb");
    if (!file)
        return {};
    QByteArray content;
    char block[4096];
    // Reads in 4096-byte blocks until fread returns zero, and appends only the bytes actually
    // read, so a short last block adds no stale data.
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
        content.append(block, qsizetype(got));
    std::fclose(file);
    return content;
}

class Tagger : public ::testing::Test {
protected:
    // Writes `content` as sound.wav in the test folder, points the member `sound` at it and
    // returns that member so a test can chain a field assignment. The default is the 44-byte file
    // with an empty data chunk. Other fields of `sound` keep their earlier values across calls.
    tsound& Sound(const QByteArray& content = TWavFixture::Minimal44()) {
        sound.path = dir.Write("sound.wav", content);
        return sound;
    }
    // Reads back what the tagger left in sound.wav, so it is only meaningful after a Sound call.
    QByteArray Content() const { return dir.Read("sound.wav"); }
    // Turns on all three kinds, for tests that check one kind's failure leaves the others working.
    static TTagger AllKinds() {
        TTagger tagger;
        tagger.WriteID3 = tagger.WriteBwav = tagger.WriteIXML = true;
        return tagger;
    }

    // Writes with `tagger` and adds the errors its result reports to `errors`.
    void Write(const TTagger& tagger, const tsound& which) {
        // Nothing clears `errors` here; tests that loop over cases clear it themselves before each
        // case.
        errors += tagger.WriteTags(which).Errors();
    }

    TTestDir dir;
    // The message recorder must have caught nothing by the end of every test.
    void TearDown() override { EXPECT_EQ(messages.Messages, QStringList()) << "shown, not returned"; }

    TRecordingMessages messages; // nothing may be shown: every error is in the results
    QStringList errors;
    tsound sound;
};
} // namespace

TEST_F(Tagger, TitleDogGivesTheExactChunk) {
    TTagger tagger;
    tagger.WriteID3 = true;
    Sound().ID3.Title = "Dog";
    Write(tagger, sound);
    // The chunk's declared size of 24 is the 10-byte ID3 header plus a 14-byte TIT2 frame. That
    // frame is a 10-byte frame header, one encoding byte and the three bytes of "Dog". So the
    // syncsafe tag size holds 14 and the frame size holds 4.
    const QByteArray expected = "id3 " + Hex("18000000") + "ID3" + Hex("040000") +
                                Hex("0000000e") + "TIT2" + Hex("00000004") + Hex("0000") +
                                Hex("00") + Hex("446f67");
    EXPECT_EQ(Content().mid(44), expected);
    // This is 44 original bytes, 8 bytes of chunk header and 24 bytes of data; with even data no
    // pad byte follows.
    EXPECT_EQ(Content().size(), 44 + 8 + 24);
}

TEST_F(Tagger, EmptyTagStillGivesTheTenByteHeader) {
    // An empty tag is just the ten-byte header with a zero size, and the tagger still writes it as
    // an id3 chunk instead of skipping it.
    EXPECT_EQ(TTagger::BuildId3Tag(TmyID3tag()), "ID3" + Hex("04000000000000"));
    TTagger tagger;
    tagger.WriteID3 = true;
    Write(tagger, Sound());
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "id3 "), "ID3" + Hex("04000000000000"));
}

TEST_F(Tagger, OversizedFrameOrTagIsRefusedAndTheOtherKindsStillRun) {
    struct Case {
        const char* name;
        qsizetype titleLength;
        qsizetype artistLength;
        QString message;
    };
    // The first case is one title frame of 0xFFFFFF text bytes plus its encoding byte, 16777216 in
    // all. The second keeps each frame at 0x800000 + 1 bytes, but the two frames with their
    // 10-byte headers sum to 16777238. That makes the whole tag refused with the same message.
    const Case cases[] = {
        {"frame", 0xFFFFFF, 0, "Frame Size too big (16777216Bytes)"},
        {"tag", 0x800000, 0x800000, "Frame Size too big (16777238Bytes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        Sound(TWavFixture::ShortPcm());
        sound.ID3.Title = QString(c.titleLength, 'x');
        sound.ID3.Artist = QString(c.artistLength, 'a');
        sound.XMLdata = "<X/>";
        Write(AllKinds(), sound);
        EXPECT_EQ(errors, QStringList(c.message));
        // No id3 chunk appears, yet bext and iXML follow data, so an ID3 refusal does not stop the
        // other kinds in the same write.
        EXPECT_EQ(TWavFixture::ChunkIds(Content()), QStringList({"fmt ", "data", "bext", "iXML"}));
    }
}

TEST_F(Tagger, ExistingBextKeepsEverythingAfterTheFieldsItWrites) {
    // Builds an existing bext: 338 bytes of fields, then a time reference, version 2, 254 bytes of
    // UMID and reserved space, and a coding-history line. Only the first 338 bytes may be
    // replaced.
    QByteArray oldBext = QByteArray(338, 'o');
    oldBext += Hex("01020304") + Hex("05060708") + Hex("0200") + QByteArray(254, 'u') +
               "A=PCM,F=44100\r\n"; // time reference, version 2, UMID and reserved, history
    Sound(TWavFixture().Chunk("fmt ", TWavFixture::PcmFormat()).Chunk("bext", oldBext).Chunk(
        "data", TWavFixture::AudioBytes(20)).Bytes());
    sound.bwav = "New description";
    sound.bWav2 = "Me";
    sound.bWav3 = "Ref";
    TTagger tagger;
    tagger.WriteBwav = true;
    Write(tagger, sound);
    const QByteArray bext = TWavFixture::ChunkData(Content(), "bext");
    EXPECT_EQ(bext.left(338), TBextInfo::Build("New description", "Me", "Ref"));
    // Everything from byte 338 on, including version 2 and the history, must come through byte for
    // byte.
    EXPECT_EQ(bext.mid(338), oldBext.mid(338));
}

TEST_F(Tagger, OnlyWavSoundsAreOpened) {
    // MP3 and AIFF sounds are skipped on their format alone: the content is no WAV, yet it stays
    // unchanged and no error is reported.
    for (TAudioFormat format : {sfmp3, sfAIFF}) {
        const QByteArray content = "not a wave file, and must stay so";
        Sound(content).Format = format;
        Write(AllKinds(), sound);
        EXPECT_EQ(Content(), content);
    }
    sound.path = dir.File("missing.mp3"); // not even opened: no open error
    Write(AllKinds(), sound);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Tagger, AllFlagsOffDoesNothing) {
    Sound().ID3.Title = "Dog";
    sound.XMLdata = "<X/>";
    // A default TTagger has every kind off, so the file is left as it was, and a missing path
    // gives no error, so nothing is opened.
    Write(TTagger(), sound);
    EXPECT_EQ(Content(), TWavFixture::Minimal44());
    sound.path = dir.File("missing.wav");
    Write(TTagger(), sound);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Tagger, IxmlOfOddLengthGetsOneZeroByte) {
    TTagger tagger;
    tagger.WriteIXML = true;
    // The declared iXML size includes the pad byte. "<AB/>" has 5 bytes and is declared as 6 with
    // one zero. "<N>é</N>" is 9 UTF-8 bytes, declared as 10. Empty XML still makes a chunk of size
    // zero with no pad.
    const std::pair<QString, QByteArray> cases[] = {
        {"<A/>", Hex("04000000") + "<A/>"},
        {"<AB/>", Hex("06000000") + "<AB/>" + Hex("00")},
        {"", Hex("00000000")},
        {QString::fromUtf8("<N>é</N>"), Hex("0a000000") + "<N>\xc3\xa9</N>" + Hex("00")},
    };
    for (const auto& [xml, chunk] : cases) {
        // Sound writes the plain 44-byte file again on each pass, so the iXML chunk always starts
        // at byte 44.
        Sound().XMLdata = xml;
        Write(tagger, sound);
        EXPECT_EQ(Content().mid(44), "iXML" + chunk);
    }
}

TEST_F(Tagger, RefusedFileGivesOneErrorWhateverKindsAreAsked) {
    struct Case {
        const char* name;
        QByteArray content; // empty: no file at all
        QString error;
    };
    // In the damaged case the data header sits at byte 12 and its two data bytes end at 22, where
    // the junk fails to read as a chunk. The missing case has empty content, and its %1 is filled
    // with the path.
    const Case cases[] = {
        {"not RIFF", "RIFX" + TWavFixture::Minimal44().mid(4), "Invalid Wave file, no RIFF header"},
        {"not WAVE", TWavFixture::Minimal44().replace(8, 4, "AVI "), "Invalid Wave file, no WAVE header"},
        {"damaged", TWavFixture().Chunk("data", "12").Raw("junk and more junk").Bytes(),
         "Invalid Wave file, damaged chunk at byte 22"},
        {"missing", {}, "Cannot open file \"%1\". No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // `kinds` runs from 1 to 7, every nonzero mix of the three flag bits, and each mix must
        // give exactly the one refusal error.
        for (int kinds = 1; kinds < 8; ++kinds) {
            errors.clear();
            // The void casts let the conditional choose between setting a missing path and writing
            // the case's content.
            c.content.isEmpty() ? void(sound.path = dir.File("missing.wav")) : void(Sound(c.content));
            TTagger tagger;
            tagger.WriteID3 = kinds & 1;
            tagger.WriteBwav = kinds & 2;
            tagger.WriteIXML = kinds & 4;
            Write(tagger, sound);
            EXPECT_EQ(errors, QStringList(c.error.arg(sound.path))) << kinds;
            // A refused file must stay byte for byte as it was.
            if (!c.content.isEmpty())
                EXPECT_EQ(Content(), c.content);
        }
    }
}

TEST_F(Tagger, OurId3ChunkRetiresAnotherToolsUpperCaseOne) {
    // Builds an ID3 tag with an old title, which goes both into an upper-case "ID3 " chunk before
    // data and into a lower-case "id3 " chunk after it.
    const QByteArray theirs = TTagger::BuildId3Tag([] {
        TmyID3tag tag;
        tag.Title = "Old title";
        return tag;
    }());
    Sound(TWavFixture()
              .Chunk("fmt ", TWavFixture::PcmFormat())
              .Chunk("ID3 ", theirs)
              .Chunk("data", TWavFixture::AudioBytes(10))
              .Chunk("id3 ", theirs)
              .Bytes())
        .ID3.Title = "Dog";
    TTagger tagger;
    tagger.WriteID3 = true;
    Write(tagger, sound);
    // Both old chunks stay in place with their first letter replaced by X, and the new id3 chunk
    // is appended at the end.
    EXPECT_EQ(TWavFixture::ChunkIds(Content()), QStringList({"fmt ", "XID3", "data", "Xid3", "id3 "}));
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "XID3"), theirs) << "retired, not removed";
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "id3 "), TTagger::BuildId3Tag(sound.ID3));
}

TEST_F(Tagger, RecordKeepsItsTemplatesAndEachWriteUsesTheValuesOfTheMoment) {
    Sound(TWavFixture::ShortPcm()).Description = "Rain";
    sound.ID3.Publisher = "Acme";
    sound.bwav = "%SoundDescription;";
    sound.bWav2 = "%Publisher;";
    sound.XMLdata = "<BWFXML><NOTE>%SoundDescription; by %Label;</NOTE></BWFXML>";
    // Copies the record before writing, to show afterwards that writing never replaces the
    // template fields with their expanded text.
    const tsound templates = sound;
    const TTagger tagger = AllKinds();
    Write(tagger, sound);
    // %SoundDescription; takes Description, and %Label; takes the ID3 publisher.
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "iXML"), "<BWFXML><NOTE>Rain by Acme</NOTE></BWFXML>");

    // The user fixes description and publisher, and the file is processed again.
    sound.Description = "Heavy rain, 100% wet";
    // A second write after the values change must expand the same templates again, not reuse the
    // first result.
    sound.ID3.Publisher = "Acme & Sons";
    Write(tagger, sound);
    // bWav3 is empty, so the reference field is empty too, and the "%" in "100%" is not taken as
    // the start of a placeholder.
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "bext").left(338),
              TBextInfo::Build("Heavy rain, 100% wet", "Acme & Sons", ""));
    // Inside iXML the value's "&" is escaped as "&amp;".
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "iXML"),
              QByteArray("<BWFXML><NOTE>Heavy rain, 100% wet by Acme &amp; Sons</NOTE></BWFXML>") +
                  '\0'); // odd length: one zero byte
    EXPECT_EQ(QStringList({sound.bwav, sound.bWav2, sound.bWav3, sound.XMLdata}),
              QStringList({templates.bwav, templates.bWav2, templates.bWav3, templates.XMLdata}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Tagger, PlaceholdersInsideValuesStayLiteral) {
    // Expansion makes a single pass: placeholder text that arrives inside a substituted value is
    // written as it stands.
    Sound(TWavFixture::ShortPcm()).Description = "Thunder %Year; %Publisher;";
    sound.ID3.Year = "1999";
    sound.ID3.Publisher = "Acme";
    sound.bwav = "%SoundDescription;";
    // MakeDefaultIxml sets XMLdata to a template whose NOTE is the description, as the expected
    // iXML below shows.
    MakeDefaultIxml(sound);
    Write(AllKinds(), sound);
    // These 27 bytes are the 26 characters of the description and the first zero of the padded
    // field.
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "bext").left(27), "Thunder %Year; %Publisher;" + QByteArray(1, '\0'));
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "iXML"),
              "<BWFXML><NOTE>Thunder %Year; %Publisher;</NOTE></BWFXML>");
}

TEST_F(Tagger, FileNamedInLatin1IsOpenedByItsBytes) {
    // Takes the folder in its file-system encoding; the name then gets a lone 0xE9 byte, which is
    // not valid UTF-8.
    const QByteArray folder = QFile::encodeName(dir.Path());
    const QByteArray name = folder + "/Caf\xe9 old.wav";
    WriteByBytes(name, TWavFixture::ShortPcm());
    // SetPathFromDisk sets the path from the raw name bytes, and the tagger must open those same
    // bytes for the chunks to land in this file.
    SetPathFromDisk(sound, name);
    sound.ID3.Title = "Dog";
    Write(AllKinds(), sound);
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(TWavFixture::ChunkIds(ReadByBytes(name)),
              QStringList({"fmt ", "data", "id3 ", "bext", "iXML"}));

    // A missing byte-named file still gives the open error, with the name shown as "Café".
    SetPathFromDisk(sound, folder + "/Caf\xe9 gone.wav");
    Write(AllKinds(), sound);
    EXPECT_EQ(errors.value(0), QString::fromUtf8("Cannot open file \"%1/Café gone.wav\". No such file or "
                                                 "directory").arg(dir.Path()));
}

TEST_F(Tagger, WriteTagsToTagsTheSideFileAndLeavesTheSoundsOwn) {
    Sound(TWavFixture::ShortPcm()).ID3.Title = "Dog";
    // Writes a second file beside the sound; WriteTagsTo takes its name as encoded bytes.
    const QString side = dir.Write("Rain.wav.part", TWavFixture::ShortPcm());
    TTagger tagger;
    tagger.WriteID3 = true;
    errors += tagger.WriteTagsTo(sound, QFile::encodeName(side)).Errors();
    EXPECT_EQ(errors, QStringList());
    // The sound's own file keeps its content; only the side file gains the id3 chunk.
    EXPECT_EQ(Content(), TWavFixture::ShortPcm());
    EXPECT_EQ(TWavFixture::ChunkData(dir.Read("Rain.wav.part"), "id3 "), TTagger::BuildId3Tag(sound.ID3));

    // A missing side file gives the open error for that name, not for the sound's path.
    errors += tagger.WriteTagsTo(sound, QFile::encodeName(dir.File("gone.part"))).Errors();
    EXPECT_EQ(errors, QStringList(QString("Cannot open file \"%1\". No such file or directory")
                                      .arg(dir.File("gone.part"))));
}

TEST_F(Tagger, NoAudioByteChangesInAnyFixture) {
    const QByteArray audio = TWavFixture::AudioBytes(1001);
    const QByteArray format = TWavFixture::PcmFormat();
    const QByteArray oldBext = QByteArray(602, 'b');
    // The fixtures have bext before and after data, tags ahead of fmt, stray bytes after data, a
    // RIFF size of 3, and a data chunk that declares 2000 bytes but holds 1001.
    const std::pair<const char*, QByteArray> fixtures[] = {
        {"plain", TWavFixture().Chunk("fmt ", format).Chunk("data", audio).Bytes()},
        {"bext before data",
         TWavFixture().Chunk("fmt ", format).Chunk("bext", oldBext).Chunk("data", audio).Bytes()},
        {"short bext after data",
         TWavFixture().Chunk("fmt ", format).Chunk("data", audio).Chunk("bext", "x").Bytes()},
        {"tags before data", TWavFixture()
                                 .Chunk("id3 ", "ID3")
                                 .Chunk("iXML", "<a/>")
                                 .Chunk("fmt ", format)
                                 .Chunk("data", audio)
                                 .Chunk("iXML", "<b/>")
                                 .Bytes()},
        {"stray bytes", TWavFixture().Chunk("fmt ", format).Chunk("data", audio).Raw("abc").Bytes()},
        {"wrong RIFF size",
         TWavFixture().Chunk("fmt ", format).Chunk("data", audio).Bytes().replace(
             4, 4, TWavFixture::LittleEndian32(3))},
        {"cut-off data", TWavFixture().Chunk("fmt ", format).Raw("data" +
             TWavFixture::LittleEndian32(2000) + audio).Bytes()},
    };
    for (const auto& [name, file] : fixtures) {
        SCOPED_TRACE(name);
        // Value-initialized, then set to the last data chunk found before tagging, so the check
        // below compares the same bytes at the same offset.
        TWavFixture::TChunk data{};
        for (const TWavFixture::TChunk& chunk : TWavFixture::Chunks(file))
            if (chunk.id == "data")
                data = chunk;
        Sound(file).ID3.Title = "Dog";
        sound.bwav = "Bark";
        sound.XMLdata = "<BWFXML/>";
        // Writes twice: the second write must find and replace what the first added without moving
        // or changing the audio.
        Write(AllKinds(), sound);
        Write(AllKinds(), sound);
        const QByteArray result = Content();
        // The data header and its 1001 bytes stay at their original offset; the pad byte after
        // them is not compared.
        EXPECT_EQ(result.mid(data.offset, 8 + 1001), file.mid(data.offset, 8 + 1001));
        // The RIFF size always ends as the file size minus 8, even where the fixture's size was
        // wrong or its data was cut off.
        EXPECT_EQ(TWavFixture::UInt32At(result, 4), quint32(result.size() - 8));
        EXPECT_TRUE(errors.isEmpty());
    }
}
