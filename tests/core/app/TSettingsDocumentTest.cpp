/*
 * Checks the XML settings document in both directions. Save and Load make a round trip through a
 * real file, Compose is checked for tag order and for which sections a TSettingsSections selection
 * leaves out, and Parse is checked for boolean texts, partial failure, broken input and duplicate
 * keys. Parse and Load report Read, Failed or Missing. The fields of TSettingsValues are checked
 * as optionals that stay unset until their key is read, so the tests can tell what a failed read
 * left untouched.
 */
#include "core/app/TSettingsDocument.h"

#include "common/TTestDir.h"

#include <gtest/gtest.h>

namespace {
// The two auto-folder flags are always opposite, so a reader that swaps them fails the comparison.
// The C++ literal for Demo yields two backslashes, which must come back unchanged.
TNamingValues Naming(const QString& mask, bool autoFolder) {
    return TNamingValues{mask, " + ", "custom", "\\\\Demo.wav", autoFolder, !autoFolder};
}

// A value for every key, none of them a default, so a lost key shows.
TSettingsValues EveryValue() {
    TSettingsValues v;
    v.CDDBversion = 7;
    v.sdxLocation = "/opt/Sonaphor";
    v.ColumnWidth = 400;
    v.TagWidth = 610;
    v.TagHeight = 480;
    // A negative coordinate checks that signed integers survive the round trip.
    v.TagX = -20;
    v.TagY = 33;
    v.MODE = "RenameMode";
    v.CDtab = 1;
    v.Left = 10;
    v.Top = 20;
    v.Width = 900;
    v.Height = 700;
    v.DriveNumber = 1;
    // The ampersand and angle brackets must be escaped when written and restored when read.
    v.cdOutputRoot = "/music/out & <in>";
    v.cdAutoMusFreeDb = true;
    v.cdAutoSFXFreeDb = true;
    v.cdAutoPost = false;
    v.cdAutoSFXdb = false;
    // CdNaming uses an auto folder and RenameNaming does not, so reading one naming block into the
    // other shows as a mismatch.
    v.CdNaming = Naming("%Trc; - %FDes;", true);
    v.ShortCount = 40;
    v.AudioFormat = "mp3";
    v.SampleRate = 48000;
    v.BitDepth = 24;
    v.BitRate = 320;
    v.chkSFXbwav = true;
    v.chkSfxId3 = true;
    v.chksfxIXML = false;
    v.chkMusicbwav = true;
    v.chkMusicId3 = false;
    v.chkMusicIXML = true;
    v.RenameNaming = Naming("%Ser; %FDes;", false);
    v.DoRename = false;
    v.DoBwav = true;
    v.DoID3 = true;
    v.DoiXML = true;
    // A non-ASCII letter checks that the path survives as UTF-8.
    v.LastFolder = "/home/u/Sounds/Björk";
    // The second shortcut has an empty key text, which must come back as an empty entry and not be
    // dropped.
    v.Shortcuts = QList<QPair<QString, QString>>{{"acRipMode", "Shift+F1"}, {"acRipDisc", ""}};
    return v;
}

// Each of the six naming fields is compared separately, so a failure names the field that
// differed.
#define EXPECT_SAME_NAMING(a, b)                                                               \
    EXPECT_EQ(a.Mask, b.Mask);                                                                 \
    EXPECT_EQ(a.Seperator, b.Seperator);                                                       \
    EXPECT_EQ(a.CustomText, b.CustomText);                                                     \
    EXPECT_EQ(a.Demo, b.Demo);                                                                 \
    EXPECT_EQ(a.AutoFolder, b.AutoFolder);                                                     \
    EXPECT_EQ(a.AutoFolderPublisher, b.AutoFolderPublisher)

// QByteArray copies the literal up to its terminating zero, so an empty literal parses as an empty
// document.
TSettingsDocument::ReadResult ParseText(const char* xml, TSettingsValues& values) {
    return TSettingsDocument::Parse(QByteArray(xml), values);
}
} // namespace

