// The description editor's text tools, each over a table of lines.
#include "common/QtPrinters.h"
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/naming/DescriptionTools.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
struct TToolCase {
    QString line;
    QString expected;
};

// The tool runs once over all the lines together; the line count must not change, and each line is
// then compared with its expected text.
void ExpectEachLine(const std::function<void(QStringList&)>& tool, const std::vector<TToolCase>& cases) {
    QStringList lines;
    for (const TToolCase& c : cases)
        lines.append(c.line);
    tool(lines);
    ASSERT_EQ(lines.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(lines[qsizetype(i)], cases[i].expected) << "from \"" << cases[i].line.toStdString() << '"';
}

// Adds one sound per description, in order.
void Fill(TSoundList& sounds, const QStringList& descriptions) {
    for (const QString& description : descriptions) {
        auto sound = std::make_unique<tsound>();
        sound->Description = description;
        sounds.Add(std::move(sound));
    }
}
} // namespace

TEST(DescriptionTools, RemoveIndexNumbers) {
    // As the table shows, at most the first three leading digits go and the space after them stays
    // ("1000 Dog" leaves "0 Dog"); digits later in the line are kept.
    ExpectEachLine(RemoveIndexNumbers, {
                                           {"01 Dog", " Dog"},
                                           {"12 - Dog", " - Dog"},
                                           {"21 Dog", " Dog"},
                                           {"100 Dog", " Dog"},
                                           {"1000 Dog", "0 Dog"},
                                           {"007 Bond", " Bond"},
                                           {"Dog 01", "Dog 01"},
                                           {"98765 x", "65 x"},
                                           {"", ""},
                                           {"5", ""},
                                       });
}

TEST(DescriptionTools, RemoveCapitals) {
    // Lines are lowered, then the first character and each one after ". " is raised. "x.y. z"
    // keeps its y because no space follows the dot, and a digit after ". " leaves the next word
    // lower.
    ExpectEachLine(RemoveCapitals, {
                                       {"DOG BARK. LOUD", "Dog bark. Loud"},
                                       {"dog. cat. b", "Dog. Cat. B"},
                                       {"x.y. z", "X.y. Z"},
                                       {QString::fromUtf8("ÄRGER. ÖL"), QString::fromUtf8("Ärger. Öl")},
                                       {"end. ", "End. "},
                                       {"1 DOG. 2 CATS", "1 dog. 2 cats"},
                                       {"", ""},
                                   });
}

TEST(DescriptionTools, TrimmingKeepsEmptyLinesEmpty) {
    // Cutting more characters than a line has leaves it empty.
    ExpectEachLine([](QStringList& l) { TrimFirstChars(l, 1); }, {{"xDog", "Dog"}, {"", ""}, {"a", ""}});
    ExpectEachLine([](QStringList& l) { TrimFirstChars(l, 3); }, {{"ab", ""}, {"abcd", "d"}});
    ExpectEachLine(TrimLastChar, {{"Dog.", "Dog"}, {"", ""}, {"a", ""}});
}

TEST(DescriptionTools, PrependAppendAndReplace) {
    // A space always joins the text and the line, even when the line is empty.
    ExpectEachLine([](QStringList& l) { PrependText(l, "Birds"); }, {{"chirp", "Birds chirp"}, {"", "Birds "}});
    // An empty text still adds the space.
    ExpectEachLine([](QStringList& l) { AppendText(l, ""); }, {{"chirp", "chirp "}});
    // Matching is case-sensitive and also finds the pattern inside words.
    ExpectEachLine([](QStringList& l) { ReplaceAll(l, "dog", "cat"); },
                   {{"Dog", "Dog"}, {"dog dog", "cat cat"}, {"hotdogs", "hotcats"}});
    // The replaced text is not searched again, so "a" to "aa" does not repeat.
    ExpectEachLine([](QStringList& l) { ReplaceAll(l, "a", "aa"); }, {{"aba", "aabaa"}});
    // An empty pattern leaves every line unchanged.
    ExpectEachLine([](QStringList& l) { ReplaceAll(l, "", "x"); }, {{"Dog", "Dog"}});
}

TEST(DescriptionTools, GoodNamesTrimTheSpaceTheIndexLeft) {
    QStringList lines{"01 Dog", "Door: slam / close"};
    RemoveIndexNumbers(lines);
    // Following RemoveIndexNumbers, MakeGoodStrings drops the leading space it left and turns ": "
    // and " / " into " - ".
    MakeGoodStrings(lines);
    EXPECT_EQ(lines, QStringList({"Dog", "Door - slam - close"}));
}

TEST(DescriptionTools, LinesGoToSoundsByPositionAsFarAsBothGo) {
    TSoundList sounds;
    Fill(sounds, {"a", "b", "c"});
    EXPECT_EQ(DescriptionLines(sounds), QStringList({"a", "b", "c"}));
    // Lines are written to sounds by position only as far as both go: surplus sounds keep their
    // text, and surplus lines are ignored.
    SetDescriptions(sounds, {"A", "B"});
    EXPECT_EQ(DescriptionLines(sounds), QStringList({"A", "B", "c"}));
    SetDescriptions(sounds, {"1", "2", "3", "4", "5"});
    EXPECT_EQ(DescriptionLines(sounds), QStringList({"1", "2", "3"}));
}

TEST(DescriptionTools, TitlesAndOnTheSfxTabCommentsFollowDescriptions) {
    TSoundList sounds;
    Fill(sounds, {"Rain"});
    sounds.Items(0)->ID3.Comment = "old";
    // With false only the title follows the description; with true the comment is overwritten as
    // well.
    SyncTitlesFromDescriptions(sounds, false);
    EXPECT_EQ(sounds.Items(0)->ID3.Title, "Rain");
    EXPECT_EQ(sounds.Items(0)->ID3.Comment, "old");
    SyncTitlesFromDescriptions(sounds, true);
    EXPECT_EQ(sounds.Items(0)->ID3.Comment, "Rain");
}
