/*
 * Tests of the mask token table. The pool holds thirteen tokens. TokensOfMask takes the known
 * tokens out of a mask in the order they appear, dropping separators in any letter case, unknown
 * tokens and repeats. JoinTokens builds a mask back from tokens, and Example fills a mask with
 * sample values.
 */
#include "core/naming/TMaskTokens.h"

#include <gtest/gtest.h>

namespace {
TEST(TMaskTokens, ThirteenTokensInPoolOrder) {
    ASSERT_EQ(TMaskTokens::All().size(), 13u);
    EXPECT_STREQ(TMaskTokens::All().front().token, "%FDes;");
    EXPECT_STREQ(TMaskTokens::All().back().caption, "Label");
}

TEST(TMaskTokens, TokensOfMaskInMaskOrder) {
    EXPECT_EQ(TMaskTokens::TokensOfMask("%Trc; - %FDes;", " - "), QStringList({"%Trc;", "%FDes;"}));
    // The separator is removed whatever its letter case; repeated tokens count once.
    EXPECT_EQ(TMaskTokens::TokensOfMask("%Art;_X_%Alb;_x_%Art;", "_x_"),
              QStringList({"%Art;", "%Alb;"}));
    // With an empty separator the tokens touch each other, and the unknown %Bogus; between them is
    // skipped.
    EXPECT_EQ(TMaskTokens::TokensOfMask("%Yea;%Bogus;%Disc;", ""), QStringList({"%Yea;", "%Disc;"}));
    EXPECT_TRUE(TMaskTokens::TokensOfMask("", " - ").isEmpty());
}

TEST(TMaskTokens, JoinPutsTheSeparatorBetweenTokensOnly) {
    EXPECT_EQ(TMaskTokens::JoinTokens({"%Trc;", "%FDes;"}, " - "), "%Trc; - %FDes;");
    EXPECT_EQ(TMaskTokens::JoinTokens({"%Trc;"}, " - "), "%Trc;");
    EXPECT_EQ(TMaskTokens::JoinTokens({}, " - "), "");
}

TEST(TMaskTokens, ExampleShowsSamplesUncleaned) {
    EXPECT_EQ(TMaskTokens::Example("%FDes;", ""), "/Full Description.wav");
    EXPECT_EQ(TMaskTokens::Example("%Trc; - %Cst; - %Disc; - %Prod;", "Mine"),
              "/01 - Mine - Disc 01 - Producer.wav");
    // An empty mask still gives the leading slash and the extension.
    EXPECT_EQ(TMaskTokens::Example("", ""), "/.wav");
}
} // namespace
