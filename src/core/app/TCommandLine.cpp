/*
 * Parses the command line in one pass: paths are collected, help and version produce their text
 * and stop, and an unknown option gives a usage error with status 2. Before Qt has removed its
 * options, single-dash options are skipped together with the value of those listed as taking one.
 */
#include "core/app/TCommandLine.h"

#include <QFileInfo>

namespace {
// The project's own version, handed in by the build.
const char* const versionText = "Trackmoth " TRACKMOTH_VERSION;

// Qt's options that take the next argument as their value.
QStringList QtOptionsWithValue() {
    // Only these options consume the following argument; any other single-dash option is skipped
    // alone.
    return {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
            "-qwindowicon", "-qwindowtitle", "-style", "-stylesheet", "-session", "-display",
            "-geometry", "-title", "-name", "-qmljsdebugger"};
}
} // namespace

QString TCommandLine::Usage(const QString& program) {
    return QString("Usage: %1 [OPTION]... [FILE OR FOLDER]...\n").arg(program);
}

TCommandLine TCommandLine::Parse(const QStringList& arguments, bool qtOptionsRemoved) {
    TCommandLine line;
    // The base name of the first argument is used in the messages; "trackmoth" when the list is
    // empty.
    const QString program = arguments.isEmpty() ? QString("trackmoth")
                                                : QFileInfo(arguments.first()).fileName();
    bool optionsEnded = false;
    bool skipQtValue = false;
    // The program's own name is skipped.
    for (const QString& argument : arguments.mid(1)) {
        if (skipQtValue) {
            skipQtValue = false;
        } else if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            // A lone "-" and everything after "--" count as paths, even when they begin with a
            // dash.
            line.Paths.append(argument);
        } else if (!qtOptionsRemoved && !argument.startsWith("--") && argument != "-h") {
            // Qt's own; the application object takes it and its value out.
            skipQtValue = QtOptionsWithValue().contains(argument);
        } else if (argument == "--") {
            // With qtOptionsRemoved and "--" not yet seen, an argument such as "-style" ends in
            // the unknown-option branch instead.
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Help returns at once; arguments after it are neither read nor checked.
            line.Action = EAction::PrintHelp;
            line.Text = Usage(program) +
                        "Imports audio CDs into named, tagged WAV or MP3 files, and renames and tags\n"
                        "audio files in batches. A file or folder given opens its folder in the\n"
                        "rename/tag mode; a copy already running is brought to the front instead.\n"
                        "\n"
                        "  -h, --help            print this help and exit\n"
                        "      --version         print the version and exit\n"
                        "      --quit-after-start  start, print where the program keeps its files,\n"
                        "                        and close again\n";
            line.ExitStatus = 0;
            return line;
        } else if (argument == "--version") {
            line.Action = EAction::PrintVersion;
            line.Text = QString(versionText) + "\n";
            line.ExitStatus = 0;
            return line;
        } else if (argument == "--quit-after-start") {
            // Unlike help and version, this keeps parsing, so paths may follow.
            line.QuitAfterStart = true;
        } else {
            line.Action = EAction::UsageError;
            line.Text = QString("%1: unknown option '%2'\n").arg(program, argument) + Usage(program) +
                        QString("Try '%1 --help' for more information.\n").arg(program);
            // Example: ["tm", "--bogus"] gives "tm: unknown option '--bogus'", the usage line and
            // status 2.
            line.ExitStatus = 2;
            return line;
        }
    }
    return line;
}
