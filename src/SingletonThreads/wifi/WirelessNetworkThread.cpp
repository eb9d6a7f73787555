#include "SingletonThreads/wifi/WirelessNetworkThread.h"

#include "Config/Config.h"
#include "Database/WirelessNetworkReport.h"
#include "Platform/Platform.h"
#include "Util/wifi/WLANNetCard.h"
#include "Util/wifi/WifiConnect.h"
#include "Util/wifi/WifiTool.h"
#include "log/log.h"

#include <QMutexLocker>
#include <QSqlError>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const char *const kCard = "wlan0";
const int kFirstScanMs = 1000;
const int kScanPeriodMs = 5000;
const int kStatusPeriodMs = 5000;
const int kAutoListLimit = 10; // the list stops growing once it holds more than this

} // namespace

bool listCompare(const WifiInfo &a, const WifiInfo &b)
{
    return a.signalLevel > b.signalLevel;
}

WirelessNetworkThread::WirelessNetworkThread()
{
    registerWifiInfoMetaTypes();
    connect(this, &WirelessNetworkThread::sigStartConnect, this, &WirelessNetworkThread::slotStartConnect);
}

WirelessNetworkThread::~WirelessNetworkThread()
{
    delete statusTimer;
    delete scanTimer;
}

// Requests -------------------------------------------------------------------------------

void WirelessNetworkThread::startScan()
{
    QTimer::singleShot(100, this, &WirelessNetworkThread::slotStartScan);
}

void WirelessNetworkThread::stopScan()
{
    QTimer::singleShot(100, this, &WirelessNetworkThread::slotStopScan);
}

void WirelessNetworkThread::refreshWifiList()
{
    QTimer::singleShot(10, this, &WirelessNetworkThread::sortWifiInfoList);
}

void WirelessNetworkThread::startConnect(WifiInfo info)
{
    LOG_INFO("main", "WirelessNetworkThread::startConnect");
    // A record taken from the published list carries the display suffix on the connected
    // network; the attempt is made with the network's own name.
    info.ssid = realSsid(info);
    Config::killProcess(QStringLiteral("wpa_supplicant"));
    emit sigStartConnect(info);
}

WifiInfo WirelessNetworkThread::getCurrentWifi() const
{
    QMutexLocker lock(&m_currentLock);
    return currentWifi;
}

void WirelessNetworkThread::setCurrentWifi(const WifiInfo &info)
{
    QMutexLocker lock(&m_currentLock);
    currentWifi = info;
}

void WirelessNetworkThread::resetCurrentWifi()
{
    setCurrentWifi(WifiInfo());
}

QString WirelessNetworkThread::savedSuffix()
{
    return QObject::tr("(已保存)");
}

QString WirelessNetworkThread::realSsid(const WifiInfo &info) const
{
    const QString suffix = savedSuffix();
    if (!info.isConnected || !info.ssid.endsWith(suffix))
        return info.ssid;
    const QString bare = info.ssid.left(info.ssid.size() - suffix.size());
    const WifiInfo current = getCurrentWifi();
    // Only the connected network is shown with the suffix; any other name is its own.
    return bare == current.ssid ? bare : info.ssid;
}

// Thread life ----------------------------------------------------------------------------

void WirelessNetworkThread::startThread()
{
    LOG_INFO("main", "WirelessNetworkThread::startThread ");
    scanTimer = new QTimer();
    connect(scanTimer, &QTimer::timeout, this, &WirelessNetworkThread::onScanTimeout);
    statusTimer = new QTimer();
    connect(statusTimer, &QTimer::timeout, this, &WirelessNetworkThread::onCheckStatus);
}

void WirelessNetworkThread::finishThread()
{
    LOG_INFO("main", "WirelessNetworkThread::finishThread ");
    m_scanOn = false;
    delete scanTimer;
    scanTimer = nullptr;
    delete statusTimer;
    statusTimer = nullptr;
}

// Scanning -------------------------------------------------------------------------------

void WirelessNetworkThread::slotStartScan()
{
    LOG_INFO("main", "slotStartScan");
    if (!scanTimer || !statusTimer)
        return;
    m_scanOn = true;
    scanTimer->start(kFirstScanMs);
    statusTimer->start(kStatusPeriodMs);
}

void WirelessNetworkThread::slotStopScan()
{
    LOG_INFO("main", "slotStopScan");
    m_scanOn = false;
    if (scanTimer)
        scanTimer->stop();
    if (statusTimer)
        statusTimer->stop();
}

