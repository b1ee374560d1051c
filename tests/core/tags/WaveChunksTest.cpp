// The chunk walker on well-formed files: where chunks go, what is retired, what is refused
// when the file cannot be written.
#include "core/tags/TSharedFileLock.h"
#include "core/tags/TWavFixture.h"
#include "core/tags/WaveChunksFixture.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace wavechunks;

// The first character lands in the lowest byte, which is the order the four bytes have in the
// file. Case matters, so "ID3 " and "id3 " are different ids.
TEST(MakeFourCC, IsTheLittleEndianReadingOfTheFourBytes) {
    EXPECT_EQ(MakeFourCC('i', 'd', '3', ' '), 0x20336469u);
    EXPECT_EQ(MakeFourCC('R', 'I', 'F', 'F'), 0x46464952u);
    EXPECT_NE(MakeFourCC('I', 'D', '3', ' '), MakeFourCC('i', 'd', '3', ' '));
}

TEST_F(WaveChunks, FiveBytePayloadGivesThe58ByteFile) {
    const QByteArray original = TWavFixture::Minimal44();
    ASSERT_EQ(original.size(), 44);
    Replace(Put(original), ixmlId, oxmlId, "Hello");
    // 44 bytes, plus an 8-byte header, 5 payload bytes and one pad byte, make 58. The chunk's size
    // field holds 6, counting the pad, and the RIFF size is 58 - 8 = 50.
    const QByteArray expected = original.left(4) + TWavFixture::LittleEndian32(50) +
                                original.mid(8) + "iXML" + TWavFixture::LittleEndian32(6) +
                                "Hello" + QByteArray(1, '\0');
    EXPECT_EQ(Content(), expected);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WaveChunks, RetaggingRetiresIdsAndUpdatesBextWhereItStands) {
    const QString path = Put(TWavFixture::ShortPcm());
    // The first pass appends id3, bext and iXML after the audio, in the order TagAllThree writes
    // them.
    TagAllThree(path);
    EXPECT_EQ(TWavFixture::ChunkIds(Content()),
              QStringList({"fmt ", "data", "id3 ", "bext", "iXML"}));
    // On the second pass id3 and iXML are renamed in place to Xid3 and 0XML, and new chunks are
    // appended. bext gets no new chunk and keeps its place.
    TagAllThree(path);
    EXPECT_EQ(TWavFixture::ChunkIds(Content()),
              QStringList({"fmt ", "data", "Xid3", "bext", "0XML", "id3 ", "iXML"}));
    EXPECT_EQ(TWavFixture::UInt32At(Content(), 4), quint32(Content().size() - 8));
}

TEST_F(WaveChunks, BextBeforeDataIsUpdatedInPlaceAndRiffSizeLeftAlone) {
    const QByteArray oldBext = QByteArray(338, 'o') + QByteArray(264, 'k');
    QByteArray original = TWavFixture()
                              .Chunk("fmt ", TWavFixture::PcmFormat())
                              .Chunk("bext", oldBext)
                              .Chunk("data", TWavFixture::AudioBytes(100))
                              .Bytes();
    original.replace(4, 4, TWavFixture::LittleEndian32(12345)); // wrong, and must stay so
    Update(Put(original), bextId, bextPrefix, bextPayload);

    QByteArray expected = original;
    // The prefix goes at 44: 12 bytes of RIFF header, 24 for "fmt " with its header and 8 for the
    // bext header. The remaining 264 bytes of the old bext and the wrong RIFF size stay as they
    // were, since nothing is appended.
    expected.replace(12 + 24 + 8, 338, bextPrefix);
    EXPECT_EQ(Content(), expected);
}

TEST_F(WaveChunks, EveryChunkOfTheIdIsRetired) {
    const QByteArray original = TWavFixture()
                                    .Chunk("iXML", "<a/>")
                                    .Chunk("data", TWavFixture::AudioBytes(10))
                                    .Chunk("iXML", "<b/>")
                                    .Bytes();
    Replace(Put(original), ixmlId, oxmlId, "<c/>");
    // Both iXML chunks, the one before the audio and the one after it, are renamed with their data
    // kept; only the new chunk is appended at the end.
    EXPECT_EQ(TWavFixture::ChunkIds(Content()), QStringList({"0XML", "data", "0XML", "iXML"}));
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "0XML"), "<a/>");
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "iXML"), "<c/>");
}

