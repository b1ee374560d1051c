// The chunk walker on odd and damaged files: what is taken (stray bytes, padding, cut-off
// audio) and what is refused unchanged.
#include "core/tags/TWavFixture.h"
#include "core/tags/WaveChunksFixture.h"

#include <QFileInfo>

using namespace wavechunks;

// One to seven stray bytes are too few for a chunk header, so the new chunk starts where the last
// chunk ends, at 44. Its 10 bytes cover even seven stray bytes, so the file is exactly 54 bytes
// long, with a RIFF size of 54 - 8 = 46.
TEST_F(WaveChunks, StrayBytesAfterTheLastChunkAreOverwritten) {
    for (int stray = 1; stray <= 7; ++stray) {
        SCOPED_TRACE(stray);
        const QByteArray clean = TWavFixture::Minimal44();
        Replace(Put(clean + QByteArray(stray, '\xEE')), ixmlId, oxmlId, "ab");
        EXPECT_EQ(Content(), TWavFixture::Minimal44().replace(4, 4, TWavFixture::LittleEndian32(46)) +
                                 "iXML" + TWavFixture::LittleEndian32(2) + "ab");
    }
}

TEST_F(WaveChunks, CutOffLastChunkIsFilledWithZerosBeforeTheNewOne) {
    // A "data" chunk that declares 100 bytes of which the file holds 10.
    const QByteArray file = TWavFixture().Raw("data" + TWavFixture::LittleEndian32(100)).Raw(
        TWavFixture::AudioBytes(10)).Bytes();
    Replace(Put(file), id3Id, xid3Id, "ab");
    const QByteArray result = Content();
    // The file has 30 bytes: 12 of RIFF header, 8 of data header and 10 of audio. The data chunk
    // is completed to its declared 100 bytes, ending at 12 + 108 = 120, and the 10-byte id3 chunk
    // follows it.
    ASSERT_EQ(result.size(), 12 + 108 + 10);
    // Every byte after the RIFF size field stays as it was, including the declared 100; only bytes
    // 4 to 7 change.
    EXPECT_EQ(result.mid(8, file.size() - 8), file.mid(8));
    EXPECT_EQ(result.mid(file.size(), 90), QByteArray(90, '\0'));
    EXPECT_EQ(result.mid(120), "id3 " + TWavFixture::LittleEndian32(2) + "ab");
    // The RIFF size becomes 130 - 8 = 122.
    EXPECT_EQ(TWavFixture::UInt32At(result, 4), quint32(result.size() - 8));
}

