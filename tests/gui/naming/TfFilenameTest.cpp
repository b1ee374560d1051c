/*
 * Tests the dialog that builds a file name mask from tiles, each tile standing for one token such
 * as "%Trc;". Tiles sit either in a pool or in a build row. A drop moves a tile, and the dialog
 * then rebuilds the mask, joining the row's tokens with the separator, and the example name. Drops
 * are staged by sending a drag-enter and then a drop event that carry TNameShape's mime data for
 * the token. The tests also cover the folder options, OK and Cancel through the static Edit, and
 * tiles going back to the pool when options are set again.
 */
#include "gui/naming/TNameShape.h"
#include "gui/naming/TTileArea.h"
#include "gui/naming/TfFilename.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Captions of the area's tiles, in their order.
QStringList CaptionsOf(const TTileArea* area) {
    QStringList captions;
    for (const TNameShape* tile : area->Tiles())
        captions.append(tile->Caption());
    return captions;
}

// Delivers a drop of the tile `token` onto `target`, as the end of a drag does.
void Drop(TfFilename& dialog, const QString& token, QWidget* target) {
    // The unique_ptr keeps the mime data alive while both events borrow it, and frees it when the
    // drop is done.
    std::unique_ptr<QMimeData> data(TNameShape::MimeDataFor(token));
    ASSERT_NE(dialog.Tile(token), nullptr);
    const QPointF inside(2, 2);
    QDragEnterEvent enter(inside.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The drop is sent only after the target accepted the drag enter, as a real drag requires.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(inside, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    ASSERT_TRUE(drop.isAccepted());
}

class TfFilenameTest : public ::testing::Test {
protected:
    TfFilenameTest() {
        TFileNameOptions options;
        // Two tokens joined by " - ", so the build row opens with two tiles.
        options.Mask = "%Trc; - %FDes;";
        dialog.SetOptions(options);
        dialog.show();
    }
    TfFilename dialog;
};

TEST_F(TfFilenameTest, OpensWithTheMaskTilesInTheBuildRow) {
    EXPECT_EQ(CaptionsOf(dialog.BuildRow()), QStringList({"Track number", "Full Description"}));
    // Eleven tiles wait in the pool; with a single token in the row it holds 12, so there are 13
    // tiles in all.
    EXPECT_EQ(dialog.Pool()->Tiles().size(), 11);
    EXPECT_EQ(CaptionsOf(dialog.Pool()).front(), "Short Description");
    // The example begins with "/" and fills tokens with sample values: "01" for the track and the
    // caption for the description.
    EXPECT_EQ(dialog.lblExample->text(), "/01 - Full Description.wav");
    EXPECT_EQ(dialog.editSep->text(), " - ");
}

TEST_F(TfFilenameTest, TilesShowTheirCaptionInFull) {
    for (const TTileArea* area : {dialog.Pool(), dialog.BuildRow()}) {
        for (const TNameShape* tile : area->Tiles())
            EXPECT_GE(tile->width(), tile->fontMetrics().horizontalAdvance(tile->Caption()))
                << tile->Caption().toStdString();
    }
}

TEST_F(TfFilenameTest, DropsMoveTilesAndRebuildMaskAndExample) {
    Drop(dialog, "%Art;", dialog.BuildRow()); // onto the row: to its end
    // Each tile added to the row adds one more " - " and its token to the mask.
    EXPECT_EQ(dialog.Options().Mask, "%Trc; - %FDes; - %Art;");
    EXPECT_EQ(dialog.lblExample->text(), "/01 - Full Description - Artist.wav");

    Drop(dialog, "%Yea;", dialog.Tile("%FDes;")); // onto a tile: takes its place
    EXPECT_EQ(CaptionsOf(dialog.BuildRow()), QStringList({"Track number", "Year", "Full Description", "Artist"}));

    Drop(dialog, "%Trc;", dialog.Tile("%Art;")); // within the row
    EXPECT_EQ(dialog.Options().Mask, "%Yea; - %FDes; - %Art; - %Trc;");

    Drop(dialog, "%FDes;", dialog.lblExample); // onto the example: back to the pool's end
    EXPECT_EQ(CaptionsOf(dialog.Pool()).back(), "Full Description");
    Drop(dialog, "%Yea;", dialog.Pool());
    // With Full Description and Year back in the pool, only Artist and Track remain, so the
    // example reads "/Artist - 01.wav".
    EXPECT_EQ(dialog.Options().Mask, "%Art; - %Trc;");
    EXPECT_EQ(dialog.lblExample->text(), "/Artist - 01.wav");
}

TEST_F(TfFilenameTest, TypingSetsSeparatorAndCustomText) {
    Drop(dialog, "%Cst;", dialog.BuildRow());
    dialog.editSep->clear();
    QTest::keyClicks(dialog.editSep, "_");
    EXPECT_EQ(dialog.Options().Seperator, "_");
    // The new separator goes into the mask at once: "_" gives "%Trc;_%FDes;_%Cst;".
    EXPECT_EQ(dialog.Options().Mask, "%Trc;_%FDes;_%Cst;");
    QTest::keyClicks(dialog.EditCust, "Mine");
    EXPECT_EQ(dialog.Options().CustomText, "Mine");
    EXPECT_EQ(dialog.lblExample->text(), "/01_Full Description_Mine.wav");
}

TEST_F(TfFilenameTest, OkKeepsTheExampleAsDemo) {
    // A check box reacts on its box and caption, at the left of its stretched width.
    QTest::mouseClick(dialog.chkCreateFolders, Qt::LeftButton, {},
                      QPoint(8, dialog.chkCreateFolders->height() / 2));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK keeps the example text then shown as Demo.
    EXPECT_EQ(dialog.Options().Demo, "/01 - Full Description.wav");
    EXPECT_TRUE(dialog.Options().AutoFolder);
    // Only the clicked folder option turns on; the publisher folder option stays off.
    EXPECT_FALSE(dialog.Options().AutoFolderPublisher);
}

TEST_F(TfFilenameTest, ReopeningPutsEveryTileBackFirst) {
    TFileNameOptions options;
    options.Mask = "%Label;";
    // SetOptions first returns every tile to the pool and then moves only the mask's tokens into
    // the row, so the pool ends with 12 tiles.
    dialog.SetOptions(options);
    EXPECT_EQ(CaptionsOf(dialog.BuildRow()), QStringList{"Label"});
    EXPECT_EQ(dialog.Pool()->Tiles().size(), 12);
}

TEST(TfFilename, FolderOptionsHiddenForTheRenameSide) {
    TfFilename dialog;
    dialog.SetFolderOptionsVisible(false);
    dialog.show();
    EXPECT_FALSE(dialog.chkCreateFolders->isVisible());
    EXPECT_FALSE(dialog.chkPub->isVisible());
    EXPECT_FALSE(dialog.lblFolderHint->isVisible());
    // Default options with the folder options hidden: the example shows only the description.
    EXPECT_EQ(dialog.lblExample->text(), "/Full Description.wav");
}

// Edit runs the dialog modally; the click is queued for its event loop.
bool EditAndClick(TFileNameOptions& options, const char* button, bool moveTile) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<TfFilename*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (moveTile)
            Drop(*dialog, "%Alb;", dialog->BuildRow());
        // The button is chosen by comparing the text; anything other than "OK" presses Cancel.
        QTest::mouseClick(QString(button) == "OK" ? dialog->btnOK : dialog->btnCancel, Qt::LeftButton);
    });
    return TfFilename::Edit(nullptr, options, true);
}

TEST(TfFilename, CancelChangesNothingOkTakesTheCopyOver) {
    TFileNameOptions options;
    options.Mask = "%Trc; - %FDes;";
    const TFileNameOptions before = options;
    // Cancel leaves the options as they were, even though a tile was moved in the dialog.
    EXPECT_FALSE(EditAndClick(options, "Cancel", true));
    EXPECT_EQ(options.Mask, before.Mask);
    EXPECT_EQ(options.Demo, before.Demo);

    // OK copies the edited options back, with the added Album in both the mask and Demo.
    EXPECT_TRUE(EditAndClick(options, "OK", true));
    EXPECT_EQ(options.Mask, "%Trc; - %FDes; - %Alb;");
    EXPECT_EQ(options.Demo, "/01 - Full Description - Album.wav");
}
} // namespace
