// All tag kinds in one walk and one write leave the bytes the writes one after the other leave,
// on every kind of file the walker accepts, and refuse what they refuse.
#include "core/tags/TWaveFile.h"
#include "core/tags/TWavFixture.h"
#include "core/tags/WaveChunksFixture.h"

using namespace wavechunks;

namespace {
// The upper-case id another writer uses. Both the single write and the separate id3 call list it
// as a further id to retire.
const QByteArray upperId3 = "ID3 ";

// The three entries carry the same ids, payloads, retired ids and bext prefix as the three
// separate calls in the test, in the same order.
QList<TChunkWrite> AllThree() {
    return {{id3Id, "ID3", xid3Id, {MakeFourCC('I', 'D', '3', ' ')}},
            {bextId, bextPayload, 0, {}, true, bextPrefix},
            {ixmlId, "<X/>", oxmlId}};
}
} // namespace

TEST_F(WaveChunks, OneWalkAndOneWriteLeaveTheBytesOfTheWritesOneAfterTheOther) {
    const QByteArray shortPcm = TWavFixture::ShortPcm();
    const struct {
        const char* Name;
        QByteArray File;
    } cases[] = {
        {"minimal", TWavFixture::Minimal44()},
        {"short audio", shortPcm},
        {"bext before data, usable",
         TWavFixture().Chunk("fmt ", TWavFixture::PcmFormat()).Chunk("bext", QByteArray(602, 'o'))
             .Chunk("data", TWavFixture::AudioBytes(100)).Bytes()},
        {"bext too short, and another writer's ID3",
         TWavFixture().Chunk("fmt ", TWavFixture::PcmFormat()).Chunk("data", TWavFixture::AudioBytes(100))
             .Chunk("bext", "short").Chunk(upperId3, "old").Chunk("iXML", "<old/>").Bytes()},
        {"zero padding after the audio", TWavFixture().Chunk("fmt ", TWavFixture::PcmFormat())
                                              .Chunk("data", TWavFixture::AudioBytes(100)).Raw(QByteArray(4096, '\0')).Bytes()},
        {"committed: tags and zero padding", Fixture("tags-zero-padding.wav")},
        {"committed: garbage after data", Fixture("garbage-after-data.wav")},
        {"committed: data cut off", Fixture("size-wraps.wav")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.File.isEmpty());
        const QString path = Put(c.File);
        // As the tagger wrote them before: each kind with its own walk and write.
        const QByteArray diskPath = QFile::encodeName(path);
        QStringList oneAfterTheOther;
        oneAfterTheOther += ReplaceWaveChunk(diskPath, id3Id, xid3Id, "ID3", {MakeFourCC('I', 'D', '3', ' ')}).Errors();
        oneAfterTheOther += UpdateWaveChunk(diskPath, bextId, bextPrefix, bextPayload).Errors();
        oneAfterTheOther += ReplaceWaveChunk(diskPath, ixmlId, oxmlId, "<X/>").Errors();
        // The bytes the separate calls leave become the expectation; the original is then written
        // back for the single walk.
        const QByteArray expected = Content();
        Put(c.File);
        TResult result;
        {
            // The scope ends the TWaveFile before the bytes are read back.
            TWaveFile file(QFile::encodeName(path));
            result = WriteChunks(file, AllThree());
        }
        // Where the separate writes are refused, the single write must be refused too, and it must
        // then leave the file exactly as it was.
        EXPECT_EQ(result.Errors().isEmpty(), oneAfterTheOther.isEmpty()) << result.ErrorText().toStdString();
        EXPECT_EQ(Content(), expected);
        if (!oneAfterTheOther.isEmpty())
            EXPECT_EQ(Content(), c.File) << "a refused file stays as it was";
    }
}
