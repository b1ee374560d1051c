// Hostile answers kept as files under tests/data/services: each gives no result or a clean one,
// with a reason where one is due.
#include "core/services/TFreeDbAnswers.h"
#include "core/services/TSfxDbDocument.h"
#include "core/services/TUpdateCheck.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
// Builds the path from the TRACKMOTH_SERVICES_DATA folder. A file that does not open counts as a
// test failure, but the test still goes on with whatever readAll gives.
QByteArray Fixture(const char* name) {
    QFile file(QString(TRACKMOTH_SERVICES_DATA) + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}
} // namespace

TEST(HostileFixtures, ABrokenDatabaseDocumentGivesNoRecords) {
    // Three ways a document can break: a mismatched end tag, a cut-off file and raw binary. Each
    // must fail with the same reason and must not return any records that were read before the
    // break.
    for (const char* name : {"database-mismatched-end.xml", "database-cut-off.xml", "database-binary.bin"}) {
        const TSfxDbDocument::TDatabase database = TSfxDbDocument::ParseDatabase(Fixture(name));
        EXPECT_FALSE(database.Outcome) << name;
        EXPECT_TRUE(database.Records.isEmpty()) << name;
        EXPECT_TRUE(database.Outcome.ErrorText().contains("not readable XML")) << name;
    }
}

TEST(HostileFixtures, BrokenTextInAFreedbEntryIsReadAsFarAsItGoes) {
    // The bad bytes must not stop the parse. The entry is still Found, and the title after the bad
    // part is still read.
    const TFreeDbAnswers::TRead read = TFreeDbAnswers::ParseRead(Fixture("freedb-read-bad-utf8.txt"));
    ASSERT_EQ(read.Result, TFreeDbAnswers::TRead::Found);
    EXPECT_TRUE(read.Entry.Artist.contains("broken"));
    EXPECT_EQ(read.Entry.Titles.size(), 2);
    EXPECT_EQ(read.Entry.Titles[1], "ok");
}

TEST(HostileFixtures, AnUnclosedQuoteInTheUpdateFileOffersNothing) {
    // An update file that does not parse must end in Silent, not in an offer.
    EXPECT_EQ(TUpdateCheck::Decide(Fixture("update-unclosed-quote.txt")).Decision, TUpdateCheck::Silent);
}
