#include "Util/Network/NetWorkInterface.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "Util/Network/ToolCmdWorker.h"
#include "log/log.h"

#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

namespace {

const int kStartLimitMs = 30000;

// Process output as text, up to the first NUL byte.
QString toText(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLocal8Bit(nul < 0 ? bytes : bytes.left(nul));
}

void killIfRunning(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(100);
    }
}

// Runs one tool: up to 30 s to start, up to finishMs to end; returns its standard output.
QString runTool(const QString &program, const QStringList &args, int finishMs)
{
    QProcess process;
    if (!Platform::prepare(process, program, args))
        return QString();
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(kStartLimitMs))
        return QString();
    process.waitForFinished(finishMs);
    const QString out = toText(process.readAllStandardOutput());
    killIfRunning(process);
    return out;
}

} // namespace

bool NetWorkInterface::isIPValid(const QString &ip)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)")));
    return pattern.match(ip).hasMatch();
}

QString NetWorkInterface::normalizedIP(const QString &ip)
{
    if (!isIPValid(ip))
        return QString();
    QStringList bytes = ip.split(QLatin1Char('.'));
    for (QString &byte : bytes)
        byte = QString::number(byte.toInt(nullptr, 10));
    return bytes.join(QLatin1Char('.'));
}

QString NetWorkInterface::normalizedOrAsIs(const QString &text)
{
    const QString normal = normalizedIP(text);
    return normal.isEmpty() ? text : normal;
}

bool NetWorkInterface::isPortValid(int port)
{
    return port >= 1 && port <= 65534;
}

bool NetWorkInterface::isMacAddress(const QString &mac)
{
    LOG_INFO("main", QStringLiteral("NetWorkInterface::isMacAddress mac = ") + mac);
    static const QRegularExpression pattern(QStringLiteral("^([A-Fa-f0-9]{2}[-,:]){5}[A-Fa-f0-9]{2}$"));
    QRegularExpressionValidator validator(pattern);
    QString text = mac;
    int pos = 0;
    return validator.validate(text, pos) == QValidator::Acceptable;
}

bool NetWorkInterface::setMacAddr(const QString &card, const QString &mac)
{
    if (!isMacAddress(mac)) {
        LOG_INFO("main", QStringLiteral("setMacAddr refused, not a MAC address:") + mac);
        return false;
    }
    const QString ifconfig = QStringLiteral("ifconfig");
    ToolCmdWorker worker({{ifconfig, {card, QStringLiteral("down")}},
                          {ifconfig, {card, QStringLiteral("hw"), QStringLiteral("ether"), mac}},
                          {ifconfig, {card, QStringLiteral("up")}}},
                         60000);
    worker.start();
    if (!worker.waitPolling(60000)) {
        LOG_INFO("main", "linux cmd run timeout");
        return false;
    }
    return true;
}

bool NetWorkInterface::isNetValid(const QString &ip)
{
    // The address goes to ping as its only argument; a text that is no address could be
    // taken as an option, so it is not pinged.
    if (!isIPValid(ip)) {
        LOG_INFO("main", QStringLiteral("isNetValid refused, not an address:") + ip);
        return false;
    }
    ToolCmdWorker worker({{QStringLiteral("ping"), {ip}}}, 4000);
    worker.start();
    for (int check = 1; check <= 41 && worker.isRunning(); ++check) {
        if (check < 41)
            Config::msSleep(100);
    }
    if (worker.isRunning())
        worker.abort();
    // The output is read only once the worker has ended.
    worker.wait();
    const QString info = worker.output();
    LOG_INFO("main", QStringLiteral("pInfo:") + info);
    return info.contains(ip) && info.contains(QLatin1String("ttl")) && info.contains(QLatin1String("time"));
}

bool NetWorkInterface::setNetCardStatus(const QString &card, bool up)
{
    LOG_INFO("main", QStringLiteral("ifconfig ") + card + (up ? QStringLiteral(" up") : QStringLiteral(" down")));
    const QString out =
        runTool(QStringLiteral("ifconfig"), {card, up ? QStringLiteral("up") : QStringLiteral("down")}, 30000);
    return out.contains(card);
}

bool NetWorkInterface::getNetcardStatus(const QString &card)
{
    return runTool(QStringLiteral("ifconfig"), {}, 30000).contains(card);
}

