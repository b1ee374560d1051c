/*
 * Turns the update check's decision into dialogs. A silent decision does nothing. A failure, a
 * missing connection and an up-to-date program each show one message. An install offer asks and
 * then starts the updater; a download offer asks and then opens the download page. The services
 * are held by reference, so this object must not outlive them.
 */
#include "gui/services/TUpdateQuestions.h"

#include "core/app/IUserMessages.h"
#include "core/services/IProgramStarter.h"
#include "core/services/IUrlOpener.h"

void TUpdateQuestions::Run(const TUpdateCheck::TOffer& offer) {
    switch (offer.Decision) {
    case TUpdateCheck::Silent:
        break;
    case TUpdateCheck::Failed:
        messages_.ShowMessage(offer.Error);
        break;
    case TUpdateCheck::NoConnection:
        messages_.ShowMessage(TUpdateCheck::NoInternet);
        break;
    case TUpdateCheck::UpToDate:
        messages_.ShowMessage(TUpdateCheck::Latest);
        break;
    case TUpdateCheck::Install:
        Install(offer.Info);
        break;
    case TUpdateCheck::Download:
        Download(offer.Info);
        break;
    }
}

QString TUpdateQuestions::UpdaterPath() const {
#ifdef Q_OS_WIN
    // The updater is looked up in the executable's folder, with ".exe" added on Windows only.
    return services_.ExecutableFolder + "/Upmender.exe";
#else
    return services_.ExecutableFolder + "/Upmender";
#endif
}

void TUpdateQuestions::Install(const TUpdateCheck::TUpdateInfo& info) {
    if (!messages_.AskOkCancel(TUpdateCheck::InstallQuestion(info)))
        return;
    // The updater receives the offer and this program's path as a single parameter string.
    const QString parameters = TUpdateCheck::ParameterString(info, services_.ProgramPath);
    // Leaving without the updater would lose this session's settings for nothing.
    if (!services_.Starter->Start(UpdaterPath(), parameters)) {
        messages_.ShowMessage("The updater could not be started:\n" + UpdaterPath());
        return;
    }
    services_.LeaveProgram();
}

void TUpdateQuestions::Download(const TUpdateCheck::TUpdateInfo& info) {
    // Answering No shows only the "later" message; no page is opened.
    if (messages_.AskYesNo(TUpdateCheck::DownloadQuestion(info)))
        services_.Opener->Open(QUrl(services_.WebUrl(TUpdateCheck::DownloadPagePath)));
    else
        messages_.ShowMessage(TUpdateCheck::Later);
}
