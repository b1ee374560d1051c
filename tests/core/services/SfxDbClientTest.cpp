/*
 * Tests TSfxDbClient in two settings. In the first, a real database server process is filled from
 * the library XML below, and each NewRun stands for a separate run of the program. In the second,
 * a recording TLocalHttpServer shows the exact bytes sent and serves broken answers. The first
 * fixture checks when the client asks the server's revision and downloads the database into the
 * cache file in its program folder. It also checks how searches become either one loaded CD or a
 * producer, series and CD tree, and how disc ids are linked and looked up. Every NewRun shares the
 * fixture's host, connection state, folder and cddbVersion, which the client updates.
 */
#include "core/services/TCurlHttpClient.h"
#include "core/services/TSfxDbClient.h"
#include "core/services/TSfxDbDocument.h"

#include "common/TTestDir.h"
#include "core/services/TFakeConnection.h"
#include "core/services/TLocalHttpServer.h"
#include "core/services/TSfxDbServerProcess.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Four records. The first has two track names, a disc id and a CD title full of characters that
// need escaping. The second is in German, the third has a lower-case language, and the fourth has
// no producer and no language.
const QByteArray library = R"(<?xml version="1.0" encoding="UTF-8"?>
<SFXdb>
  <Record><Prod>Sound Ideas</Prod><Series>Big Bangs</Series><CD>Big Bangs 2 - Vol. 1 (disc 2)?</CD>
    <ID>11</ID><Lang>English</Lang><TrackNames>Boom
Crash</TrackNames><DiscId>7a0b3c0d</DiscId></Record>
  <Record><Prod>Sound Ideas</Prod><Series>Big Bangs</Series><CD>Alpha</CD><ID>12</ID>
    <Lang>German</Lang><TrackNames>Eins</TrackNames></Record>
  <Record><Prod>Hollywood Edge</Prod><Series>Cartoon</Series><CD>Zany</CD><ID>13</ID>
    <Lang>english</Lang></Record>
  <Record><Prod></Prod><Series>Loose</Series><CD>Orphan</CD><ID>14</ID><Lang></Lang></Record>
</SFXdb>
)";

// The returned pointer points into the list, so it is valid only while that list lives. It is
// nullptr when no node has the text.
const TSfxTreeNode* Child(const QList<TSfxTreeNode>& nodes, const QString& text) {
    for (const TSfxTreeNode& node : nodes)
        if (node.Text == text)
            return &node;
    return nullptr;
}

QStringList Texts(const QList<TSfxTreeNode>& nodes) {
    QStringList texts;
    for (const TSfxTreeNode& node : nodes)
        texts.append(node.Text);
    return texts;
}

// A database server with the library above, and clients of it as separate program runs.
struct SfxDbFixture : ::testing::Test {
    TTestDir dir;
    QString database = dir.File("studio.sqlite");
    // Members initialise in declaration order, so the import runs before the server starts on the
    // same file. An initialiser cannot ASSERT, so SetUp checks the result.
    bool imported = TSfxDbServerProcess::Run({"--database", database, "--import",
                                              dir.Write("library.xml", library)}) == 0;
    TSfxDbServerProcess server{database};
    TCurlHttpClient http{10s, 10s};
    TFakeConnection connection;
    // The lambda in NewRun reads this member each time it is called. Setting host later, as one
    // test does, therefore affects clients that already exist.
    QString host = server.Host();
    QString programFolder = dir.MakeFolder("program");
    // The saved version starts at 0, below the server's revision of 1 after the import, so the
    // first search downloads the database.
    int cddbVersion = 0;

    std::unique_ptr<TSfxDbClient> NewRun() {
        return std::make_unique<TSfxDbClient>(http, connection, [this] { return host; },
                                              programFolder, cddbVersion);
    }
    void SetUp() override {
        ASSERT_TRUE(imported);
        ASSERT_TRUE(server.Started());
        // Clearing the log makes each test count only the requests it caused itself.
        server.ClearRequests();
    }
};
} // namespace

