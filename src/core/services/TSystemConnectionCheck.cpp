/*
 * Decides whether a request to a host is worth trying. A host that names this machine counts as
 * connected. Otherwise any interface that is up, running, not loopback and has an address counts.
 */
#include "core/services/TSystemConnectionCheck.h"

#include <QHostAddress>
#include <QNetworkInterface>

QString TSystemConnectionCheck::HostName(const QString& host) {
    const QString trimmed = host.trimmed();
    if (trimmed.startsWith('[')) {
        const qsizetype end = trimmed.indexOf(']');
        // "[::1]:8080" gives "::1"; without a closing bracket, everything after "[" is taken.
        return end < 0 ? trimmed.mid(1) : trimmed.mid(1, end - 1);
    }
    // One colon means name:port; a bare IPv6 address has several colons and is kept whole.
    if (trimmed.count(':') == 1)
        return trimmed.left(trimmed.indexOf(':'));
    return trimmed;
}

bool TSystemConnectionCheck::IsLocalHost(const QString& host) {
    const QString name = HostName(host);
    if (name.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    // A name that is not an address gives a null QHostAddress, so it is not local.
    const QHostAddress address(name);
    return !address.isNull() && address.isLoopback();
}

bool TSystemConnectionCheck::IsInternetConnected(const QString& host) {
    if (IsLocalHost(host))
        return true;
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces()) {
        const auto flags = networkInterface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        if (!networkInterface.addressEntries().isEmpty())
            return true;
    }
    return false;
}
