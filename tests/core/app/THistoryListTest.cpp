/*
 * Checks that the history keeps entries sorted case-blind without case variants, and that its file
 * is read with either line end and written in UTF-8 with CRLF lines.
 */
#include "core/app/THistoryList.h"

#include "common/TTestDir.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(THistoryList, SortedCaseBlindAndUnique) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    THistoryList history;
    // Of the case variants, the first one added is kept: Birds over BIRDS, and big bangs over Big
    // Bangs.
    for (const char* text : {"Birds", "big bangs", "Big Bangs", "Airplanes", "BIRDS", "bees"})
        history.Add(text);
    EXPECT_EQ(history.Entries(), QStringList({"Airplanes", "bees", "big bangs", "Birds"}));
}

TEST(THistoryList, FileHasCrLfLinesAndLoadsSortedWithoutRepeats) {
    TTestDir dir;
    // The last line has no line end and is still read; Ape is kept over the later ape.
    dir.Write("SFXHistory.txt", "zebra\r\nApe\nape\r\nMoose");
    THistoryList history;
    ASSERT_TRUE(history.LoadFromFile(dir.File("SFXHistory.txt")));
    EXPECT_EQ(history.Entries(), QStringList({"Ape", "Moose", "zebra"}));
    history.Add("Björk");
    history.SaveToFile(dir.File("out.txt"));
    EXPECT_EQ(dir.Read("out.txt"), QByteArray("Ape\r\nBj\xc3\xb6rk\r\nMoose\r\nzebra\r\n"));

    history.Clear();
    history.SaveToFile(dir.File("empty.txt"));
    EXPECT_EQ(dir.Read("empty.txt"), QByteArray());
    EXPECT_FALSE(history.LoadFromFile(dir.File("missing.txt")));
}