TEST_F(WaveChunks, OddChunksAndTheirPadBytesAreSteppedOver) {
    struct Case {
        const char* name;
        QByteArray file;
    };
    const Case cases[] = {
        {"odd chunk in the middle",
         TWavFixture().Chunk("odd ", "abc").Chunk("data", "12").Bytes()},
        {"odd chunk last", TWavFixture().Chunk("data", "12").Chunk("odd ", "abcde").Bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Replace(Put(c.file), id3Id, xid3Id, "x");
        // Pad bytes after odd chunks are stepped over rather than read as a chunk header. The new
        // 10-byte chunk goes after the file's last byte, and the RIFF size grows by those 10
        // bytes.
        EXPECT_EQ(Content().mid(8), c.file.mid(8) + "id3 " + TWavFixture::LittleEndian32(2) + "x" + '\0');
        EXPECT_EQ(TWavFixture::UInt32At(Content(), 4), quint32(c.file.size() + 10 - 8));
    }
}

TEST_F(WaveChunks, FileEndingAfterWaveGetsItsChunkAtOffset12) {
    Replace(Put(QByteArray("RIFF\x04\x00\x00\x00WAVE", 12)), id3Id, xid3Id, "ab");
    // The chunk starts at 12, right after "WAVE", and the RIFF size becomes 22 - 8 = 14.
    EXPECT_EQ(Content(), QByteArray("RIFF\x0E\x00\x00\x00WAVEid3 \x02\x00\x00\x00"
                                    "ab",
                                    22));
}

TEST_F(WaveChunks, WrongRiffSizeIsCorrectedByAnAppend) {
    for (quint32 wrong : {0u, 7u, 0xFFFFFFFFu}) {
        QByteArray file = TWavFixture::Minimal44();
        file.replace(4, 4, TWavFixture::LittleEndian32(wrong));
        Update(Put(file), bextId, bextPrefix, bextPayload);
        // Whatever the stored size was, after the 612-byte bext is appended to the 44-byte file
        // the field holds 44 + 8 + 612 - 8 = 656.
        EXPECT_EQ(TWavFixture::UInt32At(Content(), 4), quint32(44 + 8 + 612 - 8));
    }
}

TEST_F(WaveChunks, BextTooShortForThePrefixIsRetiredNotOverrun) {
    const QByteArray shortBext(100, 's');
    const QByteArray file =
        TWavFixture().Chunk("bext", shortBext).Chunk("data", TWavFixture::AudioBytes(10)).Bytes();
    Update(Put(file), bextId, bextPrefix, bextPayload);
    // A 100-byte bext cannot take the 338-byte prefix. It is renamed to Xbex with its data kept, a
    // full bext is appended, and no error is reported.
    EXPECT_EQ(TWavFixture::ChunkIds(Content()), QStringList({"Xbex", "data", "bext"}));
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "Xbex"), shortBext);
    EXPECT_EQ(TWavFixture::ChunkData(Content(), "bext"), bextPayload);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WaveChunks, FileThatCannotBeOpenedShowsTheSystemReason) {
    const QString missing = dir.File("missing.wav");
    Replace(missing, id3Id, xid3Id, "x");
    Update(dir.Path(), bextId, bextPrefix, bextPayload);
    // Each message carries the system's reason text. Opening does not create a missing file, and a
    // directory is refused.
    EXPECT_EQ(errors,
              QStringList({QString("Cannot open file \"%1\". No such file or directory").arg(missing),
                           QString("Cannot open file \"%1\". Is a directory").arg(dir.Path())}));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(WaveChunks, FileHeldByAReaderIsNotTouchedUntilItLetsGo) {
    const QByteArray original = TWavFixture::ShortPcm();
    const QString path = Put(original);
    {
        const TSharedFileLock player(path);
        ASSERT_TRUE(player.IsLocked());
        // While the shared lock is held, both calls give up with the busy reason instead of
        // waiting, and the file keeps its bytes.
        Replace(path, id3Id, xid3Id, "x");
        Update(path, bextId, bextPrefix, bextPayload);
    }
    const QString busy = QString("Cannot open file \"%1\". Resource temporarily unavailable").arg(path);
    EXPECT_EQ(errors, QStringList({busy, busy}));
    EXPECT_EQ(Content(), original);

    // Once the lock is gone, the write succeeds and adds no error.
    Replace(path, id3Id, xid3Id, "x");
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(TWavFixture::ChunkIds(Content()), QStringList({"fmt ", "data", "id3 "}));
}

TEST_F(WaveChunks, FailedAppendLeavesTheFileAsItWas) {
    // A file size limit makes the append fail part way, as a full disk would.
    const QByteArray tagged = TWavFixture()
                                  .Chunk("fmt ", TWavFixture::PcmFormat())
                                  .Chunk("data", TWavFixture::AudioBytes(100))
                                  .Chunk("iXML", "<old/>")
                                  .Bytes();
    const std::pair<const char*, QByteArray> cases[] = {
        {"appended at the end", tagged},
        {"written over zero padding", tagged + QByteArray(30, '\0')},
    };
    for (const auto& [name, original] : cases) {
        SCOPED_TRACE(name);
        errors.clear();
        const QString path = Put(original);
        struct rlimit saved {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        struct rlimit limited = saved;
        // The limit sits 20 bytes above the original, but the new chunk needs 108, so the write
        // stops part way. SIGXFSZ is ignored so the failing write returns "File too large" instead
        // of ending the process. The limit and the handler are restored before the checks.
        limited.rlim_cur = rlim_t(original.size() + 20);
        const sighandler_t oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        Replace(path, ixmlId, oxmlId, QByteArray(100, 'n'));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(errors,
                  QStringList(QString("Cannot write file \"%1\". File too large").arg(path)));
        // In both cases, whether appended or laid over padding, the file keeps the original's
        // exact bytes and length.
        EXPECT_EQ(Content(), original);
    }
}

TEST_F(WaveChunks, ReadOnlyFileIsNotTouched) {
    // Permission bits do not stop root, so the check is skipped there.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write read-only files";
    const QByteArray original = TWavFixture::ShortPcm();
    const QString path = Put(original);
    QFile::setPermissions(path, QFile::ReadOwner);
    Replace(path, id3Id, xid3Id, "x");
    EXPECT_EQ(errors,
              QStringList(QString("Cannot open file \"%1\". Permission denied").arg(path)));
    EXPECT_EQ(Content(), original);
}

TEST_F(WaveChunks, AppendBeyondTheRiffLimitIsRefusedBeforeAnyWrite) {
    // A sparse file that leaves room for one more chunk of exactly 12 bytes.
    const quint64 length = 0x100000008ull - 20;
    // The data chunk starts at 22, after the 10-byte iXML chunk, so a header declaring length - 30
    // makes it end exactly at length.
    const QByteArray header = TWavFixture().Raw("iXML" + TWavFixture::LittleEndian32(2) + "ab")
                                  .Raw("data" + TWavFixture::LittleEndian32(quint32(length - 30)))
                                  .Bytes();
    const QString path = Put(header);
    // truncate grows the file to its full length without the audio ever being written.
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(length)), 0);

    // 0x100000008 - 20 plus 12 gives 0x100000000 bytes, and a RIFF size of 0xFFFFFFF8, which the
    // 32-bit field can hold. The iXML chunk at 12 is renamed on the way.
    Replace(path, ixmlId, oxmlId, "fits");  // 8 + 4 = 12 bytes: exactly fits
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), qint64(0x100000008ull - 8));

    // This append would add 16 bytes (8 of header, 7 of payload and a pad), which would take the
    // RIFF size past 0xFFFFFFFF. It is refused with a message naming 4 GiB.
    Replace(path, ixmlId, oxmlId, "too big");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("4 GiB")) << errors[0].toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(12), QByteArray("RIFF\xF8\xFF\xFF\xFFWAVE", 12));
    // Nothing of the refused write reaches the disk. The header keeps the first write's size and
    // rename, and the chunk at length is still "iXML".
    EXPECT_EQ(file.read(4), "0XML"); // from the first write only
    file.seek(length);
    EXPECT_EQ(file.read(4), "iXML");
}
