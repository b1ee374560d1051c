/*
 * Checks the build's markdown-to-PDF tool and the manual it produces. One test runs the tool on a
 * generated file and on a missing one; the other opens the manual in the program folder under the
 * file name the help menu uses. Both judge a PDF by its "%PDF-" header and a rough page count.
 */
#include "gui/services/THelpMenu.h"

#include "common/TTestDir.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {
// Counts page objects by "/Type /Page" followed by a line break, so "/Type /Pages" tree nodes do
// not match; a marker followed by any other character is missed, so the count is a lower bound.
int Pages(const QByteArray& pdf) { return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r")); }
} // namespace

TEST(Manual, TheToolTurnsMarkdownIntoAPdf) {
    TTestDir dir;
    QByteArray markdown = "# Title\n\nSome *text* and a table:\n\n| a | b |\n|---|---|\n| 1 | 2 |\n";
    // Two hundred list items make the output long enough to need at least two pages, which the
    // page check below expects.
    for (int i = 0; i < 200; ++i)
        markdown += "\n- item " + QByteArray::number(i);
    QProcess tool;
    tool.start(MARKDOWN_TO_PDF, {dir.Write("m.md", markdown), dir.File("out.pdf")});
    ASSERT_TRUE(tool.waitForFinished(60'000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QByteArray pdf = dir.Read("out.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GE(Pages(pdf), 2);
    // After a successful run no ".part" file may remain beside the output.
    EXPECT_FALSE(QFile::exists(dir.File("out.pdf.part")));

    tool.start(MARKDOWN_TO_PDF, {dir.File("missing.md"), dir.File("x.pdf")});
    ASSERT_TRUE(tool.waitForFinished(60'000));
    EXPECT_NE(tool.exitCode(), 0);
    // A failed run must leave no output file behind.
    EXPECT_FALSE(QFile::exists(dir.File("x.pdf")));
}

TEST(Manual, TheBuildPutsTheManualBesideTheProgram) {
    QFile manual(QString(TRACKMOTH_PROGRAM_FOLDER) + "/" + THelpMenu::ManualFileName);
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << manual.fileName().toStdString();
    const QByteArray pdf = manual.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GE(Pages(pdf), 4);
}
