/*
 * Puts the options panel alone in a fixed 216 by 600 pixel column with zero margins, then checks
 * what the user sees there. Section titles must show without mnemonic marks. Every check box,
 * label and button must fit inside the column, with check box captions wrapped but never cut. A
 * click on a wrapped caption's lower line must toggle its box. The drive list's open popup must
 * grow when more drives arrive, without asking for a new listing.
 */
#include "gui/app/TfrOptions.h"

#include "gui/controls/TWrappingCheckBox.h"

#include "common/QtPrinters.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {
// The text a caption shows: "&&" is an "&", a single "&" marks a mnemonic and is not shown.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An '&' followed by another character is skipped and that character is kept, so "&&"
        // gives one "&" and "&Servers" gives "Servers"; a lone '&' at the very end fails the bound
        // check and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

struct OptionsInTheLeftColumn : ::testing::Test {
    QWidget column;
    // Created without a parent; adding it to the layout below reparents it into column, which then
    // deletes it with itself.
    TfrOptions* options = new TfrOptions;

    OptionsInTheLeftColumn() {
        column.setFixedSize(216, 600); // the left column of the main window
        auto* layout = new QVBoxLayout(&column);
        // Zero margins make the panel exactly as wide as the column, so the fit checks measure the
        // panel and not the layout's border.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(options);
        column.show();
    }
    bool InsideTheColumn(const QWidget* widget) const {
        // Maps the widget's top-left corner into column coordinates and keeps its size; a widget
        // 220 pixels wide fails contains against the 216-wide column rect.
        const QRect place(widget->mapTo(&column, QPoint(0, 0)), widget->size());
        return column.rect().contains(place);
    }
};
} // namespace

TEST_F(OptionsInTheLeftColumn, SectionTitlesShowAsWritten) {
    // Layout geometry is final only once the column is on screen, so every geometry check waits
    // for exposure first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    QStringList titles;
    for (const QGroupBox* section : options->findChildren<QGroupBox*>())
        titles.append(Shown(section->title()));
    EXPECT_EQ(titles, QStringList({"CD options", "Database & internet", "Other options", "Servers"}));
}

TEST_F(OptionsInTheLeftColumn, EveryCaptionShowsWholeInsideTheColumn) {
    // A long path is set before the column is shown, so the layout must fit it like the rest.
    options->lblSDXdir->setText("/home/librarian/Programs/Sonaphor-Professional-Edition/bin");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    for (QCheckBox* box : options->findChildren<QCheckBox*>()) {
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_TRUE(InsideTheColumn(box));
        auto* wrapping = qobject_cast<TWrappingCheckBox*>(box);
        // Every check box of the panel must be a TWrappingCheckBox; the ASSERT ends the test at
        // the first one that is not.
        ASSERT_NE(wrapping, nullptr);
        const QStringList lines = wrapping->ShownLines();
        // Joining the shown lines with spaces and collapsing whitespace must give back the
        // caption, so wrapping neither drops nor adds words.
        EXPECT_EQ(lines.join(' ').simplified(), box->text().simplified());
        for (const QString& line : lines)
            EXPECT_LE(box->fontMetrics().horizontalAdvance(line), box->width());
        // The box must be at least as tall as heightForWidth asks for at its width, or its lower
        // lines would be clipped.
        EXPECT_GE(box->height(), box->heightForWidth(box->width()));
    }
    EXPECT_EQ(options->chkDoPost->text(), "Send updates back to the  VOVezaz"); // as written
    for (QWidget* widget : options->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget))
            EXPECT_TRUE(InsideTheColumn(widget)) << qPrintable(widget->objectName());
    }
}

TEST_F(OptionsInTheLeftColumn, AWrappedCaptionTogglesOnItsSecondLineToo) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&column));
    auto* box = static_cast<TWrappingCheckBox*>(options->chkDoPost);
    // The click below only tests the second line if this caption really wraps.
    ASSERT_GT(box->ShownLines().size(), 1);
    const bool before = box->isChecked();
    // Clicks at mid width, 3 pixels above the bottom edge, which lies on the last shown line and
    // not on the first.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() - 3));
    EXPECT_NE(box->isChecked(), before);
}

TEST(TfrOptionsDrives, AnOpenDriveListGrowsWithDrivesThatArriveWhileItIsOpen) {
    TfrOptions options;
    options.SetDrives({"0: /dev/sr0 HL-DT-ST DVDRAM"});
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    int listingsAsked = 0;
    // Counts each PopupAboutToShow signal, that is, each opening that asks for a drive listing.
    QObject::connect(options.cmbDrive, &TDriveBox::PopupAboutToShow, [&] { ++listingsAsked; });
    options.cmbDrive->showPopup();
    ASSERT_TRUE(options.cmbDrive->view()->isVisible());
    // Popup height with a single drive, used only in the failure message.
    const int oneRow = options.cmbDrive->view()->height();

    // A new disc image has appeared: the listing the opening started answers with three drives.
    options.SetDrives({"0: /dev/sr0 HL-DT-ST DVDRAM", "1: Demo Effects", "2: Storms"});

    // The popup must stay open while the list changes under it, and grow to at least three row
    // heights.
    EXPECT_TRUE(options.cmbDrive->view()->isVisible());
    EXPECT_GE(options.cmbDrive->view()->height(), 3 * options.cmbDrive->view()->sizeHintForRow(0))
        << "was " << oneRow;
    EXPECT_EQ(listingsAsked, 1); // opening it again at its new size lists nothing anew
    options.cmbDrive->hidePopup();
}
