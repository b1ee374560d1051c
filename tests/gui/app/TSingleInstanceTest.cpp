/*
 * These tests cover the single-instance claim on a local socket path. The first copy to call Claim
 * gets First and listens. Each later copy connects, hands over its paths and gets OtherRunning,
 * while the first emits ActivationRequested with those paths. A socket file that no process
 * listens on must not stop a fresh claim. Bytes from any other client must be answered by closing
 * the connection, with no activation.
 */
#include "app/TSingleInstance.h"

#include "common/TTestDir.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// What a crashed copy leaves behind: a socket file that no one listens on.
void LeaveStaleSocket(const QString& path) {
    // The socket is bound and then closed without listen, so its file stays behind but a
    // connection to it fails.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    // sun_path has a fixed size, and the zeroed address supplies the terminating zero after the
    // copied bytes.
    ASSERT_LT(bytes.size(), qsizetype(sizeof(address.sun_path)));
    memcpy(address.sun_path, bytes.constData(), bytes.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

using EClaim = TSingleInstance::EClaim;
} // namespace

// Each further copy adds exactly one activation to the first.
TEST(TSingleInstance, ASecondCopyAsksTheFirstToComeToTheFront) {
    TTestDir dir;
    TSingleInstance first(dir.File("instance"));
    QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);
    ASSERT_EQ(first.Claim(), EClaim::First);

    TSingleInstance second(dir.File("instance"));
    EXPECT_EQ(second.Claim(), EClaim::OtherRunning);
    // The first copy lives in this thread, so the spy's wait runs the event loop that lets it read
    // the request.
    EXPECT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.count(), 1);

    TSingleInstance third(dir.File("instance"));
    EXPECT_EQ(third.Claim(), EClaim::OtherRunning);
    EXPECT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.count(), 2);
}

TEST(TSingleInstance, TheFilesGivenToASecondCopyReachTheFirst) {
    TTestDir dir;
    TSingleInstance first(dir.File("instance"));
    QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);
    ASSERT_EQ(first.Claim(), EClaim::First);
    const QStringList paths = {"/sounds/Rain é.wav", "/sounds/wind folder"};
    // The paths, with their non-ASCII character, arrive unchanged as the signal's first argument;
    // a claim with no paths gives an empty list.
    EXPECT_EQ(TSingleInstance(dir.File("instance")).Claim(paths), EClaim::OtherRunning);
    ASSERT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.at(0).at(0).toStringList(), paths);
    EXPECT_EQ(TSingleInstance(dir.File("instance")).Claim(), EClaim::OtherRunning);
    ASSERT_TRUE(activations.wait(5000));
    EXPECT_EQ(activations.at(1).at(0).toStringList(), QStringList());
}

TEST(TSingleInstance, ASocketLeftByACrashedCopyDoesNotBlockTheStart) {
    TTestDir dir;
    const QString name = dir.File("instance");
    LeaveStaleSocket(name);
    ASSERT_TRUE(QFileInfo(name).exists());

    TSingleInstance restarted(name);
    QSignalSpy activations(&restarted, &TSingleInstance::ActivationRequested);
    // The stale file is replaced, so the restart claims First.
    EXPECT_EQ(restarted.Claim(), EClaim::First);
    // It listens now: the next copy finds it.
    EXPECT_EQ(TSingleInstance(name).Claim(), EClaim::OtherRunning);
    EXPECT_TRUE(activations.wait(5000));
}

TEST(TSingleInstance, OtherTalkOnTheSocketBringsNothingToTheFront) {
    TTestDir dir;
    TSingleInstance first(dir.File("instance"));
    QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);
    ASSERT_EQ(first.Claim(), EClaim::First);

    // None of these may activate: an unknown word, 100000 bytes with no newline, near misses, a
    // NUL byte, and a plausible first line followed by junk.
    for (const QByteArray& talk : {QByteArray("hello\n"), QByteArray(100000, 'a'),
                                   QByteArray("activate now\n"), QByteArray("\0\n", 2),
                                   QByteArray("open /x\nhello\nactivate\n")}) {
        QLocalSocket stranger;
        stranger.connectToServer(dir.File("instance"));
        ASSERT_TRUE(stranger.waitForConnected(5000));
        QSignalSpy hungUp(&stranger, &QLocalSocket::disconnected);
        stranger.write(talk);
        // The copy (in this thread, so the event loop must run) answers by hanging up.
        EXPECT_TRUE(hungUp.wait(5000));
    }
    EXPECT_EQ(activations.count(), 0);
}

TEST(TSingleInstance, TheUsersNameIsTheirOwn) {
    const QString name = TSingleInstance::UserName();
    // The socket name must be per user: it contains the uid or is trackmoth.socket in the runtime
    // folder.
    EXPECT_TRUE(name.contains(QString::number(getuid())) ||
                name == qEnvironmentVariable("XDG_RUNTIME_DIR") + "/trackmoth.socket")
        << name.toStdString();
}
