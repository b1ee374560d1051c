/*
 * Tests the freedb picker dialog against a fake CDDB server. QueryDisc sends the disc id; on
 * several matches it fills the hidden duplicate list and the visible tree, runs RunModal and reads
 * the row that was picked. A cancel, a no-match or a multi-result read returns a lookup with Read
 * false, and failures go to the message sink.
 */
#include "core/services/TCurlHttpClient.h"
#include "gui/services/TFreeDB.h"

#include "common/TRecordingMessages.h"
#include "core/services/TCddbServer.h"
#include "core/services/TFakeConnection.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {
// Disc id in CDDB form: hex id, track count, three frame offsets and the length in seconds.
const QString discId = "7a0b3c0d 3 150 20000 40000 2000";

struct FreeDbDialogFixture : ::testing::Test {
    TCddbServer server;
    TCurlHttpClient http;
    TFakeConnection connection;
    TRecordingMessages messages;
    TFreeDB dialog{http, connection, server.Host(), messages};
};
} // namespace

TEST_F(FreeDbDialogFixture, ThePickerShowsEveryMatchAndReadsTheChosenOne) {
    // A "211" reply lists several close matches, one per line, ended by a lone ".".
    server.QueryAnswer = "211 close matches found\r\n"
                         "rock 7a0b3c0d Some Artist / Some Album\r\n"
                         "jazz 7a0b3c0e Other Artist / Other Album\r\n.\r\n";
    server.ReadAnswers["jazz 7a0b3c0e"] =
        TCddbServer::Entry("jazz", "7a0b3c0e", "DTITLE=Other Artist / Other Album\r\nTTITLE0=x\r\n");
    int shown = 0;
    dialog.RunModal = [&](TFreeDB& picker) {
        ++shown;
        EXPECT_EQ(picker.windowTitle(), "Found duplicates in freedb, please select one");
        EXPECT_EQ(picker.NewDarkButton1->text(), "Select");
        EXPECT_FALSE(picker.DuplicateList->isVisibleTo(&picker));
        EXPECT_EQ(picker.DuplicateList->count(), 2);
        EXPECT_EQ(picker.DuplicateList->item(1)->text(), "jazz 7a0b3c0e Other Artist / Other Album");
        const QTreeWidgetItem* header = picker.lv->headerItem();
        EXPECT_EQ(header->text(0), "Artist / Album");
        EXPECT_EQ(header->text(1), "Genre");
        EXPECT_EQ(header->text(2), "CDid");
        EXPECT_EQ(picker.lv->columnWidth(0), 252);
        const QTreeWidgetItem* row = picker.lv->topLevelItem(0);
        EXPECT_EQ(row->text(0), "Some Artist / Some Album");
        EXPECT_EQ(row->text(1), "rock");
        EXPECT_EQ(row->text(2), "7a0b3c0d");
        picker.lv->setCurrentItem(picker.lv->topLevelItem(1));
        picker.NewDarkButton1->click();
        return picker.result() == QDialog::Accepted;
    };
    // Only the "jazz" entry has a read answer, so a filled entry proves the second row was the one
    // read.
    const TFreeDbClient::TLookup lookup = dialog.QueryDisc(discId);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(lookup.Read);
    EXPECT_EQ(lookup.Entry.Artist, "Other Artist");
    EXPECT_EQ(lookup.Entry.Titles, QStringList({"x"}));
    EXPECT_TRUE(messages.Messages.isEmpty());
}

TEST_F(FreeDbDialogFixture, CancelReadsNothingAndMessagesAreShown) {
    server.QueryAnswer = "210 exact\r\nrock 7a0b3c0d A / B\r\n.\r\n";
    dialog.RunModal = [](TFreeDB&) { return false; };
    // After the cancel only the query request went out, and no read followed it.
    EXPECT_FALSE(dialog.QueryDisc(discId).Read);
    EXPECT_EQ(server.http.Requests().size(), 1);

    server.QueryAnswer = "202 No match\r\n";
    EXPECT_FALSE(dialog.QueryDisc(discId).Read);
    server.QueryAnswer = "200 rock 7a0b3c0d A / B\r\n";
    // A "211" answer to the read itself gives the "Found more then one CD" message and no entry.
    server.ReadAnswers["rock 7a0b3c0d"] = "211 more than one\r\n";
    EXPECT_FALSE(dialog.QueryDisc(discId).Read);
    EXPECT_EQ(messages.Messages, QStringList({"No results in freedb", "Found more then one CD"}));
}
