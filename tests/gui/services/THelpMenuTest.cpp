/*
 * Tests the help menu against recording fakes: an opener and a starter that log instead of acting,
 * a message sink with canned answers, and a local HTTP server that serves the update file. The
 * fixture points the menu's services at folders in a test directory. Each test triggers entries by
 * caption and checks the URLs opened, the programs started, the messages and questions shown, and
 * whether the program was asked to leave. The last test runs the real desktop opener against fake
 * xdg-open scripts on PATH.
 */
#include "core/services/TCurlHttpClient.h"
#include "gui/services/TDesktopUrlOpener.h"
#include "gui/services/THelpMenu.h"

#include "common/TRecordingMessages.h"
#include "common/TTestDir.h"
#include "core/services/TFakeConnection.h"
#include "core/services/TLocalHttpServer.h"
#include "gui/services/TRecordingOutside.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QThread>

#include <gtest/gtest.h>

namespace {
struct HelpMenuFixture : ::testing::Test {
    TTestDir dir;
    TLocalHttpServer web;
    // Comma-separated update record; tests replace it before a check.
    QByteArray updateFile = "2,2.1,Auto,x,-silent";
    TCurlHttpClient http;
    TFakeConnection connection;
    TRecordingOpener opener;
    TRecordingStarter starter;
    TRecordingMessages messages;
    int leaves = 0;
    std::unique_ptr<THelpMenu> menu;

    void SetUp() override {
        // Every request gets updateFile as it is at request time, so tests can change it between
        // checks.
        web.Reply = [this](const TLocalHttpServer::TRequest&) {
            return TLocalHttpServer::TAnswer{200, updateFile, "text/plain"};
        };
        THelpServices services;
        services.Http = &http;
        services.Connection = &connection;
        services.Opener = &opener;
        services.Starter = &starter;
        // WebHost is a function, so every page and update URL is built from the local server's
        // host.
        services.WebHost = [this] { return web.Host(); };
        services.ProgramFolder = dir.MakeFolder("data");
        services.ExecutableFolder = dir.MakeFolder("bin");
        // ProgramPath lies in the executable folder, and the manual and the updater are looked for
        // beside it.
        services.ProgramPath = dir.File("bin/trackmoth");
        services.LeaveProgram = [this] { ++leaves; };
        menu = std::make_unique<THelpMenu>(services, messages);
    }
    // Names the caption when the menu has no such entry; an ASSERT inside a void helper ends only
    // the helper, not the test.
    void Trigger(const QString& caption) {
        QAction* entry = menu->Entry(caption);
        ASSERT_NE(entry, nullptr) << caption.toStdString();
        entry->trigger();
    }
    QString Page(const char* path) const { return "http://" + web.Host() + path; }
};

QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions.append(action->text());
    return captions;
}
} // namespace

TEST_F(HelpMenuFixture, HoldsTheEntriesInOrder) {
    EXPECT_EQ(Captions(*menu), QStringList({"PDF manual", "Online", "Check for updates", "About"}));
    // The second entry carries a submenu holding the three web pages.
    const QMenu* online = menu->actions()[1]->menu();
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(Captions(*online), QStringList({"Online help", "Report bugs or suggest new features",
                                              "User forum"}));
}

TEST_F(HelpMenuFixture, OpensTheManualAndThePages) {
    dir.Write("bin/Trackmoth Manual.pdf", "%PDF-1.4");
    Trigger("PDF manual");
    Trigger("Online help");
    Trigger("Report bugs or suggest new features");
    Trigger("User forum");
    ASSERT_EQ(opener.Opened.size(), 4);
    // The manual opens as a local file URL from the executable folder, while the pages are built
    // on the web host.
    EXPECT_EQ(opener.Opened[0], QUrl::fromLocalFile(dir.File("bin/Trackmoth Manual.pdf")));
    EXPECT_EQ(opener.Opened[1].toString(), Page("/trackmoth/help/webhelp"));
    EXPECT_EQ(opener.Opened[2].toString(), Page("/contact.asp"));
    EXPECT_EQ(opener.Opened[3].toString(), Page("/forum"));
}

