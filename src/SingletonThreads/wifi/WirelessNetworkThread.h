#pragma once

#include "Util/wifi/WifiInfo.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QTimer;

// The Wi-Fi worker: scans the networks around the analyser, connects to one on request or, with
// automatic connection on, to the remembered networks in turn, and notices when the connected
// network is lost. Lives in the thread of WirelessNetworkSingleton; the request operations may
// be called from any thread, the results are signals emitted in the worker thread.
class WirelessNetworkThread : public QObject
{
    Q_OBJECT

public:
    WirelessNetworkThread();
    ~WirelessNetworkThread() override;

    // Requests.
    void startScan();
    void stopScan();
    void refreshWifiList();
    // Ends every running wpa_supplicant, then the attempt runs in the worker thread (at once
    // when the worker itself asks).
    void startConnect(WifiInfo info);

    // The network connected to last (a whole copy, safe from any thread).
    WifiInfo getCurrentWifi() const;
    void setCurrentWifi(const WifiInfo &info);
    // Back to the default record (the pages do so when they set Wi-Fi up again).
    void resetCurrentWifi();

    // The text appended to the connected network's name in the published list (display only).
    static QString savedSuffix();
    // The network name a published record stands for: without the display suffix of the
    // connected network.
    QString realSsid(const WifiInfo &info) const;

    // Steps of the work, public for the tests; call them in the worker thread.
    void wifiScan();
    void writeScanConf();
    void run_wpa_supplicant();
    void wifiStartScan();
    QString getScanInfo();
    static void parseWifiInfo(const QString &text, QMap<QString, WifiInfo> &map);
    // The bytes of an SSID as wpa_cli prints it (its escapes \xNN, \\, \", \e, \n, \r, \t undone).
    static QByteArray decodeSsidField(const QString &field);
    void sortWifiInfoList();
    void createAutoList(const QList<WifiInfo> &list);
    void autoConnectWifi();
    QList<WifiInfo> autoConnectList() const { return autoList; }
    bool isScanning() const { return m_scanOn; }

signals:
    void sigStartConnect(WifiInfo info);
    void sigFinishScan(QList<WifiInfo> infoList);
    void sigFinishConnect(WifiInfo info);
    void sigWifiStatus(bool flag);

public slots:
    void startThread();
    void slotStartScan();
    void slotStopScan();
    void slotStartConnect(WifiInfo wifiInfo);
    void onScanTimeout();
    void onCheckStatus();
    void finishThread();

private:
    bool connectBusy = false;
    mutable QMutex m_currentLock;
    WifiInfo currentWifi;
    QList<WifiInfo> autoList;
    QList<WifiInfo> scanList;
    QTimer *statusTimer = nullptr;
    QTimer *scanTimer = nullptr;
    // Consecutive failed link checks.
    int tiskCount = 0;
    // Scanning is switched on; a stop received during a scan tick is not undone by the tick.
    std::atomic<bool> m_scanOn{false};
};

// true when a's signal is stronger than b's.
bool listCompare(const WifiInfo &a, const WifiInfo &b);