TEST(TSettingsDocument, EveryKeySurvivesARoundTrip) {
    TTestDir dir;
    const TSettingsValues written = EveryValue();
    TSettingsDocument::Save(dir.File("LastSettings.xml"), written, TSettingsSections::All());
    TSettingsValues read;
    // ASSERT stops the test if loading fails, so the field comparisons never run against values
    // that were not read.
    ASSERT_EQ(TSettingsDocument::Load(dir.File("LastSettings.xml"), read), TSettingsDocument::Read);
    EXPECT_EQ(read.CDDBversion, written.CDDBversion);
    EXPECT_EQ(read.sdxLocation, written.sdxLocation);
    EXPECT_EQ(read.ColumnWidth, written.ColumnWidth);
    EXPECT_EQ(read.TagWidth, written.TagWidth);
    EXPECT_EQ(read.TagHeight, written.TagHeight);
    EXPECT_EQ(read.TagX, written.TagX);
    EXPECT_EQ(read.TagY, written.TagY);
    EXPECT_EQ(read.MODE, written.MODE);
    EXPECT_EQ(read.CDtab, written.CDtab);
    EXPECT_EQ(read.Left, written.Left);
    EXPECT_EQ(read.Top, written.Top);
    EXPECT_EQ(read.Width, written.Width);
    EXPECT_EQ(read.Height, written.Height);
    EXPECT_EQ(read.DriveNumber, written.DriveNumber);
    EXPECT_EQ(read.cdOutputRoot, written.cdOutputRoot);
    EXPECT_EQ(read.cdAutoMusFreeDb, written.cdAutoMusFreeDb);
    EXPECT_EQ(read.cdAutoSFXFreeDb, written.cdAutoSFXFreeDb);
    EXPECT_EQ(read.cdAutoPost, written.cdAutoPost);
    EXPECT_EQ(read.cdAutoSFXdb, written.cdAutoSFXdb);
    EXPECT_SAME_NAMING(read.CdNaming, written.CdNaming);
    EXPECT_EQ(read.ShortCount, written.ShortCount);
    EXPECT_EQ(read.AudioFormat, written.AudioFormat);
    EXPECT_EQ(read.SampleRate, written.SampleRate);
    EXPECT_EQ(read.BitDepth, written.BitDepth);
    EXPECT_EQ(read.BitRate, written.BitRate);
    EXPECT_EQ(read.chkSFXbwav, written.chkSFXbwav);
    EXPECT_EQ(read.chkSfxId3, written.chkSfxId3);
    EXPECT_EQ(read.chksfxIXML, written.chksfxIXML);
    EXPECT_EQ(read.chkMusicbwav, written.chkMusicbwav);
    EXPECT_EQ(read.chkMusicId3, written.chkMusicId3);
    EXPECT_EQ(read.chkMusicIXML, written.chkMusicIXML);
    EXPECT_SAME_NAMING(read.RenameNaming, written.RenameNaming);
    EXPECT_EQ(read.DoRename, written.DoRename);
    EXPECT_EQ(read.DoBwav, written.DoBwav);
    EXPECT_EQ(read.DoID3, written.DoID3);
    EXPECT_EQ(read.DoiXML, written.DoiXML);
    EXPECT_EQ(read.LastFolder, written.LastFolder);
    // The whole list is compared, which also checks the shortcut order and the empty second entry.
    EXPECT_EQ(read.Shortcuts, written.Shortcuts);
}