TEST_F(WaveChunks, ZeroPaddingAfterTheLastChunkTakesTheNewChunk) {
    struct Case {
        const char* name;
        QByteArray file;
        qsizetype paddingAt;
    };
    const QByteArray audio = TWavFixture::AudioBytes(100);
    const QByteArray fmtAndData =
        TWavFixture().Chunk("fmt ", TWavFixture::PcmFormat()).Chunk("data", audio).Bytes();
    // In the odd case the padding starts at 12 + 108 + 12: the RIFF header, then the data chunk
    // with its header, then "odd " with its 8-byte header, its 3 bytes and its pad byte.
    const Case cases[] = {
        {"block padding of a fixture", Fixture("tags-zero-padding.wav"), 4044},
        {"8 zero bytes", fmtAndData + QByteArray(8, '\0'), fmtAndData.size()},
        {"more padding than the new chunk needs", fmtAndData + QByteArray(3000, '\0'),
         fmtAndData.size()},
        {"after an odd chunk and its pad byte",
         TWavFixture().Chunk("data", audio).Chunk("odd ", "abc").Raw(QByteArray(40, '\0')).Bytes(),
         12 + 108 + 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture collects errors across every call, so each case starts from an empty list.
        errors.clear();
        const QString path = Put(c.file);
        Replace(path, id3Id, xid3Id, "ab");
        // The second Replace renames the first id3 chunk to Xid3 where it stands and appends the
        // new chunk right behind it, so both chunks sit where the padding began.
        Replace(path, id3Id, xid3Id, "cd");
        EXPECT_EQ(errors, QStringList());
        const QByteArray result = Content();
        EXPECT_EQ(result.mid(8, c.paddingAt - 8), c.file.mid(8, c.paddingAt - 8));
        const QByteArray chunks = "Xid3" + TWavFixture::LittleEndian32(2) + "ab" + "id3 " +
                                  TWavFixture::LittleEndian32(2) + "cd";
        EXPECT_EQ(result.mid(c.paddingAt, chunks.size()), chunks);
        // The RIFF form ends with the new chunk; padding it did not need stays zero behind it.
        const qsizetype riffEnd = c.paddingAt + chunks.size();
        EXPECT_EQ(TWavFixture::UInt32At(result, 4), quint32(riffEnd - 8));
        // The file never shrinks: with 3000 zeros it keeps its length, and with 8 zeros it grows
        // to the end of the 20 bytes of new chunks.
        EXPECT_EQ(result.size(), std::max(riffEnd, c.file.size()));
        EXPECT_EQ(result.mid(riffEnd).count('\0'), result.size() - riffEnd);
    }
}

// Replace and Update each report the header message once and leave the bytes unchanged. A file too
// short to hold "WAVE" at byte 8 counts as having no WAVE header.
TEST_F(WaveChunks, BadHeadersAreReportedAndTheFileIsUnchanged) {
    struct Case {
        const char* name;
        QByteArray file;
        QString message;
    };
    const QString noRiff = "Invalid Wave file, no RIFF header";
    const QString noWave = "Invalid Wave file, no WAVE header";
    const QByteArray body = TWavFixture::Minimal44().mid(4);
    const Case cases[] = {
        {"RIFX", "RIFX" + body, noRiff},
        {"RF64", "RF64" + body, noRiff},
        {"empty", {}, noRiff},
        {"3 bytes", "RIF", noRiff},
        {"AVI", TWavFixture::Minimal44().replace(8, 4, "AVI "), noWave},
        {"11 bytes", QByteArray("RIFF\x03\x00\x00\x00WAV", 11), noWave},
        {"8 bytes", QByteArray("RIFF\x00\x00\x00\x00", 8), noWave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Put(c.file);
        errors.clear();
        Replace(path, id3Id, xid3Id, "x");
        Update(path, bextId, bextPrefix, bextPayload);
        EXPECT_EQ(errors, QStringList({c.message, c.message}));
        EXPECT_EQ(Content(), c.file);
    }
}

// The message gives the offset of the chunk where the walk failed. In the built cases, a data
// chunk holding "12" ends at 12 + 8 + 2 = 22, where the zeros ending in "x" are refused. Ten audio
// bytes end the data chunk at 30, where the cut-off bext is refused. A LIST that declares 11 bytes
// but holds 10 fails at 12.
TEST_F(WaveChunks, DamagedChunkListsAreRefusedAndTheFileIsUnchanged) {
    struct Case {
        const char* name;
        QByteArray file;
        quint64 damagedAt;
    };
    const QByteArray data = TWavFixture::LittleEndian32(0) + TWavFixture::AudioBytes(10);
    const Case cases[] = {
        {"unfinished header", Fixture("unfinished-header.wav"), 44},
        // Zeros after an empty "data" chunk are the silence of a rip that never wrote its sizes.
        {"unfinished header with silence", Fixture("unfinished-header-silence.wav"), 44},
        {"zeros ending in a non-zero byte", TWavFixture().Chunk("data", "12").Raw(
             QByteArray(60, '\0') + "x").Bytes(), 22},
        {"garbage after data", Fixture("garbage-after-data.wav"), 1044},
        // The walk gives up after 10,000 chunks instead of stepping on through the file.
        {"zero-size chunks", Fixture("zero-size-chunks.wav"), 144 + 8 * 9998},
        {"size that wraps", Fixture("size-wraps.wav"), 36},
        {"size 0xFFFFFFFF", Fixture("size-ffffffff.wav"), 36},
        {"placeholder size of 2 GiB", Fixture("data-placeholder-2gb.wav"), 36},
        {"NUL chunk id", Fixture("nul-chunk-id.wav"), 36},
        {"control character in an id", TWavFixture().Chunk("da\tt", "x").Bytes(), 12},
        {"byte above 0x7E in an id", TWavFixture().Chunk("dat\xE1", "x").Bytes(), 12},
        // Declares 602 bytes, holds 200: only "data" may be cut off.
        {"cut-off bext", TWavFixture()
                             .Chunk("data", TWavFixture::AudioBytes(10))
                             .Raw("bext" + TWavFixture::LittleEndian32(602) + QByteArray(200, 'b'))
                             .Bytes(),
         30},
        {"chunk overrunning by one byte", TWavFixture().Raw("LIST" +
             TWavFixture::LittleEndian32(11) + QByteArray(10, 'l')).Bytes(), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fixture returns an empty array when the file cannot be opened, so a missing committed
        // file stops here instead of failing later with the RIFF-header message.
        ASSERT_FALSE(c.file.isEmpty());
        const QString path = Put(c.file);
        errors.clear();
        Replace(path, id3Id, xid3Id, "x");
        Update(path, bextId, bextPrefix, bextPayload);
        const QString damaged = QString("Invalid Wave file, damaged chunk at byte %1").arg(c.damagedAt);
        EXPECT_EQ(errors, QStringList({damaged, damaged}));
        EXPECT_EQ(Content(), c.file);
    }
}

TEST_F(WaveChunks, SixtyFourMegabytesOfSilenceAfterAnUnfinishedHeaderStopTheWalkAtOnce) {
    QByteArray file = Fixture("unfinished-header-silence.wav");
    // The zeros fill the file to exactly 64 MiB, yet the reported offset stays at 44, where the
    // empty data chunk is, just as for the fixture alone.
    file.append(64 * 1024 * 1024 - file.size(), '\0');
    Replace(Put(file), ixmlId, oxmlId, "<X/>");
    EXPECT_EQ(errors, QStringList("Invalid Wave file, damaged chunk at byte 44"));
    EXPECT_EQ(Content(), file);
}

TEST_F(WaveChunks, CutOffDataIsTaggedWhenAtMost16MiBAreMissing) {
    const quint32 held = 10;
    // 1u << 24 is exactly 16 MiB. With that many bytes missing, the data chunk is completed and
    // tagged; with two bytes more, the chunk at 12 is refused and the file is left unchanged.
    for (const quint32 missing : {1u << 24, (1u << 24) + 2}) {
        SCOPED_TRACE(missing);
        errors.clear();
        const QByteArray file = TWavFixture().Raw("data" + TWavFixture::LittleEndian32(held + missing))
                                    .Raw(TWavFixture::AudioBytes(held)).Bytes();
        Replace(Put(file), id3Id, xid3Id, "ab");
        if (missing == 1u << 24) {
            EXPECT_TRUE(errors.isEmpty());
            // The 30 bytes on disk, plus the 16 MiB of missing audio written as zeros, plus the
            // 10-byte id3 chunk.
            EXPECT_EQ(QFileInfo(dir.File("sound.wav")).size(), qint64(file.size() + missing + 10));
        } else {
            EXPECT_EQ(errors, QStringList("Invalid Wave file, damaged chunk at byte 12"));
            EXPECT_EQ(Content(), file);
        }
    }
}

TEST_F(WaveChunks, LastOddChunkWithoutItsPadByteIsNoDamage) {
    const QByteArray file = TWavFixture().Chunk("data", "12").Bytes() + "odd " +
                            TWavFixture::LittleEndian32(3) + "abc";
    Replace(Put(file), id3Id, xid3Id, "x");
    EXPECT_TRUE(errors.isEmpty());
    // The file ends right after "abc", so its pad byte is written first and the new chunk starts
    // after it. The new chunk's size field counts the pad of its one-byte payload, so it reads 2.
    EXPECT_EQ(Content().mid(8), file.mid(8) + '\0' + "id3 " + TWavFixture::LittleEndian32(2) + "x" + '\0');
}

TEST_F(WaveChunks, ZeroPaddingBeyond16MiBIsDamage) {
    const QByteArray file = TWavFixture().Chunk("data", TWavFixture::AudioBytes(10)).Bytes();
    for (const qint64 padding : {qint64(16) << 20, (qint64(16) << 20) + 1}) {
        SCOPED_TRACE(padding);
        errors.clear();
        const QString path = Put(file);
        ASSERT_TRUE(QFile::resize(path, file.size() + padding)); // a hole: reads as zeros
        Replace(path, id3Id, xid3Id, "ab");
        // Exactly 16 MiB of zeros counts as padding, and the chunk goes at its start. One byte
        // more is damage, reported at the end of the data chunk, and neither the bytes nor the
        // length change.
        if (padding == qint64(16) << 20) {
            EXPECT_EQ(errors, QStringList());
            EXPECT_EQ(Content().mid(file.size(), 4), "id3 ");
        } else {
            EXPECT_EQ(errors, QStringList(QString("Invalid Wave file, damaged chunk at byte %1")
                                              .arg(file.size())));
            EXPECT_EQ(Content().left(file.size()), file);
            EXPECT_EQ(QFileInfo(path).size(), file.size() + padding);
        }
    }
}