bool NetWorkInterface::isNetcardRunning(const QString &card)
{
    return runTool(QStringLiteral("ifconfig"), {card}, 30000).contains(QLatin1String("RUNNING"));
}

QString NetWorkInterface::getActiveNetcard()
{
    if (isNetcardRunning(QStringLiteral("eth0")))
        return QStringLiteral("eth0");
    if (isNetcardRunning(QStringLiteral("wlan0")))
        return QStringLiteral("wlan0");
    return QString();
}

bool NetWorkInterface::isIPV6Enable(const QString &card)
{
    if (!isNetcardRunning(card))
        return false;
    return runTool(QStringLiteral("ifconfig"), {card}, 1000).contains(QLatin1String("inet6"));
}

QString NetWorkInterface::getgw(const QString &card)
{
    const QString out = runTool(QStringLiteral("ip"), {QStringLiteral("route"), QStringLiteral("show")}, 1000);
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("default via")) || !line.contains(QStringLiteral("dev ") + card) ||
            line.contains(QLatin1String("scope")))
            continue;
        const int via = line.indexOf(QLatin1String("via"));
        const int dev = line.indexOf(QLatin1String("dev"));
        const int from = via + 3;
        if (dev < from)
            return QString();
        return line.mid(from, dev - from).simplified();
    }
    return QString();
}

void NetWorkInterface::getNetworkInfo(const QString &card, QString &ip, QString &mask, QString &gw, QString &mac)
{
    ip.clear();
    mask.clear();
    gw.clear();
    mac.clear();
    Platform::cardAddress(card, ip, mask, mac);
    gw = getgw(card);
}

void NetWorkInterface::clearIP(const QString &card)
{
    runTool(QStringLiteral("ip"), {QStringLiteral("addr"), QStringLiteral("flush"), QStringLiteral("dev"), card}, 1000);
}

bool NetWorkInterface::setNetwordInfo(const QString &card, const QString &typedIp, const QString &typedMask,
                                      const QString &typedGw)
{
    LOG_INFO("main", QStringLiteral("setNetwordInfo ip:%1;mask:%2;gw:%3").arg(typedIp, typedMask, typedGw));
    // A rejected address must leave the card as it is, so the texts are checked before the
    // old address is flushed.
    if (!isIPValid(typedIp) || !isIPValid(typedMask)) {
        LOG_INFO("main", QStringLiteral("failed to set ip:") + typedIp + QStringLiteral(" mask:") + typedMask);
        return false;
    }
    // The tools get decimal bytes only (an older setting may still hold leading zeros).
    const QString ip = normalizedIP(typedIp);
    const QString mask = normalizedIP(typedMask);
    const QString gw = isIPValid(typedGw) ? normalizedIP(typedGw) : typedGw;
    clearIP(card);
    bool found = false;
    for (int check = 0; check < 3; ++check) {
        if (getNetcardStatus(card)) {
            found = true;
            break;
        }
        Config::msSleep(1000);
    }
    if (!found) {
        LOG_INFO("main", "eth0 is not found");
        return false;
    }

    QProcess ifconfig;
    if (!Platform::prepare(ifconfig, QStringLiteral("ifconfig"), {card, ip, QStringLiteral("netmask"), mask}))
        return false;
    ifconfig.start(QIODevice::ReadWrite);
    ifconfig.waitForFinished(2000);
    const QString error = toText(ifconfig.readAllStandardError());
    bool result = false;
    if (!error.isEmpty()) {
        LOG_INFO("main", QStringLiteral("failed to set ip err:") + error);
    } else {
        if (isIPValid(gw)) {
            LOG_INFO("main", QStringLiteral("set gw:") + gw);
            QProcess route;
            if (Platform::prepare(route, QStringLiteral("route"),
                                  {QStringLiteral("add"), QStringLiteral("default"), QStringLiteral("gw"), gw, card})) {
                route.start(QIODevice::ReadWrite);
                route.waitForFinished(1000);
                const QByteArray routeError = route.readAllStandardError();
                const int nul = routeError.indexOf('\0');
                const QString routeText = QString::fromUtf8(nul < 0 ? routeError : routeError.left(nul));
                if (!routeText.isEmpty())
                    LOG_INFO("main", QStringLiteral("failed to set gw err:") + routeText);
                killIfRunning(route);
            }
        } else {
            LOG_INFO("main", QStringLiteral("failed to set gw:") + gw);
        }
        result = true;
    }
    killIfRunning(ifconfig);
    return result;
}