// Finds where each opening or closing tag first appears in the composed text and requires the
// positions to strictly increase in the listed order.
TEST(TSettingsDocument, WritesSectionsInTheirOrderAndShape) {
    TSettingsValues v = EveryValue();
    // A single shortcut with the value F1 makes "<acRipMode>F1<" match only that element.
    v.Shortcuts = QList<QPair<QString, QString>>{{"acRipMode", "F1"}};
    const QString text = QString::fromUtf8(TSettingsDocument::Compose(v, TSettingsSections::All()));
    QStringList order;
    for (const char* name : {"<Trackmothsettings>", "<CDDBversion>", "<sdxLocation>", "<Layout>",
                             "<ColumnWidth>", "<TagY>", "<MODE>", "<CDtab>", "<MainWindow>",
                             "<Height>", "</Layout>", "<CDripper>", "<DriveNumber>",
                             "<cdAutoSFXdb>", "<NamingOptions>", "<ShortCount>",
                             "<OutputFormat>", "<SFXcd>", "<MusicCD>", "</CDripper>",
                             "<Renamer>", "<LastFolder>", "<Shortcuts>", "<acRipMode>F1<"})
        order << QString::number(text.indexOf(name));
    // indexOf gives -1 for an absent tag. Starting from -1, a missing first tag fails the
    // comparison, and a missing later tag fails because -1 is below any earlier position.
    int previous = -1;
    for (const QString& position : order) {
        EXPECT_GT(position.toInt(), previous) << text.toStdString();
        previous = position.toInt();
    }
    // Booleans are written as the capitalised words True and False.
    EXPECT_TRUE(text.contains("<DoRename>False</DoRename>"));
    EXPECT_TRUE(text.contains("<cdAutoPost>False</cdAutoPost>"));
}

TEST(TSettingsDocument, SectionsLeftOutAreNotWritten) {
    const TSettingsValues v = EveryValue();
    // An empty selection still writes the root element, as a self-closing tag with no children.
    const QByteArray nothing = TSettingsDocument::Compose(v, TSettingsSections());
    EXPECT_TRUE(nothing.contains("<Trackmothsettings />")) << nothing.toStdString();

    TSettingsSections renamerOnly;
    renamerOnly.Renamer = true;
    const QByteArray renamer = TSettingsDocument::Compose(v, renamerOnly);
    EXPECT_TRUE(renamer.contains("<Renamer>"));
    // With only Renamer selected, none of the other top-level parts or their keys may appear.
    for (const char* absent : {"CDDBversion", "Layout", "CDripper", "Shortcuts", "MainWindow"})
        EXPECT_FALSE(renamer.contains(absent)) << absent;

    TSettingsSections ripperWithoutOptions;
    ripperWithoutOptions.Ripper = true;
    ripperWithoutOptions.MainWindow = true; // without Layout it means nothing
    const QByteArray ripper = TSettingsDocument::Compose(v, ripperWithoutOptions);
    EXPECT_TRUE(ripper.contains("<DriveNumber>"));
    // Ripper alone writes DriveNumber but none of the cdAuto options, so those options follow a
    // selection flag that this test leaves unset.
    EXPECT_FALSE(ripper.contains("cdAuto"));
    EXPECT_FALSE(ripper.contains("MainWindow"));
}

TEST(TSettingsDocument, BooleanTexts) {
    struct Row {
        const char* text;
        bool ok;
        bool value;
    };
    // Each row gives the text inside DoBwav, whether the parse reports Read, and the value
    // expected. Words match in any letter case, any non-zero integer such as -3 reads as true, and
    // "yes" or an empty text fails the whole parse.
    for (const Row& row : {Row{"True", true, true}, Row{"true", true, true}, Row{"TRUE", true, true},
                           Row{"1", true, true}, Row{"-3", true, true}, Row{"0", true, false},
                           Row{"fAlSe", true, false}, Row{"yes", false, false},
                           Row{"", false, false}}) {
        TSettingsValues v;
        const QByteArray xml =
            QByteArray("<x><Renamer><DoBwav>") + row.text + "</DoBwav></Renamer></x>";
        const auto result = TSettingsDocument::Parse(xml, v);
        EXPECT_EQ(result == TSettingsDocument::Read, row.ok) << row.text;
        // The value is checked only for rows that parse. A failed row says nothing about DoBwav.
        if (row.ok) {
            EXPECT_EQ(v.DoBwav, row.value) << row.text;
        }
    }
}

