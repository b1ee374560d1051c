/*
 * Drives the CD import panel's lookup buttons through TCdImportLookups, against a fake CDDB server
 * and a real SFX database server process. The fixture builds the panel with lazily created actions
 * and five sounds named "Track 1" to "Track 5". It also builds an SFX dialog and a freedb dialog
 * factory, whose modal runs are replaced by lambdas that pick a row. Tests check which panel
 * fields and sound descriptions a lookup fills, what messages a failure leaves, and that typed
 * text survives failed or cancelled lookups.
 */
#include "core/services/TCurlHttpClient.h"
#include "gui/services/TCdImportLookups.h"
#include "gui/services/TFreeDB.h"
#include "gui/services/TfSFXdb.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/services/TCddbServer.h"
#include "core/services/TFakeConnection.h"
#include "core/services/TSfxDbServerProcess.h"
#include "gui/cdimport/TfrCdimport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace {
// Two CDs of one series: "Vol 1" has three track names and "Vol 2" has seven, more than the five
// sounds.
const QByteArray library = R"(<SFXdb>
  <Record><Prod>Sound Ideas</Prod><Series>Big Bangs</Series><CD>Vol 1</CD><ID>11</ID><Lang>English</Lang>
    <TrackNames>Boom
Crash
Bang</TrackNames></Record>
  <Record><Prod>Sound Ideas</Prod><Series>Big Bangs</Series><CD>Vol 2</CD><ID>12</ID><Lang>English</Lang>
    <TrackNames>One
Two
Three
Four
Five
Six
Seven</TrackNames></Record>
</SFXdb>
)";

struct LookupsFixture : ::testing::Test {
    TTestDir dir;
    std::map<QString, QAction*> actions;
    // The panel asks for actions by name; each name gets one QAction on first request, reused
    // afterwards and deleted by the fixture's destructor.
    TfrCdimport panel{[this](const char* name) {
        QAction*& action = actions[name];
        if (!action)
            action = new QAction(name);
        return action;
    }};
    TSoundList sounds;
    TCddbServer freedb;
    QString sfxHost;
    TCurlHttpClient http;
    TFakeConnection connection;
    TRecordingMessages messages;
    int version = 0;
    // The host lambda reads sfxHost on every call, so a test can set it after construction; it
    // starts empty, which the panel treats as no server.
    TfSFXdb sfxDb{http, connection, [this] { return sfxHost; }, dir.Path(), version};
    int pickerShown = 0;
    // Members are initialised in declaration order, so panel, sounds, sfxDb and messages exist
    // before lookups takes them.
    TCdImportLookups lookups{panel, sounds, sfxDb, [this] {
        auto dialog = std::make_unique<TFreeDB>(http, connection, freedb.Host(), messages);
        // Stands in for the modal run: it counts the showing, selects the first match row and
        // returns true as an accepted choice.
        dialog->RunModal = [this](TFreeDB& picker) {
            ++pickerShown;
            picker.lv->setCurrentItem(picker.lv->topLevelItem(0));
            return true;
        };
        return dialog;
    }, messages};
    QList<bool> afterFreeDb;

    void SetUp() override {
        for (int i = 1; i <= 5; ++i) {
            auto sound = std::make_unique<tsound>();
            sound->Description = QString("Track %1").arg(i);
            sounds.Add(std::move(sound));
        }
        // A fixed disc id with five tracks matches the five sounds; AfterFreeDb records, per
        // lookup, whether it came from the music button.
        lookups.DiscId = [] { return QString("7a0b3c0d 5 150 1000 2000 3000 4000 200"); };
        lookups.AfterFreeDb = [this](bool music) { afterFreeDb.append(music); };
        // Typed values let the tests see which fields a lookup overwrites and which a failure
        // keeps.
        panel.editArtist->setText("typed artist");
        panel.editSeries->setText("typed series");
        panel.editAlbum->setText("typed album");
        panel.editYear->setText("1980");
    }
    QStringList Descriptions() const {
        QStringList texts;
        for (const tsound* sound : sounds)
            texts.append(sound->Description);
        return texts;
    }
    ~LookupsFixture() override {
        for (auto& [name, action] : actions)
            delete action;
    }
};
} // namespace

TEST_F(LookupsFixture, FreedbFillsBothTabsAndTheFirstDescriptions) {
    // A "200" answer is one exact match, read by genre and disc id from ReadAnswers.
    freedb.QueryAnswer = "200 rock 7a0b3c0d Some Artist / Some Album\r\n";
    freedb.ReadAnswers["rock 7a0b3c0d"] = TCddbServer::Entry(
        "rock", "7a0b3c0d", "DTITLE=Some Artist / Some Album\r\nDYEAR=1999\r\nDGENRE=Rock\r\n"
                            "TTITLE0=a\r\nTTITLE1=b\r\nTTITLE2=c\r\n");
    panel.btnSFXfreedb->click();
    // DTITLE splits at " / " and both tabs get the parts: the artist goes into artist and series,
    // the album into album and CD.
    EXPECT_EQ(panel.editArtist->text(), "Some Artist");
    EXPECT_EQ(panel.editSeries->text(), "Some Artist");
    EXPECT_EQ(panel.editAlbum->text(), "Some Album");
    EXPECT_EQ(panel.editCD->text(), "Some Album");
    EXPECT_EQ(panel.editGenre->text(), "Rock");
    EXPECT_EQ(panel.editYear->text(), "1999");
    // Three titles for five sounds: only the first three descriptions change.
    EXPECT_EQ(Descriptions(), QStringList({"a", "b", "c", "Track 4", "Track 5"}));
    EXPECT_EQ(afterFreeDb, QList<bool>({false}));

    QByteArray seven;
    for (int i = 0; i < 7; ++i)
        seven += "TTITLE" + QByteArray::number(i) + "=t" + QByteArray::number(i + 1) + "\r\n";
    // Seven titles for five sounds: the extra two are dropped.
    freedb.ReadAnswers["rock 7a0b3c0d"] = TCddbServer::Entry("rock", "7a0b3c0d", seven);
    panel.btnMusicFreeDb->click();
    EXPECT_EQ(Descriptions(), QStringList({"t1", "t2", "t3", "t4", "t5"}));
    EXPECT_EQ(afterFreeDb, QList<bool>({false, true}));
}

