#pragma once

#include "SingletonThreads/wifi/WirelessNetworkThread.h"

#include <QObject>
#include <QThread>

// Owns the Wi-Fi worker and its thread, and relays the worker's results to its own thread
// (the GUI thread, whose page constructors create it first).
class WirelessNetworkSingleton : public QObject
{
    Q_OBJECT

public:
    static WirelessNetworkSingleton *getInstance();
    // Whether the singleton has been made (by its first user on the GUI thread); lets other
    // threads read the worker's record without making it in the wrong thread.
    static bool exists();

    // Has the current list sent again through sigFinishScan.
    void refreshWifiList();
    // Switches Wi-Fi as the Wi-Fi pages and the start-up do: wlan0 up and the worker scanning
    // (which rejoins the remembered networks when automatic connection is on), or scanning
    // stopped, the current network forgotten and wlan0 down.
    void switchWifi(bool on);
    // Ends the worker thread (waits for the running step); done by itself at exit.
    void shutdown();

    QThread thread;
    WirelessNetworkThread wifiThread;

signals:
    void sigFinishScan(QList<WifiInfo> infoList);
    void sigFinishConnect(WifiInfo info);
    void sigWifiStatus(bool flag);

private:
    WirelessNetworkSingleton();
    ~WirelessNetworkSingleton() override;
};
