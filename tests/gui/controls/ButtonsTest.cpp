/*
 * Mouse behaviour of the two button kinds. TCustomBitButton is tested with a fixture that shows a
 * 40×30 button, counts its OnClick signals and presses at (10, 10): plain and toggle down states,
 * an action that only the program may push down, the drag threshold, and sizing by its picture.
 * TNewDarkButton takes its text and enabled state from a bound action and lets go of it on
 * SetAction(nullptr).
 */
#include "gui/controls/TCustomBitButton.h"
#include "gui/controls/TDarkButton.h"
#include "gui/controls/TNewDarkButton.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {
struct BitButton : ::testing::Test {
    TCustomBitButton button;
    // The spy lives as long as the fixture, so counts add up over every press within one test.
    QSignalSpy clicked{&button, &TCustomBitButton::OnClick};

    BitButton() {
        button.resize(40, 30);
        button.show();
    }
    void Press() { QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10)); }
    void Release() { QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10)); }
};
} // namespace

TEST_F(BitButton, IsDownOnlyWhileHeld) {
    Press();
    EXPECT_TRUE(button.Down());
    Release();
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(BitButton, InToggleModeEachPressFlipsAndReleasesChangeNothing) {
    button.ToggleMode = true;
    Press();
    EXPECT_TRUE(button.Down());
    Release();
    EXPECT_TRUE(button.Down());
    Press();
    EXPECT_FALSE(button.Down());
    Release();
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(clicked.count(), 2);
}

// With DontMessWithDown set, a press leaves Down as it is yet still triggers the bound action.
// Only SetDown changes the state, and it stays put through later clicks.
TEST_F(BitButton, WithDontMessWithDownOnlyTheProgramMovesIt) {
    button.DontMessWithDown = true;
    QAction action("Rename / Tag files");
    QSignalSpy triggered(&action, &QAction::triggered);
    button.SetAction(&action);
    Press();
    EXPECT_FALSE(button.Down());
    Release();
    EXPECT_EQ(triggered.count(), 1);
    button.SetDown(true);
    Press();
    Release();
    EXPECT_TRUE(button.Down());
    action.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
}

// The press is at (10, 10). At (30, 30) each offset is exactly 20, which is not beyond the limit;
// at (35, 10) the x offset is 25, so one drag starts.
TEST_F(BitButton, ADragBeginsBeyondTwentyPixelsAndIsNoClick) {
    QSignalSpy dragged(&button, &TCustomBitButton::OnStartDrag);
    Press();
    QTest::mouseMove(&button, QPoint(30, 30));
    EXPECT_EQ(dragged.count(), 0); // not armed without CanDrag
    Release();

    button.CanDrag = true;
    Press();
    QTest::mouseMove(&button, QPoint(30, 30));
    EXPECT_EQ(dragged.count(), 0);
    QTest::mouseMove(&button, QPoint(31, 10));
    QTest::mouseMove(&button, QPoint(35, 10));
    EXPECT_EQ(dragged.count(), 1);
    Release();
    EXPECT_EQ(clicked.count(), 1); // only the first press and release, without drag
}

TEST_F(BitButton, TheUpPictureSizesTheButtonWhereItHasASize) {
    button.SetUpImage(QPixmap(24, 19));
    EXPECT_EQ(button.size(), QSize(24, 19));
    // A null pixmap has no size, so the button keeps 24×19.
    button.SetUpImage(QPixmap());
    EXPECT_EQ(button.size(), QSize(24, 19));
}

TEST(DarkButton, ShowsDownWhilePressedAndTriggersItsAction) {
    TNewDarkButton button("Select");
    QAction action("Process marked");
    QSignalSpy triggered(&action, &QAction::triggered);
    button.SetAction(&action);
    button.show();
    EXPECT_EQ(button.text(), "Process marked");
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_TRUE(button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(triggered.count(), 1);
    action.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    button.SetAction(nullptr);
    // The disabled action had also disabled the button, so it is enabled again by hand to prove
    // the click no longer reaches the action.
    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1); // no longer bound to the action
}