TEST_F(LookupsFixture, AFailedFreedbLookupKeepsWhatTheUserTyped) {
    // No match, an error code and an unparsable reply; then a failing read and a lost connection
    // make five failed clicks in all.
    for (const QByteArray answer : {"202 No match\r\n", "403 corrupt\r\n", "garbage"}) {
        freedb.QueryAnswer = answer;
        panel.btnMusicFreeDb->click();
    }
    freedb.QueryAnswer = "200 rock 7a0b3c0d A / B\r\n";
    freedb.ReadAnswers["rock 7a0b3c0d"] = "401 not found\r\n";
    panel.btnMusicFreeDb->click();
    connection.Connected = false;
    panel.btnMusicFreeDb->click();
    EXPECT_EQ(panel.editArtist->text(), "typed artist");
    EXPECT_EQ(panel.editSeries->text(), "typed series");
    EXPECT_EQ(panel.editAlbum->text(), "typed album");
    EXPECT_EQ(panel.editYear->text(), "1980");
    EXPECT_EQ(Descriptions()[0], "Track 1");
    EXPECT_EQ(afterFreeDb.size(), 5); // the panel's own step runs every time
    // Five failing clicks leave three messages, so not every failure adds one.
    EXPECT_EQ(messages.Messages, QStringList({"No results in freedb", "No response",
                                              "CD not found in freedb"}));
}

TEST_F(LookupsFixture, TheDatabaseButtonSaysWhenNoServerIsSet) {
    panel.btnVOVezAZ->click();
    // With no sfxHost the button shows the client's NoServerMessage and leaves the series field as
    // typed.
    EXPECT_EQ(messages.Messages, QStringList({TSfxDbClient::NoServerMessage}));
    EXPECT_EQ(panel.editSeries->text(), "typed series");
}

TEST_F(LookupsFixture, TheDatabaseButtonTakesOneMatchAtOnceOrTheChosenOne) {
    const QString database = dir.File("db.sqlite");
    // Imports the XML library into a fresh SQLite database with the server program, then starts
    // the server on that database; its host goes into sfxHost.
    ASSERT_EQ(TSfxDbServerProcess::Run({"--database", database, "--import", dir.Write("l.xml", library)}), 0);
    TSfxDbServerProcess server(database);
    ASSERT_TRUE(server.Started());
    sfxHost = server.Host();
    int filled = 0;
    lookups.AfterDatabaseFill = [&] { ++filled; };

    // With the series cleared and the exact CD name given, "Vol 1" is the only match and is taken
    // without a picker.
    panel.editSeries->setText("");
    panel.editCD->setText("Vol 1");
    panel.btnVOVezAZ->click();
    EXPECT_EQ(panel.editSeries->text(), "Big Bangs");
    EXPECT_EQ(panel.editPublisher->text(), "Sound Ideas");
    EXPECT_EQ(Descriptions(), QStringList({"Boom", "Crash", "Bang", "Track 4", "Track 5"}));
    EXPECT_EQ(filled, 1);
    EXPECT_FALSE(panel.lblDB->isVisibleTo(&panel));

    // "Vol" matches both CDs, so the picker runs; the lambda clicks "Vol 2" in the tree as a user
    // would and reports acceptance from the dialog's result.
    sfxDb.RunModal = [](TfSFXdb& shown) {
        QTreeWidgetItem* cd = shown.tree->findItems("Vol 2", Qt::MatchExactly | Qt::MatchRecursive).first();
        shown.tree->setCurrentItem(cd);
        shown.treeMouseUp(cd);
        return shown.result() == QDialog::Accepted;
    };
    panel.editCD->setText("Vol");
    panel.btnVOVezAZ->click();
    EXPECT_EQ(panel.editCD->text(), "Vol 2");
    EXPECT_EQ(Descriptions(), QStringList({"One", "Two", "Three", "Four", "Five"}));

    // Closed without a choice: nothing changes.
    sfxDb.RunModal = [](TfSFXdb&) { return false; };
    panel.editCD->setText("Vol");
    panel.btnVOVezAZ->click();
    // The cancelled picker leaves the typed "Vol" in the CD field.
    EXPECT_EQ(panel.editCD->text(), "Vol");
    EXPECT_EQ(filled, 2);
    EXPECT_TRUE(messages.Messages.isEmpty());
}
