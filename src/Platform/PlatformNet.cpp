/*
 * Answers which address and port to listen on and what addresses a network card has, from Qt and
 * the kernel on the device or from the sandbox's files and programs. cardAddress() clears its
 * three outputs and then fills them by one of two routes, so whatever a route does not find stays
 * empty. The sandbox route runs ifconfig through Platform::prepare() and picks the values out of
 * its text.
 */
#include "Platform/Platform.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The first capture of `pattern` in `text`, or an empty text.
QString captured(const QString &text, const char *pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(QLatin1String(pattern)).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// "ifconfig <card>" of the sandbox: busybox writes "HWaddr m", "inet addr:a" and "Mask:n",
// net-tools "ether m", "inet a" and "netmask n".
void sandboxCardAddress(const QString &card, QString &ip, QString &mask, QString &mac)
{
    QProcess ifconfig;
    if (!Platform::prepare(ifconfig, QStringLiteral("ifconfig"), {card}))
        return;
    ifconfig.start(QIODevice::ReadOnly);
    // A program that could not start also makes the wait return false, so each failure leaves by
    // this branch with the outputs untouched.
    if (!ifconfig.waitForFinished(2000) || ifconfig.exitStatus() != QProcess::NormalExit || ifconfig.exitCode() != 0) {
        ifconfig.kill();
        ifconfig.waitForFinished(1000);
        return;
    }
    const QString out = QString::fromLocal8Bit(ifconfig.readAllStandardOutput());
    // Six pairs of digits and five colons make the 17 characters.
    mac = captured(out, "(?:HWaddr|ether)\\s+([0-9A-Fa-f:]{17})");
    // The space after "inet" keeps "inet6" lines from matching.
    const QRegularExpression inet(QStringLiteral("inet (?:addr:)?(\\d+\\.\\d+\\.\\d+\\.\\d+)"));
    QRegularExpressionMatchIterator it = inet.globalMatch(out);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) == QLatin1String("127.0.0.1"))
            continue;
        ip = match.captured(1);
        const QString rest = out.mid(match.capturedEnd());
        mask = captured(rest.section(QLatin1Char('\n'), 0, 0), "(?:Mask:|netmask )(\\d+\\.\\d+\\.\\d+\\.\\d+)");
        break;
    }
}

} // namespace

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
    // Parsed as uint so that the range is checked before narrowing: "50123\n" gives 50123, while
    // "0", "70000" and "abc" fall back to devicePort.
    const uint port = QString::fromLatin1(file.read(16)).trimmed().toUInt(&ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : devicePort;
}

void Platform::cardAddress(const QString &card, QString &ip, QString &mask, QString &mac)
{
    ip.clear();
    mask.clear();
    mac.clear();
    if (isSandbox()) {
        sandboxCardAddress(card, ip, mask, mac);
        return;
    }
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &netInterface : interfaces) {
        if (netInterface.name() != card)
            continue;
        mac = netInterface.hardwareAddress();
        const QList<QNetworkAddressEntry> entries = netInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol &&
                address != QHostAddress(QHostAddress::LocalHost)) {
                ip = address.toString();
                mask = entry.netmask().toString();
                break;
            }
        }
        break;
    }
}
