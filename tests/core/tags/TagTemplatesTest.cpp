/*
 * Checks template expansion against one fixed sound. A placeholder is %Name; with an exact-case
 * name and a closing semicolon; anything else stays as literal text, and values are inserted in a
 * single pass. With TTemplateValues::XmlEscaped each value is first decoded from basic entities
 * and then escaped, so text that already holds entities is not escaped twice, while plain values
 * go in unchanged. MakeDefaultIxml stores a template naming the description, so escaping happens
 * only when that template is expanded.
 */
#include "core/app/tsound.h"
#include "core/tags/TagTemplates.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {
// Every field a placeholder reads gets a distinct value, so a placeholder mapped to the wrong
// field shows up as a wrong word; the disc "1/3" brings its own slash into the third case.
tsound SfxSound() {
    tsound sound;
    sound.Description = "Rain on a tin roof";
    sound.ID3.Artist = "Nature";
    sound.ID3.Title = "Rain";
    sound.ID3.Album = "Birds 2";
    sound.ID3.Year = "1999";
    sound.ID3.Track = "7";
    sound.ID3.Disc = "1/3";
    sound.ID3.Publisher = "Acme";
    return sound;
}
} // namespace

TEST(ExpandTemplate, ReplacesEveryPlaceholder) {
    const tsound sound = SfxSound();
    // The first case shows the alias names: %Series; gives the artist, %CD; the album and %Label;
    // the publisher. A lower-case name, a name without its semicolon and an unknown name all come
    // out as written.
    const std::pair<QString, QString> cases[] = {
        {"%Series; - %CD; (%Label;)", "Nature - Birds 2 (Acme)"},
        {"%SoundDescription;", "Rain on a tin roof"},
        {"%Artist;/%Title;/%Album;/%Year;/%TrackNr;/%Disc;/%Publisher;",
         "Nature/Rain/Birds 2/1999/7/1/3/Acme"},
        {"%Title;%Title;", "RainRain"},
        {"no placeholders here", "no placeholders here"},
        {"%title; %Title %Unknown; %CD", "%title; %Title %Unknown; %CD"},
        {"", ""},
    };
    // Streaming the template into the failure message names the case that failed.
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(ExpandTemplate(text, sound), expanded) << text.toStdString();
}

TEST(ExpandTemplate, InsertedValuesAreNeverScannedAgain) {
    tsound sound = SfxSound();
    // The description holds placeholders, including its own; they come out as written in both
    // modes, because inserted text is never expanded again.
    sound.Description = "%Artist; in %Year; and %SoundDescription;";
    for (TTemplateValues values : {TTemplateValues::Plain, TTemplateValues::XmlEscaped})
        EXPECT_EQ(ExpandTemplate("%SoundDescription; (%Year;)", sound, values),
                  "%Artist; in %Year; and %SoundDescription; (1999)");
    // Trace: the first "%" starts no known name and is kept, "%Year;" becomes 1999, the extra ";"
    // is kept, and the last "%Year" lacks its semicolon, giving "%1999;%Year".
    EXPECT_EQ(ExpandTemplate("%%Year;;%Year", sound), "%1999;%Year");
}

TEST(ExpandTemplate, EmptyValueRemovesItsPlaceholder) {
    tsound sound;
    // A default tsound has empty values, so each placeholder vanishes while the text around it
    // stays.
    EXPECT_EQ(ExpandTemplate("[%Series;|%Label;]", sound), "[|]");
}

TEST(ExpandTemplate, XmlValuesAreDecodedThenEscaped) {
    tsound sound = SfxSound();
    const std::pair<QString, QString> cases[] = {
        {"Cat & <dog>", "Cat &amp; &lt;dog&gt;"},
        {"Cat &amp; dog", "Cat &amp; dog"}, // arrived as entities: not escaped twice
        {"a &lt;b&gt;", "a &lt;b&gt;"},
        {"\"Big\" dog's bark", "&quot;Big&quot; dog&apos;s bark"},
    };
    for (const auto& [description, xml] : cases) {
        sound.Description = description;
        EXPECT_EQ(ExpandTemplate("<NOTE>%SoundDescription;</NOTE>", sound, TTemplateValues::XmlEscaped),
                  "<NOTE>" + xml + "</NOTE>");
        // The same values expanded plainly come back byte for byte, with their entities and
        // quotes.
        EXPECT_EQ(ExpandTemplate("%SoundDescription;", sound), description) << "plain stays as it is";
    }
}

TEST(ExpandTemplate, IxmlStaysWellFormedWithValuesInAttributes) {
    tsound sound = SfxSound();
    sound.Description = "Say \"hi\" & <go>";
    sound.ID3.Title = "It's 'here'";
    const QString xml = ExpandTemplate(
        "<BWFXML><NOTE a=\"%SoundDescription;\" b='%Title;'>%Title;</NOTE></BWFXML>", sound,
        TTemplateValues::XmlEscaped);
    pugi::xml_document document;
    // Parsing must succeed first. The attributes then read back as the original text, which shows
    // that both quote kinds were escaped inside them.
    ASSERT_TRUE(document.load_string(xml.toUtf8().constData())) << xml.toStdString();
    const pugi::xml_node note = document.child("BWFXML").child("NOTE");
    EXPECT_STREQ(note.attribute("a").value(), "Say \"hi\" & <go>");
    EXPECT_STREQ(note.attribute("b").value(), "It's 'here'");
    EXPECT_STREQ(note.text().get(), "It's 'here'");
}

TEST(MakeDefaultIxml, GivesATemplateOfTheDescription) {
    tsound sound = SfxSound();
    sound.Description = "Cat &amp; dog";
    MakeDefaultIxml(sound);
    EXPECT_EQ(sound.XMLdata, "<BWFXML><NOTE>%SoundDescription;</NOTE></BWFXML>");
    // The description already holds "&amp;", so decoding before escaping keeps one "&amp;" rather
    // than producing "&amp;amp;".
    EXPECT_EQ(ExpandTemplate(sound.XMLdata, sound, TTemplateValues::XmlEscaped),
              "<BWFXML><NOTE>Cat &amp; dog</NOTE></BWFXML>");
}

TEST(MakeDefaultIxml, KeepsExistingText) {
    tsound sound;
    sound.Description = "new";
    sound.XMLdata = "<BWFXML>old</BWFXML>";
    MakeDefaultIxml(sound);
    // Existing XMLdata is left as it is, even though it names no placeholder.
    EXPECT_EQ(sound.XMLdata, "<BWFXML>old</BWFXML>");
}

TEST(DecodeBasicEntities, ReplacesInItsFixedOrder) {
    const std::pair<QString, QString> cases[] = {
        {"&lt;a&gt; &amp; b", "<a> & b"},
        {"&amp;lt;", "&lt;"}, // "&amp;" goes last, so its result is not decoded again
        {"&quot; &LT;", "&quot; &LT;"},
    };
    // "&quot;" and the upper-case "&LT;" are not among the entities decoded, so the third case
    // comes back unchanged.
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(DecodeBasicEntities(text), decoded);
}
