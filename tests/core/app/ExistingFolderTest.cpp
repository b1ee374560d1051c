/*
 * Covers three helpers: finding the nearest existing folder among a path and up to three of its
 * parents, showing an exception's own text and going on, and the text of an output format.
 */
#include "core/app/EAppError.h"
#include "core/app/ExistingFolder.h"
#include "core/app/GeneralErrorDisplay.h"
#include "core/cdimport/TOutputFormat.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

TEST(ExistingFolder, FallsBackToTheNearestOfThreeParents) {
    TTestDir dir;
    const QString root = dir.MakeFolder("a");
    EXPECT_EQ(ExistingFolderOrParent(root), root);
    EXPECT_EQ(ExistingFolderOrParent(root + "/b"), root);
    EXPECT_EQ(ExistingFolderOrParent(root + "/b/c/d"), root);
    // From e, the existing root is the fourth parent, one past the limit, so the result is empty.
    EXPECT_EQ(ExistingFolderOrParent(root + "/b/c/d/e"), QString()); // four levels: none
    EXPECT_EQ(ExistingFolderOrParent(QString()), QString());
}

TEST(GeneralErrorDisplay, ShowsTheErrorsOwnTextAndGoesOn) {
    TRecordingMessages messages;
    EXPECT_FALSE(RunShowingErrors(messages, [] { throw EAppError("'x1' is not a valid integer value"); }));
    // A std::runtime_error is shown by its own text too, and a body that throws nothing returns
    // true.
    EXPECT_FALSE(RunShowingErrors(messages, [] { throw std::runtime_error("disk full"); }));
    EXPECT_TRUE(RunShowingErrors(messages, [] {}));
    EXPECT_EQ(messages.Messages,
              QStringList({"'x1' is not a valid integer value", "disk full"}));
}

TEST(TOutputFormat, FormatText) {
    // The C locale pins the separators, so the expected texts do not depend on the machine's
    // locale.
    QLocale::setDefault(QLocale::c());
    TOutputFormat format;
    EXPECT_EQ(OutputFormatText(format), "Wav 16Bit, 44.100Khz");
    format.SampleRate = 22050;
    format.BitDepth = 24;
    EXPECT_EQ(OutputFormatText(format), "Wav 24Bit, 22.050Khz");
    format.AudioFormat = sfmp3;
    EXPECT_EQ(OutputFormatText(format), "Mp3 256kbit/s");
}