TEST_F(HelpMenuFixture, AnInstalledProgramOpensTheManualOfItsSharedDataFolder) {
    // With no manual in bin, the one in share/trackmoth next to the bin folder is opened.
    dir.Write("share/trackmoth/Trackmoth Manual.pdf", "%PDF-1.4");
    Trigger("PDF manual");
    dir.Write("bin/Trackmoth Manual.pdf", "%PDF-1.4"); // one beside the program comes first
    Trigger("PDF manual");
    ASSERT_EQ(opener.Opened.size(), 2);
    EXPECT_EQ(opener.Opened[0], QUrl::fromLocalFile(dir.File("share/trackmoth/Trackmoth Manual.pdf")));
    EXPECT_EQ(opener.Opened[1], QUrl::fromLocalFile(dir.File("bin/Trackmoth Manual.pdf")));
}

TEST_F(HelpMenuFixture, ManualThatCannotBeOpenedSaysWhereItIs) {
    Trigger("PDF manual");
    EXPECT_TRUE(opener.Opened.isEmpty());
    // The message names the path in the executable folder, the first place the manual is looked
    // for.
    EXPECT_EQ(messages.Messages, QStringList({"The manual was not found. It belongs here:\n" +
                                              dir.File("bin/Trackmoth Manual.pdf")}));
    messages.Messages.clear();
    dir.Write("bin/Trackmoth Manual.pdf", "%PDF-1.4");
    opener.Fails = true; // no xdg-open, or no PDF viewer behind it
    Trigger("PDF manual");
    EXPECT_EQ(messages.Messages,
              QStringList({"No program on this computer could open the PDF manual. You find it here:\n" +
                           dir.File("bin/Trackmoth Manual.pdf")}));
}

TEST_F(HelpMenuFixture, AboutShowsTheBoxOnceItIsSet) {
    Trigger("About"); // nothing is set: nothing happens
    int shown = 0;
    // ShowAbout is a settable callback, and About calls it only once it is set.
    menu->ShowAbout = [&] { ++shown; };
    Trigger("About");
    EXPECT_EQ(shown, 1);
}

TEST_F(HelpMenuFixture, AnUpdateTheUpdaterCanInstallHandsOver) {
    // A record offering version 2.2 with "Auto" takes the updater path: a question, then the
    // updater started.
    updateFile = "3,2.2,Auto,x,-silent,@,New,features";
    Trigger("Check for updates");
    EXPECT_EQ(messages.Questions, QStringList({"There is a new version (2.2) available.\r\n"
                                               "Do you want to download and install it now?"}));
    ASSERT_EQ(starter.Started.size(), 1);
    EXPECT_EQ(starter.Started[0].first, dir.File("bin/Upmender"));
    // The parameters are the product name, the "-silent" field, the quoted program path, the
    // quoted version and the quoted notes built from the fields after "@", each followed by a
    // space: "New,features" gives "New features ".
    EXPECT_EQ(starter.Started[0].second, "Trackmoth -silent \"" + dir.File("bin/trackmoth") +
                                             "\" \"2.2\" \"New features \"");
    // Starting the updater makes the menu call LeaveProgram once.
    EXPECT_EQ(leaves, 1);
    // The check fetched this one file and nothing else.
    EXPECT_EQ(web.Targets(), QList<QByteArray>({"/Trackmoth/updates/trackmoth2updatecheck.txt"}));
    // The check leaves a settings.ini in the program folder.
    EXPECT_TRUE(QFile::exists(dir.File("data/settings.ini")));
}