TEST_F(SfxDbFixture, TheCacheFollowsTheServersRevision) {
    auto run = NewRun();
    // Empty filters ask for the whole database. The run first asks the revision, then downloads
    // the database and stores its revision in cddbVersion.
    TSfxDbClient::TSearch search = run->Search("", "", "");
    EXPECT_TRUE(search.Found);
    EXPECT_FALSE(search.Single);
    EXPECT_EQ(search.Error, "");
    EXPECT_EQ(server.Requests(), QByteArrayList({"GET /Trackmoth/cddb/v2/qVersion.asp",
                                                 "GET /Trackmoth/cddb/v2/qDB.asp"}));
    EXPECT_EQ(cddbVersion, 1);
    ASSERT_TRUE(QFile::exists(run->CachePath()));
    EXPECT_EQ(run->CachePath(), programFolder + "/cddb.xml");

    // The revision was asked in this run and the cache is there: no request at all.
    server.ClearRequests();
    // Within the same run the revision is already checked and the cache exists, so the search
    // sends no request at all.
    search = run->Search("", "", "");
    EXPECT_TRUE(search.Found);
    EXPECT_EQ(Texts(search.Tree.Nodes), QStringList({"Hollywood Edge", "Loose", "Sound Ideas"}));
    EXPECT_TRUE(server.Requests().isEmpty());

    // The next run asks the revision once; it is the cache's, so nothing is downloaded.
    auto nextRun = NewRun();
    EXPECT_TRUE(nextRun->Search("", "", "").Found);
    EXPECT_TRUE(nextRun->Search("", "", "").Found);
    EXPECT_EQ(server.Requests(), QByteArrayList({"GET /Trackmoth/cddb/v2/qVersion.asp"}));

    // A change on the server raises its revision: the run after downloads the database anew.
    ASSERT_TRUE(nextRun->AddDisc("New", "Series", "Fresh CD", "01020304", {"One"}));
    server.ClearRequests();
    auto laterRun = NewRun();
    search = laterRun->Search("", "", "");
    EXPECT_EQ(cddbVersion, 2);
    EXPECT_EQ(server.Count("qDB.asp"), 1);
    EXPECT_TRUE(QFile(laterRun->CachePath()).open(QIODevice::ReadOnly));
    EXPECT_NE(Child(search.Tree.Nodes, "New"), nullptr);
}

TEST_F(SfxDbFixture, WithoutACacheTheRevisionIsAskedAtEverySearch) {
    // No download means no cache. Without a cache, every search asks the revision and then sends
    // its filtered query to the server.
    cddbVersion = 5; // above the server's: nothing is downloaded, so no cache is written
    auto run = NewRun();
    run->Search("Sound Ideas", "", "");
    run->Search("Sound Ideas", "", "");
    EXPECT_EQ(server.Count("qVersion.asp"), 2);
    // Spaces in a filter travel as %20, and the unused filters are sent as empty values.
    EXPECT_EQ(server.Count("qDB.asp?Producer=Sound%20Ideas&CD=&Series="), 2);
    EXPECT_FALSE(QFile::exists(run->CachePath()));
}

TEST_F(SfxDbFixture, OneMatchIsLoadedAtOnce) {
    auto run = NewRun();
    // A CD filter with one match gives Single with an empty tree. The client loads that record's
    // tracks at once and fills DbId, CD, Series, Producer and TrackNames.
    const TSfxDbClient::TSearch search = run->Search("", "", "Big Bangs 2 - Vol. 1 (disc 2)?");
    EXPECT_TRUE(search.Found);
    EXPECT_TRUE(search.Single);
    EXPECT_TRUE(search.Tree.Nodes.isEmpty());
    EXPECT_EQ(run->DbId, 11);
    EXPECT_EQ(run->CD, "Big Bangs 2 - Vol. 1 (disc 2)?");
    EXPECT_EQ(run->Series, "Big Bangs");
    EXPECT_EQ(run->Producer, "Sound Ideas");
    EXPECT_EQ(run->TrackNames, QStringList({"Boom", "Crash"}));
    const QByteArrayList requests = server.Requests();
    ASSERT_EQ(requests.size(), 4);
    // The hyphen, dot, parentheses and question mark are all percent-encoded in the query, not
    // only the spaces.
    EXPECT_EQ(requests[2], "GET /Trackmoth/cddb/v2/qDB.asp?Producer=&CD=Big%20Bangs%202%20%2d%20"
                           "Vol%2e%201%20%28disc%202%29%3F&Series=");
    EXPECT_EQ(requests[3], "GET /Trackmoth/cddb/v2/TracksFromDbid.asp?ID=11");
}