// The "yes" in cdAutoPost fails the parse. Values read before it (CDDBversion 4, DriveNumber 2)
// stay set. The failing key and everything after it, including cdAutoSFXdb in the same section,
// stay unset.
TEST(TSettingsDocument, FailureKeepsEarlierValuesAndLeavesLaterOnesUnread) {
    TSettingsValues v;
    const auto result = ParseText("<any><CDDBversion>4</CDDBversion>"
                                  "<CDripper><DriveNumber>2</DriveNumber>"
                                  "<cdAutoPost>yes</cdAutoPost>"
                                  "<cdAutoSFXdb>False</cdAutoSFXdb></CDripper>"
                                  "<Renamer><DoRename>False</DoRename></Renamer>"
                                  "<Shortcuts><acRipMode>F9</acRipMode></Shortcuts></any>",
                                  v);
    EXPECT_EQ(result, TSettingsDocument::Failed);
    EXPECT_EQ(v.CDDBversion, 4);
    EXPECT_EQ(v.DriveNumber, 2);
    EXPECT_FALSE(v.cdAutoPost.has_value());
    EXPECT_FALSE(v.cdAutoSFXdb.has_value());
    EXPECT_FALSE(v.DoRename.has_value());
    EXPECT_FALSE(v.Shortcuts.has_value());
}

TEST(TSettingsDocument, BrokenDocumentsFail) {
    // An empty text, text that is not XML, a truncated closing tag, and a non-numeric integer "x1"
    // must each fail.
    for (const char* text : {"", "not xml at all", "<a><Layout><TagX>1</TagX></Lay",
                             "<a><Layout><TagX>x1</TagX></Layout></a>"}) {
        TSettingsValues v;
        EXPECT_EQ(ParseText(text, v), TSettingsDocument::Failed) << text;
    }
}

// Loading a file that does not exist reports Missing and assigns no field.
TEST(TSettingsDocument, MissingFileReadsNothing) {
    TTestDir dir;
    TSettingsValues v;
    EXPECT_EQ(TSettingsDocument::Load(dir.File("nope.xml"), v), TSettingsDocument::Missing);
    EXPECT_FALSE(v.CDDBversion.has_value());
}

TEST(TSettingsDocument, ReadingRules) {
    TSettingsValues v;
    // The ripper's ShortCount of 30 is followed by the renamer's 300. CDtab appears twice, and
    // once more under a differently cased name. acRipMode appears twice, next to an unknown
    // shortcut name.
    ASSERT_EQ(ParseText("<r><CDripper><NamingOptions><ShortCount>30</ShortCount>"
                        "<Seperator> </Seperator></NamingOptions></CDripper>"
                        "<Renamer><NamingOptions><ShortCount>300</ShortCount></NamingOptions>"
                        "</Renamer><Layout><CDtab>1</CDtab><CDtab>0</CDtab><cdtab>0</cdtab>"
                        "</Layout><Shortcuts><acRipMode>F5</acRipMode><acRipMode>F6</acRipMode>"
                        "<Unknown>F7</Unknown></Shortcuts></r>",
                        v),
              TSettingsDocument::Read);
    EXPECT_EQ(v.ShortCount, 300);           // the last one read wins; clamping is the reader's
    EXPECT_EQ(v.CdNaming.Seperator, " ");   // a blank separator is a value, not layout
    EXPECT_EQ(v.DriveNumber, -1);           // a ripper section without a drive selects none
    EXPECT_EQ(v.CDtab, 1);                  // the first match of the exact name counts
    // The first of the two acRipMode entries is the one held at position 0.
    ASSERT_TRUE(v.Shortcuts.has_value());
    EXPECT_EQ(v.Shortcuts->value(0).second, "F5");
    // The Renamer section has no DoRename key, so that field stays unset.
    EXPECT_FALSE(v.DoRename.has_value());
}

// Saving into a folder that does not exist must throw rather than fail silently.
TEST(TSettingsDocument, UnwritableFileIsAnError) {
    TTestDir dir;
    EXPECT_THROW(TSettingsDocument::Save(dir.File("missing/folder/x.xml"), EveryValue(),
                                         TSettingsSections::All()),
                 std::exception);
}