TEST_F(HelpMenuFixture, AnUpdaterThatDoesNotStartKeepsTheProgram) {
    updateFile = "3,2.2,Auto,x,-silent";
    // A failed start keeps the program running and names Upmender in the message; a declined
    // question starts nothing.
    starter.Succeeds = false;
    Trigger("Check for updates");
    EXPECT_EQ(leaves, 0);
    ASSERT_EQ(messages.Messages.size(), 1);
    EXPECT_TRUE(messages.Messages[0].contains("Upmender"));
    messages.Answer = false; // Cancel: nothing is started
    starter.Started.clear();
    Trigger("Check for updates");
    EXPECT_TRUE(starter.Started.isEmpty());
}

TEST_F(HelpMenuFixture, AManualDownloadOpensThePageOrSaysHowToComeBack) {
    // With "auto" in lowercase, unlike "Auto", the check opens the manual download page when
    // accepted and explains how to check later when declined.
    updateFile = "3,2.2,auto,x,-silent,@,Fixes";
    Trigger("Check for updates");
    ASSERT_EQ(opener.Opened.size(), 1);
    EXPECT_EQ(opener.Opened[0].toString(), Page("/Trackmoth/updates/manualdownload.htm"));
    messages.Answer = false;
    Trigger("Check for updates");
    EXPECT_EQ(messages.Messages, QStringList({"If you want to update later, go to the help menu "
                                              "and click Check for updates"}));
    // The notes sit between blank lines in the question, and "Fixes" keeps its trailing space.
    EXPECT_TRUE(messages.Questions[0].contains("\r\n\r\nFixes \r\n\r\n"));
    EXPECT_TRUE(starter.Started.isEmpty());
}

TEST_F(HelpMenuFixture, TheCheckSaysWhatItFound) {
    // Four checks: the default record, a record with four fields, one whose first field is not a
    // number, and one offline; three messages, so the four-field record shows nothing.
    Trigger("Check for updates");
    updateFile = "3,2.2,Auto,x";
    Trigger("Check for updates");
    updateFile = "x3,2.2,Auto,x,y";
    Trigger("Check for updates");
    connection.Connected = false;
    Trigger("Check for updates");
    ASSERT_EQ(messages.Messages.size(), 3);
    EXPECT_EQ(messages.Messages[0], "You have the latest version of Trackmoth");
    EXPECT_TRUE(messages.Messages[1].contains("x3"));
    EXPECT_EQ(messages.Messages[2], "No internet, cant check for updates");
    EXPECT_TRUE(messages.Questions.isEmpty());
}

TEST(TDesktopUrlOpener, TellsWhenTheDesktopCouldNotOpenIt) {
    TTestDir dir;
    // PATH is saved because each case replaces it with a folder that holds only its own xdg-open,
    // or none.
    const QByteArray oldPath = qgetenv("PATH");
    const struct {
        const char* Name;
        QByteArray Script; // the desktop's opener; empty: there is none
        bool Fails;
    } cases[] = {
        {"opened", "#!/bin/sh\nexit 0\n", false},
        {"no viewer for the kind of file", "#!/bin/sh\nexit 3\n", true},
        {"no xdg-open at all", "", true},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, named from a hash of its name, so scripts from earlier
        // cases are not found.
        const QString bin = dir.MakeFolder(QString("bin-") + QString::number(qHash(QByteArray(c.Name))));
        if (!c.Script.isEmpty()) {
            QFile script(bin + "/xdg-open");
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(c.Script);
            script.close();
            // Owner execute permission is enough for the test process to run the script.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.toLocal8Bit());
        TDesktopUrlOpener opener;
        int failures = 0;
        opener.Open(QUrl::fromLocalFile(dir.Write("manual.pdf", "%PDF-1.4")), [&] { ++failures; });
        QElapsedTimer clock;
        clock.start();
        // Long enough for a script to run and end; a failure comes from the event loop.
        while (clock.elapsed() < 2000 && failures == 0) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
            // A case that should succeed stops waiting after 700 ms; one that should fail waits up
            // to 2 s for the callback.
            if (!c.Fails && clock.elapsed() > 700)
                break;
        }
        // PATH is restored each round before the next case sets its own.
        qputenv("PATH", oldPath);
        EXPECT_EQ(failures, c.Fails ? 1 : 0) << c.Name;
    }
}