// The tree has three levels: producer, series, CD. Inner nodes carry Tag -1, and each CD leaf
// carries its database id. CDs are ordered by text, and the German record shows its language in
// parentheses while the English one does not.
TEST_F(SfxDbFixture, SeveralMatchesMakeAProducerSeriesCdTree) {
    auto run = NewRun();
    const TSfxDbClient::TSearch search = run->Search("", "Big Bangs", "");
    ASSERT_TRUE(search.Found);
    EXPECT_FALSE(search.Single);
    ASSERT_EQ(search.Tree.Nodes.size(), 1);
    const TSfxTreeNode& producer = search.Tree.Nodes[0];
    EXPECT_EQ(producer.Text, "Sound Ideas");
    EXPECT_EQ(producer.Tag, -1);
    ASSERT_EQ(producer.Children.size(), 1);
    const TSfxTreeNode& series = producer.Children[0];
    EXPECT_EQ(series.Text, "Big Bangs");
    EXPECT_EQ(series.Tag, -1);
    ASSERT_EQ(series.Children.size(), 2);
    EXPECT_EQ(series.Children[0].Text, "Alpha (German)");
    EXPECT_EQ(series.Children[0].Tag, 12);
    EXPECT_EQ(series.Children[1].Text, "Big Bangs 2 - Vol. 1 (disc 2)?");
    EXPECT_EQ(series.Children[1].Tag, 11);
    EXPECT_EQ(run->DbId, -1); // nothing chosen yet
}

TEST_F(SfxDbFixture, NoMatchIsNoResultAndNoMessage) {
    // No match gives Found false with an empty Error, so there is no message to show.
    const TSfxDbClient::TSearch search = NewRun()->Search("Nobody", "", "");
    EXPECT_FALSE(search.Found);
    EXPECT_EQ(search.Error, "");
}

TEST_F(SfxDbFixture, DiscIdsAreLinkedAndFound) {
    auto run = NewRun();
    int id = -5;
    // Only the first word of the disc text, the id, is sent as CDID; the numbers after it are not
    // sent. On a miss the output is set to 0, replacing the -5.
    EXPECT_TRUE(run->FindDbIdForDisc("7a0b3c0d 3 150 20000 40000 2000", id));
    EXPECT_EQ(id, 11);
    EXPECT_FALSE(run->FindDbIdForDisc("0badf00d 1 150 200", id));
    EXPECT_EQ(id, 0);
    // Linking sends UpdateCDDBid with the bare disc id, and the lookup after it finds record 13.
    EXPECT_TRUE(run->LinkDisc(13, "0badf00d 1 150 200"));
    EXPECT_TRUE(run->FindDbIdForDisc("0badf00d 1 150 200", id));
    EXPECT_EQ(id, 13);
    EXPECT_EQ(server.Requests(),
              QByteArrayList({"GET /Trackmoth/cddb/v2/DBidFromCDid.asp?CDID=7a0b3c0d",
                              "GET /Trackmoth/cddb/v2/DBidFromCDid.asp?CDID=0badf00d",
                              "GET /Trackmoth/cddb/v2/UpdateCDDBid.asp?CDDBid=0badf00d&ID=13",
                              "GET /Trackmoth/cddb/v2/DBidFromCDid.asp?CDID=0badf00d"}));
    EXPECT_FALSE(run->LinkDisc(999, "0badf00d")); // no such record
}

