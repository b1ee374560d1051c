/*
 * Checks how a numbered name is built from a wanted path, and how moving a file to a wanted name
 * steps past every kind of name that is already taken.
 */
#include "common/QtPrinters.h"
#include "common/TTestDir.h"
#include "core/cdimport/TFreeFileName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(TFreeFileName, NumberGoesBeforeTheExtension) {
    const struct {
        const char* Wanted;
        const char* Numbered;
    } cases[] = {
        {"/x/Track 02.wav", "/x/Track 02 2.wav"},
        {"/x/Track 02.mp3.rip.wav", "/x/Track 02.mp3.rip 2.wav"},
        {"/x.y/Track 02", "/x.y/Track 02 2"},
        {"/x/.hidden", "/x/.hidden 2"},
    };
    // The number goes before the last dot of the file name only. A dot in a folder name is no
    // extension, and a name that starts with a dot has none.
    for (const auto& c : cases)
        EXPECT_EQ(TFreeFileName::Numbered(c.Wanted, 2).toStdString(), c.Numbered);
}

TEST(TFreeFileName, TakenNamesAreSkippedAndNothingIsReplaced) {
    TTestDir dir;
    dir.Write("Track 02.wav", "the user's");
    dir.MakeFolder("Track 02 2.wav");
    // A dangling link counts as taken, like the file and the folder before it, so the first free
    // number is 4.
    QFile::link(dir.File("nowhere"), dir.File("Track 02 3.wav")); // a dangling link
    EXPECT_EQ(TFreeFileName::For(dir.File("Track 02.wav")), dir.File("Track 02 4.wav"));
    EXPECT_EQ(TFreeFileName::For(dir.File("Track 03.wav")), dir.File("Track 03.wav"));

    dir.Write("rip", "ripped audio");
    EXPECT_EQ(TFreeFileName::MoveTo(dir.File("rip"), dir.File("Track 02.wav")), dir.File("Track 02 4.wav"));
    EXPECT_EQ(dir.Read("Track 02 4.wav"), "ripped audio");
    EXPECT_EQ(dir.Read("Track 02.wav"), "the user's");
    // A missing source gives an empty result and creates nothing.
    EXPECT_EQ(TFreeFileName::MoveTo(dir.File("gone"), dir.File("Track 05.wav")), "");
    EXPECT_FALSE(QFile::exists(dir.File("Track 05.wav")));
}
