/*
 * Polls USB stick, network, fault and LIS state on a thread of its own and turns them into
 * status-bar icons. Each pass fills m_pass without a lock, since the pass alone touches it, then
 * copies it to m_shown under m_lock, from where other threads read. m_lock also guards the
 * replaceable sources, while m_sleepLock covers just the stop flag and the sleep between passes.
 * Once stop() has run, the loop does not start again.
 */
#include "SingletonThreads/StatusBar/StatusBarThread.h"

#include "Config/Config.h"
#include "Database/FaultInfoTable.h"
#include "Global/TestVarSingleton.h"
#include "Lis/LisThread.h"
#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"
#include "Util/Network/NetWorkInterface.h"
#include "Util/Network/WiredNetCard.h"
#include "Util/file/MVFileInterface.h"
#include "Util/result/ErrorCodeInterface.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSqlError>

#include <memory>

namespace {

const int kPassSleepMs = 1000;
const int kUsbLookupMs = 2000;
const int kDeviceFault = 3;

void stopStatusBarAtExit()
{
    StatusBarThread::getInstance()->stop();
}

int iniInt(const char *group, const char *key, int defaultValue)
{
    return Config::readIniPara(QString::fromLatin1(group), QString::fromLatin1(key), defaultValue,
                               QStringLiteral(INIT_INI_PATH));
}

} // namespace

StatusBarThread *StatusBarThread::getInstance()
{
    static StatusBarThread instance;
    return &instance;
}

StatusBarThread::StatusBarThread()
    : m_deviceState([] { return TestVarSingleton::getInstance()->devState.load(); }),
      m_lisState([] { return LisThread::getInstance()->isConnected(); }), m_wiredAddress([] {
          QString ip, mask, gw, mac;
          WiredNetCard::getInstance()->getWiredInfo(ip, mask, gw, mac);
          return ip;
      })
{
    // Joins the thread while the application object is being torn down; when there is no
    // application object yet, the destructor's stop() is what ends the thread.
    if (QCoreApplication::instance())
        qAddPostRoutine(stopStatusBarAtExit);
}

StatusBarThread::~StatusBarThread()
{
    stop();
}

StatusBarIcons StatusBarThread::icons() const
{
    QMutexLocker lock(&m_lock);
    return m_shown;
}

QString StatusBarThread::usbPath() const
{
    QMutexLocker lock(&m_lock);
    return m_shown.usbPath;
}

// run() holds m_sleepLock from its check of m_stop until the wait begins, so setting the flag
// under the same lock means the wake-up cannot fall between the two and be lost.
void StatusBarThread::stop()
{
    {
        QMutexLocker lock(&m_sleepLock);
        m_stop = true;
        m_wake.wakeAll();
    }
    // Ends a wait of the pass (the USB look-up, a tool's nested wait) at once.
    quit();
    wait();
}

void StatusBarThread::setDeviceStateSource(std::function<int()> source)
{
    QMutexLocker lock(&m_lock);
    m_deviceState = std::move(source);
}

void StatusBarThread::setLisStateSource(std::function<bool()> source)
{
    QMutexLocker lock(&m_lock);
    m_lisState = std::move(source);
}

void StatusBarThread::setWiredAddressSource(std::function<QString()> source)
{
    QMutexLocker lock(&m_lock);
    m_wiredAddress = std::move(source);
}

void StatusBarThread::run()
{
    forever
    {
        {
            QMutexLocker lock(&m_sleepLock);
            if (m_stop)
                return;
        }
        runPass();
        QMutexLocker lock(&m_sleepLock);
        if (m_stop)
            return;
        m_wake.wait(&m_sleepLock, kPassSleepMs);
    }
}

// Publishing comes before the signal, so a receiver that calls icons() gets this pass. m_lock is
// free again by then: it is not recursive, and a directly called receiver would otherwise
// deadlock.
void StatusBarThread::runPass()
{
    getDiskIcon();
    getNetIcon();
    getFaultIcon();
    getLisIcon();
    publish();
    emit sigRefreshIcon();
}

void StatusBarThread::publish()
{
    QMutexLocker lock(&m_lock);
    m_shown = m_pass;
}

void StatusBarThread::getDiskIcon()
{
    m_pass.usbPath = MVFileInterface::getUdiskPath(kUsbLookupMs);
    m_pass.usb.isShow = !m_pass.usbPath.isEmpty();
    // The copy loops need a pulled stick at once, not at the end of the pass.
    QMutexLocker lock(&m_lock);
    // Just the path goes ahead; m_shown.usb keeps the previous pass's value until publish().
    m_shown.usbPath = m_pass.usbPath;
}

void StatusBarThread::getNetIcon()
{
    if (iniInt("Network", "NetworkPage", 1) == 1)
        refreshWifiIcon();
    else
        refreshNetIcon();
}