TEST_F(SfxDbFixture, AnAddedCdComesBackAsItWasSent) {
    auto run = NewRun();
    // The title and tracks hold characters that mean something in URLs, forms or XML, plus a
    // comma, an equals sign and a tab. All of them must survive the double form encoding and the
    // server's storage.
    const QString title = "Big Bangs 2 - Vol. 1 (disc 2)? \"A&B\" 100% +1 #3 <x> [y] *";
    const QStringList tracks = {QString::fromUtf8("Caf\xc3\xa9 door, slam"), "Glass = break",
                                "Tab\tand  blanks"};
    ASSERT_TRUE(run->AddDisc("Sound Ideas", "Series\xe2\x84\xa2", title, "feedbeef 2 150 999", tracks));
    int id = 0;
    ASSERT_TRUE(run->FindDbIdForDisc("feedbeef", id));
    ASSERT_TRUE(run->LoadTracks(id));
    EXPECT_EQ(run->CD, title);
    EXPECT_EQ(run->Series, "Series\xe2\x84\xa2");
    // The tab comes back as a blank, while the double blank is kept.
    EXPECT_EQ(run->TrackNames, QStringList({QString::fromUtf8("Caf\xc3\xa9 door, slam"),
                                            "Glass = break", "Tab and  blanks"}));
    // A filtered search with the same troublesome title finds it.
    EXPECT_TRUE(run->Search("", "", title).Single);
    EXPECT_EQ(run->DbId, id);
}

