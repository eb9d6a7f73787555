#include "Util/Network/WiredNetCard.h"

#include "Util/Network/NetWorkInterface.h"
#include "Util/Network/ToolCmdWorker.h"
#include "log/log.h"

#include <QCoreApplication>

namespace {

const char *const kCard = "eth0";

// A DHCP run still under way when the application object goes away is ended (its command
// killed) and waited for.
void stopDhcpAtExit()
{
    WiredNetCard *card = WiredNetCard::getInstance();
    card->requestInterruption();
    card->wait();
}

} // namespace

WiredNetCard *WiredNetCard::getInstance()
{
    static WiredNetCard instance;
    return &instance;
}

WiredNetCard::WiredNetCard()
{
    qAddPostRoutine(stopDhcpAtExit);
}

WiredNetCard::~WiredNetCard()
{
    requestInterruption();
    wait();
}

void WiredNetCard::startDhcp()
{
    LOG_INFO("main", "startDhcp");
    if (isRunning()) {
        LOG_INFO("main", "startDhcp isRunning");
        return;
    }
    start(QThread::InheritPriority);
}

bool WiredNetCard::setWiredInfo(const QString &ip, const QString &mask, const QString &gw)
{
    if (m_isBusy) {
        LOG_INFO("main", "setWiredInfo Busy");
        return false;
    }
    return NetWorkInterface::setNetwordInfo(QLatin1String(kCard), ip, mask, gw);
}

bool WiredNetCard::setWiredMacAddr(const QString &mac)
{
    if (m_isBusy) {
        LOG_INFO("main", "setWiredMacAddr Busy");
        return false;
    }
    return NetWorkInterface::setMacAddr(QLatin1String(kCard), mac);
}

bool WiredNetCard::setWiredStatus(bool up)
{
    if (m_isBusy) {
        LOG_INFO("main", "setWiredStatus Busy");
        return false;
    }
    return NetWorkInterface::setNetCardStatus(QLatin1String(kCard), up);
}

void WiredNetCard::getWiredInfo(QString &ip, QString &mask, QString &gw, QString &mac)
{
    {
        QMutexLocker lock(&m_cacheLock);
        ip = pIp;
        mask = pMask;
        gw = pGw;
        mac = pMac;
    }
    if (m_isBusy) {
        LOG_INFO("main", "getWiredInfo Busy");
        return;
    }
    NetWorkInterface::getNetworkInfo(QLatin1String(kCard), ip, mask, gw, mac);
    QMutexLocker lock(&m_cacheLock);
    pIp = ip;
    pMask = mask;
    pGw = gw;
    pMac = mac;
}

bool WiredNetCard::getWiredStatus()
{
    if (m_isBusy) {
        LOG_INFO("main", "getWiredStatus Busy");
        return m_lastStatus;
    }
    m_lastStatus = NetWorkInterface::getNetcardStatus(QLatin1String(kCard));
    return m_lastStatus;
}

bool WiredNetCard::isWiredRunning()
{
    if (m_isBusy) {
        LOG_INFO("main", "isWiredRunning Busy");
        return m_lastRunning;
    }
    m_lastRunning = NetWorkInterface::isNetcardRunning(QLatin1String(kCard));
    return m_lastRunning;
}

bool WiredNetCard::isWiredIPV6Enable()
{
    if (m_isBusy) {
        LOG_INFO("main", "isWiredIPV6Enable Busy");
        return m_lastIpv6;
    }
    m_lastIpv6 = NetWorkInterface::isIPV6Enable(QLatin1String(kCard));
    return m_lastIpv6;
}

void WiredNetCard::clearIP()
{
    if (m_isBusy)
        return;
    NetWorkInterface::clearIP(QLatin1String(kCard));
}

void WiredNetCard::run()
{
    // Wait up to about 3 s for the card to be up.
    for (int i = 0; i < 31 && !isInterruptionRequested(); ++i) {
        if (getWiredStatus())
            break;
        if (i < 30)
            msleep(100);
    }
    if (!getWiredStatus()) {
        LOG_INFO("main", "WiredStatus false");
        return;
    }
    if (m_isBusy) {
        LOG_INFO("main", "m_isBusy true");
        return;
    }
    m_isBusy = true;

    const QString card = QLatin1String(kCard);
    ToolCmdWorker worker({{QStringLiteral("killall"), {QStringLiteral("udhcpc")}},
                          {QStringLiteral("udhcpc"), {QStringLiteral("-i"), card}}});
    worker.start();
    int runningChecks = 0;
    while (worker.isRunning()) {
        ++runningChecks;
        if (runningChecks >= 31 || isInterruptionRequested())
            break;
        msleep(100);
    }
    // A run past its time is ended by killing the DHCP client; the worker then ends by itself.
    bool killed = false;
    if (worker.isRunning()) {
        worker.abort();
        worker.wait();
        killed = true;
    }
    const bool timedOut = runningChecks >= 30 || killed;
    // The card is free again before the end is reported, so that a receiver may use it at once.
    m_isBusy = false;
    if (timedOut) {
        LOG_INFO("main", "run dhcp timeout");
        emit sigDhcpEnd(false);
    } else if (!worker.allEnded()) {
        // A DHCP client that could not start obtained nothing.
        LOG_INFO("main", "run dhcp failed: a command did not run");
        emit sigDhcpEnd(false);
    } else {
        LOG_INFO("main", "run dhcp ok");
        emit sigDhcpEnd(true);
    }
}
