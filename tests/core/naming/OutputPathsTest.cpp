/*
 * Checks BuildOutputFolder, which turns an output root and a sound's publisher, series
 * (ID3.Artist) and CD (ID3.Album) into a folder path. It also checks BuildOutputPaths, which sets
 * each sound's path to that folder plus its filename.
 */
#include "core/app/TSoundList.h"
#include "core/app/tsound.h"
#include "core/naming/OutputPaths.h"

#include <gtest/gtest.h>

namespace {
struct TFolderCase {
    bool autoFolder;
    bool publisherFolder;
    const char* publisher;
    const char* series;
    const char* cd;
    const char* expected;
};

class OutputFolderTest : public ::testing::TestWithParam<TFolderCase> {};

TEST_P(OutputFolderTest, BuildsFoldersFromMetadata) {
    const TFolderCase& c = GetParam();
    tsound sound;
    sound.ID3.Publisher = c.publisher;
    sound.ID3.Artist = c.series;
    sound.ID3.Album = c.cd;
    TFileNameOptions naming;
    naming.AutoFolder = c.autoFolder;
    naming.AutoFolderPublisher = c.publisherFolder;
    EXPECT_EQ(BuildOutputFolder(sound, naming, "/data/SFX"), c.expected);
}

// With AutoFolder off, only the root is used. The publisher folder is added only when asked for
// and not empty. Empty parts are left out, names are cleaned as file names, and "." and ".."
// vanish.
INSTANTIATE_TEST_SUITE_P(Cases, OutputFolderTest, ::testing::Values(
    TFolderCase{false, true, "Acme", "Nature", "Birds 2", "/data/SFX/"},
    TFolderCase{true, false, "Acme", "Nature", "Birds 2", "/data/SFX/Nature/Birds 2/"},
    TFolderCase{true, true, "Acme", "Nature", "", "/data/SFX/Acme/Nature/"},
    TFolderCase{true, true, "", "Nature", "Birds", "/data/SFX/Nature/Birds/"},
    TFolderCase{true, false, "", "Cars: fast/slow", "", "/data/SFX/Cars - fast slow/"},
    // Names from online databases must not climb out of the output root.
    TFolderCase{true, false, "", "..", ".", "/data/SFX/"}));

// Each folder name is cut to 255 UTF-8 bytes: 255 "n", and 127 two-byte "ö" for 254 bytes, since
// 128 would make 256.
TEST(OutputPaths, FolderNamesAreCutTo255Bytes) {
    tsound sound;
    sound.ID3.Artist = QString(300, 'n');
    sound.ID3.Album = QString::fromUtf8("ö").repeated(200);
    TFileNameOptions naming;
    naming.AutoFolder = true;
    EXPECT_EQ(BuildOutputFolder(sound, naming, "/data/SFX"),
              "/data/SFX/" + QString(255, 'n') + "/" + QString::fromUtf8("ö").repeated(127) + "/");
}

TEST(OutputPaths, RootWithTrailingSlashAndFileNames) {
    TSoundList sounds;
    auto* sound = new tsound;
    sound->filename = "01 - Dog.wav";
    sound->ID3.Artist = "Nature";
    sounds.Add(sound);
    TFileNameOptions naming;
    naming.AutoFolder = true;
    // The root's trailing slash is not doubled in the result.
    BuildOutputPaths(sounds, naming, "/data/SFX/");
    EXPECT_EQ(sound->path, "/data/SFX/Nature/01 - Dog.wav");
}
} // namespace
