/*
 * Hands paths to the companion through a small state machine. SendToCompanion makes one delivery.
 * When nothing listens, the executable is started and deliveries repeat on a single-shot timer
 * until an answer other than NotListening arrives or the looks run out. sending_ spans one send
 * until Finish clears it together with waiting_ and reports through OnFinished. message_ is
 * rebuilt on every call, so each attempt sends the latest paths.
 */
#include "core/link/TCompanionLink.h"

#include "core/link/CompanionMessage.h"
#include "core/link/ICompanionConnector.h"
#include "core/services/IProgramStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

TCompanionLink::TCompanionLink(ICompanionConnector& connector, IProgramStarter& starter,
                               TCompanionWait wait, QObject* parent)
    : QObject(parent), connector_(connector), starter_(starter), wait_(wait),
      lookTimer_(new QTimer(this)) {
    lookTimer_->setSingleShot(true);
    lookTimer_->setInterval(wait_.Interval);
    connect(lookTimer_, &QTimer::timeout, this, &TCompanionLink::LookAgain);
}

QString TCompanionLink::Executable(const QString& companionFolder) {
    // A relative folder yields an empty path, which StartCompanion refuses to start.
    if (!QDir::isAbsolutePath(companionFolder))
        return QString();
    return QDir::cleanPath(companionFolder) + "/Sonaphor";
}

void TCompanionLink::SendToCompanion(const QStringList& paths, const QString& executable) {
    message_ = CompanionMessage::Build(paths);
    // A send is already under way: only message_ has been replaced, and no second attempt begins.
    if (sending_)
        return; // the attempt under way sends the latest paths
    sending_ = true;
    executable_ = executable;
    connector_.Deliver(message_, [this](const TDeliveryAnswer& answer) { FirstAnswer(answer); });
}

void TCompanionLink::FirstAnswer(const TDeliveryAnswer& answer) {
    if (answer.Kind == TDeliveryAnswer::TKind::NotListening)
        return StartCompanion();
    if (answer.Kind == TDeliveryAnswer::TKind::TimedOut)
        return Finish(TResult::Error(NotRunningText));
    if (answer.Kind == TDeliveryAnswer::TKind::Broken)
        return Finish(TResult::Error(QString("Sonaphor did not take the sounds: %1").arg(answer.Reason)));
    Finish(TResult::Ok());
}

void TCompanionLink::StartCompanion() {
    if (executable_.isEmpty() || !QFileInfo(executable_).isFile() ||
        !starter_.Start(executable_, QString()))
        return Finish(TResult::Error(NotRunningText));
    waiting_ = true;
    // Number of looks is Limit divided by Interval, at least 1. The interval is floored at 1 ms so
    // the division never divides by zero. The defaults give 5000 / 100 = 50 looks.
    looksLeft_ = std::max<int>(1, int(wait_.Limit / std::max(wait_.Interval, std::chrono::milliseconds(1))));
    lookTimer_->start();
}

void TCompanionLink::LookAgain() {
    --looksLeft_;
    connector_.Deliver(message_, [this](const TDeliveryAnswer& answer) { AnswerWhileWaiting(answer); });
}

void TCompanionLink::AnswerWhileWaiting(const TDeliveryAnswer& answer) {
    // Any other answer ends the wait as a first answer would: Delivered, Broken or TimedOut finish
    // the send.
    if (answer.Kind != TDeliveryAnswer::TKind::NotListening)
        return FirstAnswer(answer);
    if (looksLeft_ <= 0)
        return Finish(TResult::Error(NotRunningText));
    // The single-shot timer is restarted for the next look.
    lookTimer_->start();
}

void TCompanionLink::Finish(const TResult& result) {
    sending_ = false;
    waiting_ = false;
    if (OnFinished)
        OnFinished(result);
}
