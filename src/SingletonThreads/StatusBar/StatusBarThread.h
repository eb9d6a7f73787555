#pragma once

#include "Util/wifi/WifiInfo.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// One icon of the status bar: shown or hidden, and for the Wi-Fi and fault icons the resource
// path of the image (an empty fault path blanks the label, which makes the icon blink).
struct StatusIconEntry
{
    bool isShow = false;
    QString iconPath;
};

// The outcome of one pass of the poller.
struct StatusBarIcons
{
    StatusIconEntry usb;
    StatusIconEntry wifi;
    StatusIconEntry wired;
    StatusIconEntry fault;
    StatusIconEntry lis;
    // Mount folder of the USB stick found on the pass, empty when none.
    QString usbPath;
};

// Works out, once a second on a thread of its own, which status-bar icons show (USB stick,
// Wi-Fi with its strength, wired network, fault, LIS link) and emits sigRefreshIcon; on the way
// it keeps the wired card up and restarts DHCP when the wired address is missing. The main
// window starts it; it stops when the application quits.
class StatusBarThread : public QThread
{
    Q_OBJECT

public:
    static StatusBarThread *getInstance();

    // A copy of the icons of the last finished pass (the USB path as soon as it is found).
    StatusBarIcons icons() const;
    // The USB stick folder of the last pass; the copy loops stop when it turns empty.
    QString usbPath() const;

    // Ends the loop (its sleep and waits end at once) and waits for the thread.
    void stop();

    // Where the poller reads what other modules own. Defaults: the device state of
    // TestVarSingleton (1 ready, 2 busy, 3 fault) and the connected flag of the LIS worker.
    void setDeviceStateSource(std::function<int()> source);
    void setLisStateSource(std::function<bool()> source);
    // The wired card's address as the wired rule reads it; default WiredNetCard::getWiredInfo.
    void setWiredAddressSource(std::function<QString()> source);

    // One pass of the loop: every step, then the icons are published and sigRefreshIcon emitted.
    void runPass();

    // The steps of a pass (on the poller's thread, or on a test's while the loop is not running).
    void getDiskIcon();
    void getNetIcon();
    void refreshWifiIcon();
    void refreshNetIcon();
    static QString getWifiIcon(const WifiInfo &info);
    void getFaultIcon();
    int getLastFaultLevel();
    void getLisIcon();

signals:
    void sigRefreshIcon();

protected:
    void run() override;

private:
    StatusBarThread();
    ~StatusBarThread() override;
    void publish();

    // Worked on by the pass only.
    StatusBarIcons m_pass;
    int chkNetTisk = 0;
    int dhcpTryTisk = 0;
    bool bIsClearEn = true;
    bool bShowFault = true;

    // What the other threads see.
    mutable QMutex m_lock;
    StatusBarIcons m_shown;
    std::function<int()> m_deviceState;
    std::function<bool()> m_lisState;
    std::function<QString()> m_wiredAddress;

    QMutex m_sleepLock;
    QWaitCondition m_wake;
    bool m_stop = false;
};