void WirelessNetworkThread::onScanTimeout()
{
    if (connectBusy || !m_scanOn)
        return;
    scanTimer->stop();
    if (autoList.isEmpty())
        wifiScan();
    else
        autoConnectWifi();
    // Timed from the end of this tick's work; a stop received meanwhile holds.
    if (m_scanOn && scanTimer)
        scanTimer->start(kScanPeriodMs);
}

void WirelessNetworkThread::wifiScan()
{
    WifiConnect::ensureDriver(3000);
    writeScanConf();
    Config::msSleep(1000);
    run_wpa_supplicant();
    Config::msSleep(1000);
    wifiStartScan();
    Config::msSleep(2000);
    const QString text = getScanInfo();
    if (text.isEmpty())
        return;
    QMap<QString, WifiInfo> map;
    parseWifiInfo(text, map);
    if (map.isEmpty())
        return;
    const QList<WifiInfo> list = map.values();
    scanList = list;
    sortWifiInfoList();
    createAutoList(list);
}

void WirelessNetworkThread::writeScanConf()
{
    WifiConnect::writeConfFile(WifiConnect::scanConfText());
}

void WirelessNetworkThread::run_wpa_supplicant()
{
    wifitool::run(QStringLiteral("wpa_supplicant"),
                  {QStringLiteral("-D"), QStringLiteral("nl80211"), QStringLiteral("-i"), QString::fromLatin1(kCard),
                   QStringLiteral("-c"), Platform::path(QStringLiteral("/etc/wpa_supplicant.conf")),
                   QStringLiteral("-B")});
}

void WirelessNetworkThread::wifiStartScan()
{
    wifitool::run(QStringLiteral("wpa_cli"),
                  {QStringLiteral("-i"), QString::fromLatin1(kCard), QStringLiteral("scan")});
}

QString WirelessNetworkThread::getScanInfo()
{
    return QString::fromUtf8(wifitool::run(
        QStringLiteral("wpa_cli"), {QStringLiteral("-i"), QString::fromLatin1(kCard), QStringLiteral("scan_results")}));
}

QByteArray WirelessNetworkThread::decodeSsidField(const QString &field)
{
    const QByteArray text = field.toLatin1();
    QByteArray bytes;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '\\' || i + 1 >= text.size()) {
            bytes.append(c);
            continue;
        }
        const char next = text.at(i + 1);
        switch (next) {
        case 'x':
            bytes.append(QByteArray::fromHex(text.mid(i + 2, 2)));
            i += 3;
            break;
        case '\\':
        case '"':
            bytes.append(next);
            ++i;
            break;
        case 'n':
            bytes.append('\n');
            ++i;
            break;
        case 'r':
            bytes.append('\r');
            ++i;
            break;
        case 't':
            bytes.append('\t');
            ++i;
            break;
        case 'e':
            bytes.append('\033');
            ++i;
            break;
        default:
            bytes.append(c);
            break;
        }
    }
    return bytes;
}

void WirelessNetworkThread::parseWifiInfo(const QString &text, QMap<QString, WifiInfo> &map)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() != 5)
            continue;
        const QByteArray bytes = decodeSsidField(fields.at(4));
        // Hidden networks are reported as zero bytes (or nothing).
        if (std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return b == '\0'; }))
            continue;
        WifiInfo info;
        info.ssid = QString::fromUtf8(bytes);
        info.signalLevel = fields.at(2).toInt();
        info.bssid = fields.at(0);
        info.isEncrypted = fields.at(3).contains(QLatin1String("WPA")) || fields.at(3).contains(QLatin1String("WEP"));
        auto it = map.find(info.ssid);
        if (it == map.end())
            map.insert(info.ssid, info);
        else if (info.signalLevel > it->signalLevel)
            *it = info;
    }
}

void WirelessNetworkThread::sortWifiInfoList()
{
    QList<WifiInfo> list = scanList;
    std::stable_sort(list.begin(), list.end(), listCompare);
    const WifiInfo current = getCurrentWifi();
    if (!current.ssid.isEmpty()) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).ssid != current.ssid)
                continue;
            WifiInfo entry = list.at(i);
            if (current.isConnected) {
                entry.ssid += savedSuffix();
                entry.isConnected = true;
                QMutexLocker lock(&m_currentLock);
                if (currentWifi.ssid == current.ssid && currentWifi.isConnected) {
                    currentWifi.signalLevel = entry.signalLevel;
                    currentWifi.bssid = entry.bssid;
                }
            }
            list.removeAt(i);
            list.prepend(entry);
            break;
        }
    }
    emit sigFinishScan(list);
}

