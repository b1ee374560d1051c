/*
 * Starts xdg-open on the URL without waiting for it, passing a local file as its path and any
 * other URL as text. It calls `failed`, from the event loop, when the process cannot start,
 * crashes or exits with a nonzero code. The process object schedules its own deletion on each of
 * these outcomes and on a normal exit.
 */
#include "gui/services/TDesktopUrlOpener.h"

#include <QProcess>

void TDesktopUrlOpener::Open(const QUrl& url, std::function<void()> failed) {
    // Freed when it ends: a viewer started in its foreground may keep it for a long time.
    auto* process = new QProcess;
    process->setProgram("xdg-open");
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    auto fail = [failed = std::move(failed)] {
        if (failed)
            failed();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail](int code, QProcess::ExitStatus status) {
                         // A crash and a nonzero exit code both count as failure; code 0 after a
                         // normal exit does not.
                         if (status != QProcess::NormalExit || code != 0)
                             fail();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         // Other errors, such as a crash, are followed by finished, which reports
                         // and frees them. Only FailedToStart comes without finished, so this
                         // handler frees the process itself.
                         if (error != QProcess::FailedToStart)
                             return;
                         fail();
                         process->deleteLater();
                     });
    process->start();
}
