/*
 * Checks that TCommandLine turns the arguments into an action, an exit status, the paths to open
 * and the text to print, the way other command-line programs treat them.
 */
#include "core/app/TCommandLine.h"

#include <gtest/gtest.h>

using EAction = TCommandLine::EAction;

TEST(TCommandLine, OptionsAndPathsAsAnyCommandLineProgramTakesThem) {
    // With QtRemoved false, -platform and its value are passed over. With it true, -x is rejected.
    // Both unknown-option cases end with status 2, and after -- even --help counts as a path.
    const struct {
        QStringList Arguments;
        bool QtRemoved;
        EAction Action;
        int Status;
        QStringList Paths;
    } cases[] = {
        {{"trackmoth"}, false, EAction::Run, 0, {}},
        {{"trackmoth", "/sfx/Rain", "a.wav"}, false, EAction::Run, 0, {"/sfx/Rain", "a.wav"}},
        {{"trackmoth", "--help", "/sfx"}, false, EAction::PrintHelp, 0, {}},
        {{"trackmoth", "-h"}, false, EAction::PrintHelp, 0, {}},
        {{"trackmoth", "--version"}, false, EAction::PrintVersion, 0, {}},
        {{"trackmoth", "--frobnicate"}, false, EAction::UsageError, 2, {}},
        {{"trackmoth", "--", "--help"}, false, EAction::Run, 0, {"--help"}},
        {{"trackmoth", "-platform", "offscreen", "/sfx"}, false, EAction::Run, 0, {"/sfx"}},
        {{"trackmoth", "-x"}, true, EAction::UsageError, 2, {}},
        {{"trackmoth", "--quit-after-start", "/sfx"}, true, EAction::Run, 0, {"/sfx"}},
    };
    for (const auto& c : cases) {
        const TCommandLine line = TCommandLine::Parse(c.Arguments, c.QtRemoved);
        const std::string name = c.Arguments.join(' ').toStdString();
        EXPECT_EQ(int(line.Action), int(c.Action)) << name;
        EXPECT_EQ(line.ExitStatus, c.Status) << name;
        // Paths are compared only in the Run cases.
        if (c.Action == EAction::Run)
            EXPECT_EQ(line.Paths, c.Paths) << name;
    }
    // The usage text names the program by its base name, not by the full path given as the first
    // argument.
    const TCommandLine unknown = TCommandLine::Parse({"/usr/bin/trackmoth", "--frobnicate"});
    EXPECT_TRUE(unknown.Text.startsWith("trackmoth: unknown option '--frobnicate'\nUsage: trackmoth "))
        << unknown.Text.toStdString();
    EXPECT_TRUE(TCommandLine::Parse({"trackmoth", "--help"}).Text.contains("--version"));
    EXPECT_EQ(TCommandLine::Parse({"trackmoth", "--version"}).Text, "Trackmoth 2.1\n");
    EXPECT_TRUE(TCommandLine::Parse({"trackmoth", "--quit-after-start"}).QuitAfterStart);
}
