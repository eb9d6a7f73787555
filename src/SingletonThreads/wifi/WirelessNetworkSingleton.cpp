#include "SingletonThreads/wifi/WirelessNetworkSingleton.h"

#include "Util/wifi/WLANNetCard.h"
#include "log/log.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<bool> g_exists{false};

// The worker's thread ends while the application object still exists: its waits end at once
// and the step under way runs out.
void stopWifiAtExit()
{
    WirelessNetworkSingleton::getInstance()->shutdown();
}

} // namespace

WirelessNetworkSingleton *WirelessNetworkSingleton::getInstance()
{
    static WirelessNetworkSingleton instance;
    return &instance;
}

bool WirelessNetworkSingleton::exists()
{
    return g_exists;
}

WirelessNetworkSingleton::WirelessNetworkSingleton()
{
    connect(&thread, &QThread::started, &wifiThread, &WirelessNetworkThread::startThread);
    // finishThread runs in the worker thread as it ends, so the timers go with their thread.
    connect(&thread, &QThread::finished, &wifiThread, &WirelessNetworkThread::finishThread, Qt::DirectConnection);
    connect(&wifiThread, &WirelessNetworkThread::sigFinishScan, this, &WirelessNetworkSingleton::sigFinishScan);
    connect(&wifiThread, &WirelessNetworkThread::sigFinishConnect, this, &WirelessNetworkSingleton::sigFinishConnect);
    connect(&wifiThread, &WirelessNetworkThread::sigWifiStatus, this, &WirelessNetworkSingleton::sigWifiStatus);
    wifiThread.moveToThread(&thread);
    thread.start(QThread::InheritPriority);
    if (QCoreApplication::instance())
        qAddPostRoutine(stopWifiAtExit);
    g_exists = true;
}

WirelessNetworkSingleton::~WirelessNetworkSingleton()
{
    g_exists = false;
    shutdown();
}

void WirelessNetworkSingleton::refreshWifiList()
{
    wifiThread.refreshWifiList();
}

void WirelessNetworkSingleton::switchWifi(bool on)
{
    LOG_INFO("main", QStringLiteral("wifi switch:%1").arg(on ? 1 : 0));
    WLANNetCard::getInstance()->setWlanStatus(on);
    if (on) {
        wifiThread.startScan();
    } else {
        wifiThread.stopScan();
        wifiThread.resetCurrentWifi();
    }
}

void WirelessNetworkSingleton::shutdown()
{
    if (!thread.isRunning())
        return;
    thread.quit();
    thread.wait();
}