TEST_F(SfxDbFixture, TenThousandTrackNamesArrive) {
    auto run = NewRun();
    QStringList names;
    for (int i = 0; i < 10'000; ++i)
        names.append(QString("Track %1").arg(i));
    // All 10,000 names travel in a single posted form and must come back complete and in order.
    const TResult added = run->AddDisc("P", "S", "Huge", "abcdef01", names);
    ASSERT_TRUE(added) << added.ErrorText().toStdString();
    int id = 0;
    ASSERT_TRUE(run->FindDbIdForDisc("abcdef01", id));
    run->LoadTracks(id);
    EXPECT_EQ(run->TrackNames.size(), 10'000);
    EXPECT_EQ(run->TrackNames.last(), "Track 9999");
}

TEST_F(SfxDbFixture, ResetForgetsAllButTheProducer) {
    auto run = NewRun();
    // "Alpha" matches one record, which selects id 12 and its producer.
    run->Search("", "", "Alpha");
    ASSERT_EQ(run->DbId, 12);
    run->ResetSelection();
    EXPECT_EQ(run->DbId, -1);
    EXPECT_EQ(run->CD, "");
    EXPECT_EQ(run->Series, "");
    EXPECT_TRUE(run->TrackNames.isEmpty());
    EXPECT_EQ(run->Producer, "Sound Ideas");
}

TEST_F(SfxDbFixture, NoConnectionOrNoServerSendsNothing) {
    // With the connection down, searches, track loads and lookups must fail without sending
    // anything.
    connection.Connected = false;
    auto run = NewRun();
    int id = 0;
    EXPECT_FALSE(run->Search("Sound Ideas", "", "").Found);
    EXPECT_FALSE(run->LoadTracks(11));
    EXPECT_FALSE(run->FindDbIdForDisc("7a0b3c0d", id));
    EXPECT_TRUE(server.Requests().isEmpty());
    connection.Connected = true;
    // Blanks alone count as no server. Search then reports NoServerMessage, and AddDisc fails,
    // still without any request.
    host = "  ";
    EXPECT_FALSE(run->HasServer());
    EXPECT_EQ(run->Search("Sound Ideas", "", "").Error, TSfxDbClient::NoServerMessage);
    EXPECT_FALSE(run->AddDisc("a", "b", "c", "d", {}));
    EXPECT_TRUE(server.Requests().isEmpty());
}

namespace {
// A client of a recording server, to see the bytes on the wire and to send odd answers.
struct RecordingFixture : ::testing::Test {
    TLocalHttpServer server;
    TCurlHttpClient http;
    TFakeConnection connection;
    TTestDir dir;
    int version = 0;
    // The client is declared last, so the server, connection, folder and version it refers to
    // already exist. It asks the server's host afresh each time.
    TSfxDbClient client{http, connection, [this] { return server.Host(); }, dir.Path(), version};
};
} // namespace

TEST_F(RecordingFixture, ThePostedFormIsEncodedTwiceOnTheWire) {
    // The form is encoded twice, so a space becomes %2520. Track names are each followed by CRLF
    // before encoding. Lang is sent as English although no language was passed, and CDid carries
    // only the first word of the disc text.
    ASSERT_TRUE(client.AddDisc("Sound Ideas", "Big Bangs", "Big Bangs 2 - Vol. 1 (disc 2)?",
                               "7a0b3c0d 3 150", {"Boom", "Crash"}));
    ASSERT_TRUE(client.LinkDisc(42, "7a0b3c0d 3 150"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_EQ(requests[0].Target, "/Trackmoth/cddb/v2/softDoAddCD.asp");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Body,
              "Series=Big%2520Bangs"
              "&CD=Big%2520Bangs%25202%2520%252d%2520Vol%252e%25201%2520%2528disc%25202%2529%253F"
              "&Producer=Sound%2520Ideas&CDid=7a0b3c0d&Lang=English"
              "&Tracks=Boom%250D%250ACrash%250D%250A");
    // Linking is a GET with a query, not a posted form.
    EXPECT_EQ(requests[1].Target, "/Trackmoth/cddb/v2/UpdateCDDBid.asp?CDDBid=7a0b3c0d&ID=42");
}

TEST_F(RecordingFixture, HostileAnswersGiveAReasonAndNoResult) {
    QByteArray revision = "<Version><Rev>1</Rev></Version>\n";
    QByteArray database;
    QByteArray tracks = "<Tracks><CD>X</CD></Tracks>";
    // The callback captures revision, database and tracks by reference. Changing them between
    // calls therefore changes what the server answers.
    server.Reply = [&](const TLocalHttpServer::TRequest& request) {
        TLocalHttpServer::TAnswer answer;
        if (request.Target.contains("qVersion"))
            answer.Body = revision;
        else if (request.Target.contains("TracksFromDbid"))
            answer.Body = tracks;
        else
            answer.Body = database;
        return answer;
    };
    // In order, the cases are: a revision that is no number, a cut-off revision document, a
    // cut-off database, a record lacking CD and ID, and an ID that is no number. An empty Version
    // element is accepted, so the last two cases reach the database parse.
    struct Case {
        QByteArray revision;
        QByteArray database;
        const char* error;
    } cases[] = {
        {"<Version><Rev>many</Rev></Version>\n", "", "is no number"},
        {"<Version><Rev>1</Rev>", "", "not readable XML"},
        {"<Version><Rev>1</Rev></Version>\n", "<SFXdb>\n<Record><Prod>P</Prod>", "not readable XML"},
        {"<Version/>\n", "<SFXdb>\n<Record><Prod>P</Prod><Series>S</Series></Record></SFXdb>",
         "no CD title and database id"},
        {"<Version/>\n", "<SFXdb>\n<Record><CD>C</CD><ID>x1</ID></Record></SFXdb>",
         "no CD title and database id"},
    };
    for (const Case& c : cases) {
        revision = c.revision;
        database = c.database;
        // RevisionChecked is reset so that each case asks the revision again. Without it, only the
        // first case would reach the revision parse.
        client.RevisionChecked = false;
        const TSfxDbClient::TSearch search = client.Search("P", "", "");
        EXPECT_FALSE(search.Found) << c.error;
        EXPECT_TRUE(search.Error.contains(c.error)) << search.Error.toStdString();
    }
    // Two records, one with an id that is no number: the other is offered, the bad one named.
    revision = "<Version/>\n";
    // One record is good and one has a non-numeric id. The search still succeeds with the good
    // one, and Error names the bad value in quotes.
    database = "<SFXdb>\n<Record><Prod>P</Prod><Series>S</Series><CD>Good</CD><ID>3</ID><Lang/></Record>"
               "<Record><Prod>P</Prod><Series>S</Series><CD>Bad</CD><ID>three</ID><Lang/></Record>"
               "</SFXdb>";
    const TSfxDbClient::TSearch search = client.Search("P", "", "");
    EXPECT_TRUE(search.Found);
    EXPECT_TRUE(search.Error.contains("\"three\""));
    ASSERT_EQ(search.Tree.Nodes.size(), 1);
    // The good record forms the tree producer P, series S, one CD.
    EXPECT_EQ(search.Tree.Nodes[0].Children[0].Children.size(), 1);
    // A tracks answer that does not parse leaves the choice but brings no names.
    tracks = "<Tracks><TrackNames>a\nb";
    EXPECT_TRUE(client.LoadTracks(3));
    EXPECT_EQ(client.DbId, 3);
    EXPECT_TRUE(client.TrackNames.isEmpty());
}
