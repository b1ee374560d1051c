// The database server's own parts: how it decodes what clients send, and its store.
#include "SfxDbForm.h"
#include "SfxDbXml.h"
#include "TSfxDbStore.h"

#include "common/TTestDir.h"
#include "core/services/TSfxDbServerProcess.h"

#include <gtest/gtest.h>

// PercentDecode decodes one level. A "%" not followed by two hex digits, as in "%+a" or a trailing
// "%2", is left as it is.
TEST(SfxDbServerForm, DecodesOneOrTwoLevelsOfPercentCodes) {
    EXPECT_EQ(PercentDecode("Big%20Bangs%202%20%2d%20Vol%2e%201%20%28disc%202%29%3F"),
              "Big Bangs 2 - Vol. 1 (disc 2)?");
    EXPECT_EQ(PercentDecode("100%+a%2"), "100%+a%2");
    // With two levels, %2520 becomes %20 and then a space, and %2526 becomes an ampersand. A pair
    // without "=" gives an empty value. For a repeated name the first value wins, so "again" is
    // dropped.
    const auto form = DecodeFields("CD=Vol%2520%2526%2520more&Tracks=a%250D%250Ab%250D%250A&x&=v&CD=again", 2);
    EXPECT_EQ(form.at("CD"), "Vol & more");
    EXPECT_EQ(form.at("Tracks"), "a\r\nb\r\n");
    EXPECT_EQ(form.at("x"), "");
    // SplitLines splits on CRLF and drops the empty piece after the last line break.
    EXPECT_EQ(SplitLines(form.at("Tracks")), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(QueryOf("/p/qDB.asp?Producer=a+b&CD="), "Producer=a+b&CD=");
    // A plus sign stays a plus sign; it is not turned into a space.
    EXPECT_EQ(DecodeFields("Producer=a+b", 1).at("Producer"), "a+b");
    // The literal is split in two so that "\x7f" does not take in the "c" as a hex digit. The tab
    // becomes a blank, the control bytes are dropped and the trailing newline goes, which gives "a
    // bc".
    EXPECT_EQ(CleanText("a\tb\x01\x7f" "c\n"), "a bc");
}

TEST(SfxDbServerStore, AddsLinksAndRaisesTheRevisionOnEveryChange) {
    // The store is an in-memory SQLite database, and it starts at revision 0.
    TSfxDbStore store(":memory:");
    EXPECT_EQ(store.Revision(), 0);
    TSfxCd cd{0, "Sound Ideas", "Big Bangs", "Vol 1", "English", {"Boom", "Crash"}, {"7a0b3c0d"}};
    const long long id = store.Add(cd);
    EXPECT_EQ(store.Revision(), 1);
    // Adding the same CD again returns the existing id without a second row, but the revision
    // still rises to 2. Linking a disc that is already linked to that id changes nothing and
    // leaves the revision at 2.
    EXPECT_EQ(store.Add(cd), id); // the same CD once more is not stored twice
    EXPECT_EQ(store.Revision(), 2);
    EXPECT_EQ(store.IdForDisc("7a0b3c0d"), id);
    EXPECT_TRUE(store.Link("7a0b3c0d", id)); // no change: no new revision
    EXPECT_EQ(store.Revision(), 2);
    // Linking to an id with no record fails.
    EXPECT_FALSE(store.Link("11111111", id + 1));
    // Find matches parts of the text, ignoring case: "sound" and "vol" both hit the one CD.
    EXPECT_EQ(store.Find("sound", "", "vol").size(), 1u);
    EXPECT_EQ(store.Find("50%", "", "").size(), 0u);
    EXPECT_EQ(store.Get(id)->TrackNames, std::vector<std::string>({"Boom", "Crash"}));
    // Get with an unknown id gives an empty result.
    EXPECT_FALSE(store.Get(id + 1));
}

TEST(SfxDbServerStore, ExportAndImportKeepEveryCd) {
    TSfxDbStore first(":memory:");
    // The ampersand and angle brackets check XML escaping on the round trip. The second record has
    // empty fields, no tracks and no discs.
    first.Add({0, "P & Q", "S <1>", "T", "German", {"one", "two"}, {"01020304", "0a0b0c0d"}});
    first.Add({0, "", "Loose", "Orphan", "", {}, {}});
    const std::string exported = ExportXml(first.All(), first.Revision());
    TSfxDbStore second(":memory:");
    second.Import(ParseImportXml(exported));
    // The first store ended at revision 2 after two adds, so exporting the second store with
    // revision 2 must give the same text. The import itself leaves the second store at revision 1.
    EXPECT_EQ(ExportXml(second.All(), 2), exported);
    EXPECT_EQ(second.Revision(), 1);
    // ParseImportXml throws std::runtime_error for a non-numeric ID and for text that is not XML.
    EXPECT_THROW(ParseImportXml("<SFXdb><Record><ID>x</ID></Record></SFXdb>"), std::runtime_error);
    EXPECT_THROW(ParseImportXml("not xml <"), std::runtime_error);
}

TEST(SfxDbServerProgram, ImportsExportsAndRefusesBadInput) {
    TTestDir dir;
    const QString database = dir.File("db.sqlite");
    const QString xml = dir.Write("in.xml", "<SFXdb><Record><Prod>P</Prod><Series>S</Series><CD>C</CD>"
                                            "<ID>7</ID><Lang>English</Lang><TrackNames>a\nb</TrackNames>"
                                            "<DiscId>01020304</DiscId></Record></SFXdb>");
    QByteArray output;
    // The program's exit codes are 0 on success, 1 for an unreadable import file and 2 for bad
    // arguments, where it also prints its usage.
    EXPECT_EQ(TSfxDbServerProcess::Run({"--database", database, "--import", xml}, &output), 0);
    EXPECT_TRUE(output.contains("Imported 1 CDs"));
    EXPECT_EQ(TSfxDbServerProcess::Run({"--database", database, "--export", dir.File("out.xml")}), 0);
    const QByteArray exported = dir.Read("out.xml");
    EXPECT_TRUE(exported.contains("<ID>7</ID>"));
    EXPECT_TRUE(exported.contains("<DiscId>01020304</DiscId>"));
    EXPECT_EQ(TSfxDbServerProcess::Run({"--database", database, "--import", dir.Write("bad.xml", "<<")}, &output), 1);
    EXPECT_TRUE(output.contains("not readable XML"));
    EXPECT_EQ(TSfxDbServerProcess::Run({"--port", "x"}), 2);
    EXPECT_EQ(TSfxDbServerProcess::Run({"--bogus", "1"}, &output), 2);
    EXPECT_TRUE(output.contains("Usage: trackmoth-sfxdb"));
}
