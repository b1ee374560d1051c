/*
 * Tests of the shortcut editor built from the program's action table. The fixture makes one
 * QAction per table entry with its default shortcut, passes the actions and their categories to
 * the editor, and shows it. ActionNamed finds an action through its index in the table, and NodeOf
 * finds its tree node by the caption at the start of the node text. The tests select nodes, send
 * keys to the capture field and click Change, checking that a shortcut changes only through Change
 * and only for an action node.
 */
#include "core/app/TActionTable.h"
#include "gui/app/TfShortcutManager.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The program's actions with their default shortcuts, in an editor.
struct ShortcutEditor : ::testing::Test {
    QWidget window;
    // The fixture owns the actions, kept in table order so that index i matches ActionTable()[i];
    // the editor receives raw pointers to them.
    std::vector<std::unique_ptr<QAction>> actions;
    TfShortcutManager editor;

    ShortcutEditor() {
        QList<TfShortcutManager::TEntry> entries;
        for (const TActionInfo& info : ActionTable()) {
            actions.push_back(std::make_unique<QAction>(info.Caption));
            actions.back()->setShortcut(QKeySequence::fromString(info.DefaultShortcut));
            entries.append({actions.back().get(), info.Category});
        }
        editor.SetActions(entries);
        editor.show();
    }
    // Returns nullptr when no table entry has that name.
    QAction* ActionNamed(const char* name) {
        for (size_t i = 0; i < ActionTable().size(); ++i)
            if (qstrcmp(ActionTable()[i].Name, name) == 0)
                return actions[i].get();
        return nullptr;
    }
    QTreeWidgetItem* NodeOf(const QAction* action) {
        for (int top = 0; top < editor.Tree->topLevelItemCount(); ++top)
            for (int child = 0; child < editor.Tree->topLevelItem(top)->childCount(); ++child) {
                QTreeWidgetItem* node = editor.Tree->topLevelItem(top)->child(child);
                // A node's text is the caption padded to 30 characters, then the shortcut. A
                // padded caption matches with a trailing space; an exact match covers a caption
                // that needs no padding and has no shortcut.
                if (node->text(0).startsWith(action->text() + " ") || node->text(0) == action->text())
                    return node;
            }
        return nullptr;
    }
    void Select(QTreeWidgetItem* node) { editor.Tree->setCurrentItem(node); }
};
} // namespace

// The categories appear in the order they first occur in the table: View, Actions and Select, with
// 3, 11 and 5 actions.
TEST_F(ShortcutEditor, CategoriesInOrderOfFirstAppearanceWithTheirActionsBelow) {
    ASSERT_EQ(editor.Tree->topLevelItemCount(), 3);
    QStringList categories;
    QList<int> counts;
    for (int top = 0; top < 3; ++top) {
        categories.append(editor.Tree->topLevelItem(top)->text(0));
        counts.append(editor.Tree->topLevelItem(top)->childCount());
    }
    EXPECT_EQ(categories, QStringList({"View", "Actions", "Select"}));
    EXPECT_EQ(counts, (QList<int>{3, 11, 5}));
    // The last action of the table sits under its category, after the others.
    QTreeWidgetItem* actionsNode = editor.Tree->topLevelItem(1);
    EXPECT_TRUE(actionsNode->child(10)->text(0).startsWith("Play/Pause"));
}

// "Import CD Mode" has 14 characters, so 16 spaces follow it and "F1" starts at index 30. A
// caption longer than 30 is not cut and gets no space before its shortcut, and an action with no
// shortcut shows only its padded caption.
TEST_F(ShortcutEditor, NodeTextIsTheCaptionFilledTo30ThenTheShortcut) {
    QTreeWidgetItem* importNode = editor.Tree->topLevelItem(0)->child(0);
    EXPECT_EQ(importNode->text(0), "Import CD Mode                F1");
    EXPECT_EQ(importNode->text(0).indexOf("F1"), 30);
    EXPECT_EQ(NodeOf(ActionNamed("acSFXdescriptions"))->text(0), QString("Edit all descriptions").leftJustified(30));
    EXPECT_EQ(TfShortcutManager::NodeText("A caption longer than thirty characters", QKeySequence("F5")),
              "A caption longer than thirty charactersF5");
    EXPECT_EQ(TfShortcutManager::NodeText("Rip disc", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_E)),
              QString("Rip disc").leftJustified(30) + "Shift+Ctrl+E");
}

