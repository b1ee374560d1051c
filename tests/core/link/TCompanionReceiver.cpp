/*
 * Test helper that listens on a local socket server under a given name and treats all bytes of one
 * connection, from connect to disconnect, as one message, which it stores in Messages and emits.
 * SplitCompanionMessage cuts a message into an 8-byte little-endian header and the text after it,
 * and UniqueCompanionName gives each test its own server name.
 */
#include "core/link/TCompanionReceiver.h"

#include <QLocalSocket>
#include <QUuid>
#include <QtEndian>

TCompanionReceiver::TCompanionReceiver(const QString& serverName) {
    // Clears any leftover server of the same name, which would otherwise make listen fail.
    QLocalServer::removeServer(serverName);
    server_.listen(serverName);
    connect(&server_, &QLocalServer::newConnection, this, &TCompanionReceiver::TakeConnection);
}

void TCompanionReceiver::TakeConnection() {
    // One newConnection signal can stand for several queued connections, so all of them are taken.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // One buffer per connection, shared by both lambdas and freed only in the disconnected
        // handler.
        auto* received = new QByteArray;
        connect(socket, &QLocalSocket::readyRead, socket, [socket, received] { *received += socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
            *received += socket->readAll();
            Messages.append(*received);
            emit MessageReceived(*received);
            delete received;
            socket->deleteLater();
        });
    }
}

TCompanionMessageParts SplitCompanionMessage(const QByteArray& message) {
    TCompanionMessageParts parts;
    // Anything shorter than the header keeps the default parts, so Tag stays 0xffffffff.
    if (message.size() < 8)
        return parts;
    // Bytes 0 to 3 give the tag and bytes 4 to 7 the count; the count is not checked against the
    // text's length.
    parts.Tag = qFromLittleEndian<quint32>(message.constData());
    parts.ByteCount = qFromLittleEndian<quint32>(message.constData() + 4);
    parts.Text = message.mid(8);
    return parts;
}

QString UniqueCompanionName() {
    return "trackmoth-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
