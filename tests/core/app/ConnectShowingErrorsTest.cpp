/*
 * Checks that ConnectShowingErrors turns an exception thrown by a lambda or a member slot into a
 * shown message and lets the remaining slots run, and that TResult merges errors in order.
 */
#include "common/TRecordingMessages.h"
#include "core/app/ConnectShowingErrors.h"
#include "core/app/EAppError.h"
#include "core/app/TResult.h"

#include <gtest/gtest.h>

namespace {
class TReceiver : public QObject {
public:
    QString Seen;
    void Take(const QString& name) { Seen = name; }
    void Fail() { throw EAppError("member failed"); }
};
} // namespace

TEST(ConnectShowingErrorsTest, AThrowingSlotIsShownAndTheSignalReturns) {
    TRecordingMessages messages;
    QObject sender;
    TReceiver receiver;
    ConnectShowingErrors(messages, &sender, &QObject::objectNameChanged, &receiver,
                         [](const QString& name) { throw EAppError("no " + name); });
    // Qt calls slots in the order they were connected, so the lambda's message comes first, then
    // the member's, and Take still runs last.
    ConnectShowingErrors(messages, &sender, &QObject::objectNameChanged, &receiver, &TReceiver::Fail);
    ConnectShowingErrors(messages, &sender, &QObject::objectNameChanged, &receiver, &TReceiver::Take);
    sender.setObjectName("disc");
    EXPECT_EQ(messages.Messages, QStringList({"no disc", "member failed"}));
    EXPECT_EQ(receiver.Seen, "disc"); // the later slot still ran
}

TEST(TResultTest, KeepsEveryErrorInOrder) {
    EXPECT_TRUE(TResult::Ok().IsOk());
    TResult result = TResult::Error("first");
    // Merging an Ok result adds nothing, and the two error texts are joined with a newline.
    result.Merge(TResult::Ok()).Merge(TResult::Error("second"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.ErrorText(), "first\nsecond");
}
