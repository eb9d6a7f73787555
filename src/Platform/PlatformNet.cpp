#include "Platform/Platform.h"

#include <QFile>
#include <QHostAddress>

QHostAddress Platform::listenAddress()
{
    return isSandbox() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any);
}

quint16 Platform::listenPort(quint16 devicePort)
{
    if (!isSandbox())
        return devicePort;
    QFile file(sysroot() + QStringLiteral("/etc/sim/port-%1").arg(devicePort));
    if (!file.open(QIODevice::ReadOnly))
        return devicePort;
    bool ok = false;
    const uint port = QString::fromLatin1(file.read(16)).trimmed().toUInt(&ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : devicePort;
}
