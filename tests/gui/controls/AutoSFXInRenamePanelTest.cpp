// The suggestion boxes as the main window sets them up: the rename panel's starts from a copy
// of the import panel's SFX history and serves the series, CD and publisher fields.
#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "gui/app/TImportWindowSide.h"
#include "gui/app/TfMainForm.h"
#include "gui/cdimport/TfrCdimport.h"
#include "gui/controls/TLongAutoCompleteListBox.h"
#include "gui/naming/TfrRename.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The history file is written before the form exists, so StartUp can load its three entries. The
// form is shown so that the isVisible checks on the suggestion box mean something.
struct RenamePanelSuggestions : ::testing::Test {
    TTestDir program;
    TRecordingMessages messages;
    std::unique_ptr<TfMainForm> form;
    TfrRename* panel = nullptr;

    RenamePanelSuggestions() {
        program.Write("SFXHistory.txt", "Big Bangs\r\nBirds\r\nHollywood Edge\r\n");
        form = std::make_unique<TfMainForm>(program.Path(), nullptr, messages);
        form->StartUp();
        form->ShowRenameMode();
        form->show();
        panel = form->frRename();
    }
};
} // namespace

TEST_F(RenamePanelSuggestions, EachFieldGetsTheImportHistorysSuggestionsBelowIt) {
    for (QLineEdit* field : {panel->editSeries, panel->editCD, panel->editPublisher}) {
        // Clearing the field makes the typed text exactly "hol". Of the three history entries,
        // only "Hollywood Edge" starts with it.
        field->clear();
        QTest::keyClicks(field, "hol");
        ASSERT_TRUE(panel->AutoSFX->isVisible()) << field->objectName().toStdString();
        EXPECT_EQ(panel->AutoSFX->Edit(), field);
        EXPECT_EQ(panel->AutoSFX->item(0)->text(), "Hollywood Edge");
        // The box's top-left corner, in screen coordinates, sits on the bottom-left corner of the
        // field being edited.
        EXPECT_EQ(panel->AutoSFX->mapToGlobal(QPoint(0, 0)),
                  field->mapToGlobal(QPoint(0, field->height())));
        // Down copies the first suggestion into the field and closes the box.
        QTest::keyClick(field, Qt::Key_Down);
        EXPECT_EQ(field->text(), "Hollywood Edge");
        EXPECT_FALSE(panel->AutoSFX->isVisible());
    }
}

TEST_F(RenamePanelSuggestions, TheCopyGrowsWithoutTouchingTheImportHistory) {
    // After the addition the rename panel's copy holds 4 entries while the import panel keeps its
    // 3, so the two lists are separate after start-up.
    panel->AutoSFX->AddToHistory("Wind Library");
    EXPECT_EQ(panel->SFXHistory.Count(), 4);
    EXPECT_EQ(form->frCdimport()->SFXHistory.Count(), 3);
}

TEST_F(RenamePanelSuggestions, TextsOfAnImportInThisRunAreSuggestedWithoutARestart) {
    TfrCdimport* import = form->frCdimport();
    import->editSeries->setText("Storm Series");
    import->editCD->setText("Thunder");
    import->editPublisher->setText("Foley Works");
    // Storing the import fields pushes their texts into the rename panel's history during the same
    // run.
    TImportWindowSide(*form).RememberFields(false);
    for (const QString& text : {"Storm Series", "Thunder", "Foley Works"})
        EXPECT_TRUE(panel->SFXHistory.Entries().contains(text)) << text.toStdString();
    panel->editPublisher->clear();
    // "fol" matches only the newly added "Foley Works", so that entry comes first.
    QTest::keyClicks(panel->editPublisher, "fol");
    ASSERT_TRUE(panel->AutoSFX->isVisible());
    EXPECT_EQ(panel->AutoSFX->item(0)->text(), "Foley Works");
}

TEST_F(RenamePanelSuggestions, FieldFocusHoldsOffThePlayKeyAndLeavingHidesTheBox) {
    QAction* playPause = form->Action("AcPlayPause");
    // The focus events are sent straight to the field; while it has focus, the play/pause action
    // is disabled, and leaving the field enables it again and hides the box.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(panel->editCD, &focusIn);
    EXPECT_FALSE(playPause->isEnabled());
    QTest::keyClicks(panel->editCD, "bir");
    ASSERT_TRUE(panel->AutoSFX->isVisible());
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(panel->editCD, &focusOut);
    EXPECT_TRUE(playPause->isEnabled());
    EXPECT_FALSE(panel->AutoSFX->isVisible());
}

// The import panel's two boxes: earlier series/CD/publisher texts under the SFX fields, earlier
// artist/album texts under the Music fields.
TEST(ImportPanelSuggestions, EachFieldGetsItsOwnHistorysSuggestions) {
    TTestDir program;
    TRecordingMessages messages;
    // The Music history is a second file with its own entries, so a box that served the wrong
    // field would offer "Hollywood Edge" instead of "Holst".
    program.Write("SFXHistory.txt", "Big Bangs\r\nHollywood Edge\r\n");
    program.Write("MusHistory.txt", "Holst\r\nMiles Davis\r\n");
    TfMainForm form(program.Path(), nullptr, messages);
    form.StartUp();
    form.ShowImportMode();
    form.show();
    TfrCdimport& panel = *form.frCdimport();
    struct Case {
        int tab;
        QLineEdit* field;
        TLongAutoCompleteListBox* box;
        const char* first;
    };
    for (const Case& c : {Case{0, panel.editSeries, panel.AutoSFX, "Hollywood Edge"},
                          Case{0, panel.editCD, panel.AutoSFX, "Hollywood Edge"},
                          Case{0, panel.editPublisher, panel.AutoSFX, "Hollywood Edge"},
                          Case{1, panel.editArtist, panel.AutoMus, "Holst"},
                          Case{1, panel.editAlbum, panel.AutoMus, "Holst"}}) {
        // Tab 0 holds the SFX fields and tab 1 the Music fields. The tab is chosen before typing
        // so that the field is on the page being shown.
        panel.PageControl->setCurrentIndex(c.tab);
        c.field->clear();
        QTest::keyClicks(c.field, "hol");
        ASSERT_TRUE(c.box->isVisible()) << c.field->objectName().toStdString();
        EXPECT_EQ(c.box->Edit(), c.field);
        EXPECT_EQ(c.box->item(0)->text(), c.first);
        QTest::keyClick(c.field, Qt::Key_Down);
        EXPECT_EQ(c.field->text(), c.first);
        EXPECT_FALSE(c.box->isVisible());
    }
    // A tab change hides both.
    panel.editAlbum->clear();
    // "mil" opens the Music box with "Miles Davis"; switching to tab 0 must hide it.
    QTest::keyClicks(panel.editAlbum, "mil");
    ASSERT_TRUE(panel.AutoMus->isVisible());
    panel.PageControl->setCurrentIndex(0);
    EXPECT_FALSE(panel.AutoMus->isVisible());
}