// Selecting an action node shows its caption and current shortcut and enables the field. Change
// with no key captured leaves both the shortcut and the node text as they were.
TEST_F(ShortcutEditor, ChangeWithoutAKeyPressLeavesShortcutAndNodeAsTheyWere) {
    QAction* ripMode = ActionNamed("acRipMode");
    QTreeWidgetItem* node = NodeOf(ripMode);
    const QString before = node->text(0);
    Select(node);
    EXPECT_EQ(editor.SelectedAction(), ripMode);
    EXPECT_EQ(editor.lblAc->text(), "Import CD Mode");
    EXPECT_EQ(editor.EditCut->text(), "F1");
    EXPECT_TRUE(editor.EditCut->isEnabled());
    QTest::mouseClick(editor.BtnChange, Qt::LeftButton);
    EXPECT_EQ(ripMode->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(node->text(0), before);
}

// A modifier on its own changes nothing in the field. Shift+Ctrl+E is shown in Shift-first order,
// and releasing the keys types nothing. The action changes only when Change is clicked, which also
// rewrites the node text.
TEST_F(ShortcutEditor, AKeyWithModifiersIsCapturedInTheProgramsOrderAndChangeAppliesIt) {
    QAction* ripDisc = ActionNamed("acRipDisc");
    QTreeWidgetItem* node = NodeOf(ripDisc);
    Select(node);
    editor.EditCut->setFocus();
    QTest::keyPress(editor.EditCut, Qt::Key_Shift, Qt::ShiftModifier); // a modifier alone: nothing yet
    EXPECT_EQ(editor.EditCut->text(), "Ctrl+R");
    QTest::keyPress(editor.EditCut, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(editor.EditCut->text(), "Shift+Ctrl+E");
    QTest::keyRelease(editor.EditCut, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(editor.EditCut->text(), "Shift+Ctrl+E"); // nothing typed into it
    EXPECT_EQ(ripDisc->shortcut(), QKeySequence("Ctrl+R")); // not before "Change"
    QTest::mouseClick(editor.BtnChange, Qt::LeftButton);
    EXPECT_EQ(ripDisc->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(node->text(0), QString("Rip disc").leftJustified(30) + "Shift+Ctrl+E");
    // Space and Tab are keys like any other.
    QTest::keyClick(editor.EditCut, Qt::Key_Space);
    EXPECT_EQ(editor.EditCut->text(), "Space");
}

// After moving from an action node to a category node, no action is selected and the field is
// empty and disabled. A key sent straight to the field captures nothing, and Change alters neither
// the previous action nor the category text.
TEST_F(ShortcutEditor, ACategoryNodeCapturesNothingAndChangeDoesNothing) {
    QAction* ripMode = ActionNamed("acRipMode");
    Select(NodeOf(ripMode));
    Select(editor.Tree->topLevelItem(0)); // "View"
    EXPECT_EQ(editor.SelectedAction(), nullptr);
    EXPECT_TRUE(editor.lblAc->text().isEmpty());
    EXPECT_TRUE(editor.EditCut->text().isEmpty());
    EXPECT_FALSE(editor.EditCut->isEnabled());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::sendEvent(editor.EditCut, &press);
    EXPECT_FALSE(editor.Captured().has_value());
    QTest::mouseClick(editor.BtnChange, Qt::LeftButton);
    EXPECT_EQ(ripMode->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(editor.Tree->topLevelItem(0)->text(0), "View");
}

// A click clears the field's text, but Change still applies the captured Alt+A, so the shortcut
// and node text stay the same.
TEST_F(ShortcutEditor, AClickInTheFieldEmptiesItButKeepsTheCapturedShortcut) {
    QAction* markAll = ActionNamed("acMarkAll");
    QTreeWidgetItem* node = NodeOf(markAll);
    Select(node);
    QTest::mouseClick(editor.EditCut, Qt::LeftButton);
    EXPECT_TRUE(editor.EditCut->text().isEmpty());
    QTest::mouseClick(editor.BtnChange, Qt::LeftButton);
    EXPECT_EQ(markAll->shortcut(), QKeySequence("Alt+A"));
    EXPECT_EQ(node->text(0), QString("Mark all").leftJustified(30) + "Alt+A"); // what it has
}

// Ok hides the editor, and a shortcut already applied with Change keeps its new value.
TEST_F(ShortcutEditor, OkClosesAndChangesStay) {
    QAction* options = ActionNamed("acViewOptions");
    Select(NodeOf(options));
    QTest::keyClick(editor.EditCut, Qt::Key_F9);
    QTest::mouseClick(editor.BtnChange, Qt::LeftButton);
    QTest::mouseClick(editor.btnOK, Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(options->shortcut(), QKeySequence(Qt::Key_F9));
}