void StatusBarThread::refreshWifiIcon()
{
    m_pass.wired.isShow = false;
    if (!Config::readIniPara(QStringLiteral("WIFI"), QStringLiteral("wifi_sw"), false, QStringLiteral(INIT_INI_PATH))) {
        m_pass.wifi.isShow = false;
        return;
    }
    // The worker is made on the GUI thread (at start-up with Wi-Fi on, or by the Wi-Fi pages);
    // until then nothing is connected.
    const WifiInfo current = WirelessNetworkSingleton::exists()
                                 ? WirelessNetworkSingleton::getInstance()->wifiThread.getCurrentWifi()
                                 : WifiInfo();
    m_pass.wifi.isShow = true;
    m_pass.wifi.iconPath = getWifiIcon(current);
}

// The limits are tested from weakest to strongest and are exclusive: -95 is not below -100 but is
// below -70 and gives wifi-3, while -70 itself gives wifi-4.
QString StatusBarThread::getWifiIcon(const WifiInfo &info)
{
    if (!info.isConnected)
        return QStringLiteral(":/Icon/wifi-failed.png");
    const int level = info.signalLevel;
    if (level < -150)
        return QStringLiteral(":/Icon/wifi-0.png");
    if (level < -120)
        return QStringLiteral(":/Icon/wifi-1.png");
    if (level < -100)
        return QStringLiteral(":/Icon/wifi-2.png");
    if (level < -70)
        return QStringLiteral(":/Icon/wifi-3.png");
    return QStringLiteral(":/Icon/wifi-4.png");
}

void StatusBarThread::refreshNetIcon()
{
    WiredNetCard *card = WiredNetCard::getInstance();
    m_pass.wifi.isShow = false;
    // The count climbs from 0 to 10 in ten wired passes; the eleventh starts it over and brings
    // the card up again if it is down.
    if (chkNetTisk > 9) {
        chkNetTisk = 0;
        if (!card->getWiredStatus())
            card->setWiredStatus(true);
    } else {
        ++chkNetTisk;
    }
    if (!card->isWiredRunning()) {
        dhcpTryTisk = 0;
        // Armed at start and by each pass that finds the card running, so a lost link asks for
        // DHCP once and not on every pass it stays down.
        if (bIsClearEn) {
            bIsClearEn = false;
            if (iniInt("Ethernet", "ipMethodType", 0) == 0)
                card->startDhcp();
        }
        m_pass.wired.isShow = false;
        return;
    }
    bIsClearEn = true;
    // With a method other than 0 the icon shows without a look at the address.
    if (iniInt("Ethernet", "ipMethodType", 0) != 0) {
        m_pass.wired.isShow = true;
        return;
    }
    // The source is called on a copy, outside the lock, so a slow one does not hold up icons() and
    // usbPath().
    std::function<QString()> wiredAddress;
    {
        QMutexLocker lock(&m_lock);
        wiredAddress = m_wiredAddress;
    }
    if (wiredAddress && NetWorkInterface::isIPValid(wiredAddress())) {
        m_pass.wired.isShow = true;
        return;
    }
    m_pass.wired.isShow = false;
    // Requests go out on counts 0 to 14, fifteen passes without a valid address, and then stop;
    // the count returns to 0 when the card is seen not running.
    if (dhcpTryTisk <= 14)
        card->startDhcp();
    ++dhcpTryTisk;
}

void StatusBarThread::getFaultIcon()
{
    std::function<int()> deviceState;
    {
        QMutexLocker lock(&m_lock);
        deviceState = m_deviceState;
    }
    if (!deviceState || deviceState() != kDeviceFault) {
        m_pass.fault.isShow = false;
        // Leaves the blink at its blank phase: the first fault pass after this clears the path,
        // the second shows the image, and so on.
        bShowFault = false;
        return;
    }
    m_pass.fault.isShow = true;
    if (bShowFault) {
        m_pass.fault.iconPath = getLastFaultLevel() == FaultInfoTable::Stop
                                    ? QStringLiteral(":/Icon/20230302/fault_level_stop.png")
                                    : QStringLiteral(":/Icon/20230302/fault_level_warning.png");
    } else {
        m_pass.fault.iconPath.clear();
    }
    bShowFault = !bShowFault;
}

int StatusBarThread::getLastFaultLevel()
{
    // With the reports the storage has not taken yet.
    QList<std::shared_ptr<FaultInfoTable>> faults;
    ErrorCodeInterface::openFaultList(faults);
    // The device state can say fault while no open fault is listed; the stop icon is drawn then.
    if (faults.isEmpty())
        return FaultInfoTable::Stop;
    return faults.first()->faultLevel;
}

void StatusBarThread::getLisIcon()
{
    std::function<bool()> lisState;
    {
        QMutexLocker lock(&m_lock);
        lisState = m_lisState;
    }
    m_pass.lis.isShow = lisState && lisState();
}
