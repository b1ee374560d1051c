/*
 * Tests of TCommaText::Split and the text line helpers. Split breaks bytes at commas and at runs
 * of blanks, tabs and line breaks. A comma with only blanks around it still gives an empty token.
 * Double quotes group a token, with a doubled quote standing for one quote, and a NUL byte ends
 * the text. SplitTextLines breaks at \r\n, \r or \n with no empty line after a final break, and
 * CountTextLines gives the same count up to its limit.
 */
#include "core/services/TCommaText.h"
#include "core/services/TextLines.h"

#include <gtest/gtest.h>

TEST(CommaText, SplitsAtCommasAndRunsOfBlanks) {
    struct Case {
        QByteArray text;
        QList<QByteArray> tokens;
    } cases[] = {
        {"3,2.2,Auto,x,-silent,@,New,features", {"3", "2.2", "Auto", "x", "-silent", "@", "New", "features"}},
        {"3 2.2\tAuto\r\nx  -silent @ New features\r\n", {"3", "2.2", "Auto", "x", "-silent", "@", "New", "features"}},
        {"200 rock 7a0b3c0d Some Artist / Some Album",
         {"200", "rock", "7a0b3c0d", "Some", "Artist", "/", "Some", "Album"}},
        {"a,,b", {"a", "", "b"}},
        {"a , , b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"  lead", {"lead"}},
        {"", {}},
        {"\"two words\",\"say \"\"hi\"\"\" x", {"two words", "say \"hi\"", "x"}},
        {"\"unclosed quote", {"unclosed quote"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {QByteArray("a\0b c", 5), {"a"}},
        {"caf\xc3\xa9 \xff", {"caf\xc3\xa9", "\xff"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCommaText::Split(c.text), c.tokens) << c.text.toStdString();
}

TEST(CommaText, TenMegabytesOfTextSplitInTime) {
    QByteArray text;
    while (text.size() < 10 * 1024 * 1024)
        text += "token,\"quoted text\" ";
    // Each repeat holds one comma and gives two tokens, "token" and "quoted text", so the count is
    // twice the number of commas. The ten megabytes make any slow splitting show up as a long run.
    EXPECT_EQ(TCommaText::Split(text).size(), text.count(',') * 2);
}

TEST(TextLines, BreaksAsAStringListReadsThem) {
    EXPECT_EQ(SplitTextLines(""), QList<QByteArray>());
    EXPECT_EQ(SplitTextLines("a"), QList<QByteArray>({"a"}));
    EXPECT_EQ(SplitTextLines("a\n"), QList<QByteArray>({"a"}));
    EXPECT_EQ(SplitTextLines("a\r\nb\rc\n\nd"), QList<QByteArray>({"a", "b", "c", "", "d"}));
    for (const QByteArray text : {"", "a", "a\n", "a\r\nb\rc\n\nd", "\n\n"})
        EXPECT_EQ(CountTextLines(text, 100), SplitTextLines(text).size()) << text.toStdString();
    // With a limit of 2, counting stops after two lines.
    EXPECT_EQ(CountTextLines("a\nb\nc\nd", 2), 2);
}