// Automatic connection -------------------------------------------------------------------

void WirelessNetworkThread::createAutoList(const QList<WifiInfo> &list)
{
    if (!Config::readIniPara(QStringLiteral("WIFI"), QStringLiteral("wifi_auto"), false, QStringLiteral(INIT_INI_PATH)))
        return;
    if (getCurrentWifi().isConnected || !autoList.isEmpty())
        return;
    QList<std::shared_ptr<WirelessNetworkReport>> rows;
    qx::QxSqlQuery query(QStringLiteral("ORDER BY connectTime DESC"));
    const QSqlError error = qx::dao::fetch_by_query(query, rows);
    if (error.type() != QSqlError::NoError)
        rows.clear();
    for (const std::shared_ptr<WirelessNetworkReport> &row : qAsConst(rows)) {
        for (const WifiInfo &seen : list) {
            if (seen.ssid != row->networkName)
                continue;
            LOG_INFO("main", QStringLiteral("Add auto connect wifi:") + seen.ssid);
            WifiInfo entry = seen;
            entry.password = row->password;
            autoList.append(entry);
            break;
        }
        if (autoList.size() > kAutoListLimit)
            break;
    }
}

void WirelessNetworkThread::autoConnectWifi()
{
    LOG_INFO("main", "autoConnectWifi");
    if (autoList.isEmpty())
        return;
    const WifiInfo next = autoList.takeFirst();
    startConnect(next);
}

// Connection and link --------------------------------------------------------------------

void WirelessNetworkThread::slotStartConnect(WifiInfo wifiInfo)
{
    // The passphrase is never logged.
    LOG_INFO("main", QStringLiteral("slotStartConnect ") + wifiInfo.ssid +
                         (wifiInfo.password.isEmpty() ? QStringLiteral(" (no password)")
                                                      : QStringLiteral(" (password given)")));
    connectBusy = true;
    wifiInfo.isConnected = false;
    WifiConnect connection(wifiInfo.ssid, wifiInfo.password);
    WifiConnect::ConnectInfo info = WifiConnect::OTHRE_REASON;
    if (connection.doConnect(info)) {
        LOG_INFO("main", wifiInfo.ssid + QStringLiteral(" connectd ok"));
        // What the network is remembered with: its pre-shared key, not the passphrase.
        const QString key = WifiConnect::storedKey(wifiInfo.ssid, wifiInfo.password);
        {
            QMutexLocker lock(&m_currentLock);
            currentWifi.ssid = wifiInfo.ssid;
            currentWifi.password = key;
            currentWifi.signalLevel = -50;
            currentWifi.isConnected = true;
        }
        wifiInfo.password = key;
        wifiInfo.isConnected = true;
        autoList.clear();
    } else if (info == WifiConnect::OTHRE_REASON) {
        LOG_INFO("main", wifiInfo.ssid + QStringLiteral(" connectd failed OTHRE_REASON"));
        wifiInfo.connectResult = QStringLiteral("OTHRE");
    } else {
        LOG_INFO("main", wifiInfo.ssid + QStringLiteral(" connectd failed PASSWORD_INCORRECT"));
        wifiInfo.connectResult = QStringLiteral("INCORRECT");
    }
    emit sigFinishConnect(wifiInfo);
    connectBusy = false;
}

void WirelessNetworkThread::onCheckStatus()
{
    if (!getCurrentWifi().isConnected)
        return;
    if (WLANNetCard::getInstance()->isWlanRunning()) {
        tiskCount = 0;
        return;
    }
    if (tiskCount <= 2) {
        ++tiskCount;
        return;
    }
    tiskCount = 0;
    QString ssid;
    {
        QMutexLocker lock(&m_currentLock);
        ssid = currentWifi.ssid;
        currentWifi.ssid.clear();
        currentWifi.password.clear();
        currentWifi.signalLevel = -200;
        currentWifi.isConnected = false;
    }
    LOG_INFO("main", ssid + QStringLiteral(" disconnect"));
    emit sigWifiStatus(false);
}
