/*
 * Records each message and question in order and answers every question with Answer. StayOpen can
 * keep a nested event loop running while the test's WhileOpen acts, as if the box were still open.
 */
#include "TRecordingMessages.h"

#include "core/app/TWorkState.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

void TRecordingMessages::StayOpen(const QString& text, bool question) {
    if (!WhileOpen)
        return;
    std::optional<TModalScope> open; // as the real boxes: a question holds the list, a message not
    if (question)
        open.emplace();
    QEventLoop loop;
    // WhileOpen starts from inside the running loop, and the quit timer is armed only after it
    // returns.
    QTimer::singleShot(0, &loop, [&] {
        WhileOpen(text);
        QTimer::singleShot(OpenFor, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

void TRecordingMessages::ShowMessage(const QString& text) {
    Messages.append(text);
    StayOpen(text, false);
}

bool TRecordingMessages::AskOkCancel(const QString& text) {
    Questions.append(text);
    StayOpen(text, true);
    return Answer;
}

bool TRecordingMessages::AskYesNo(const QString& text) {
    Questions.append(text);
    StayOpen(text, true);
    return Answer;
}
