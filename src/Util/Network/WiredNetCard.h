#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

// The one owner of the wired card "eth0": forwards the card operations, obtains an address by
// DHCP on its own thread (run), and while a DHCP run holds the card refuses changes and answers
// queries with the values read last.
class WiredNetCard : public QThread
{
    Q_OBJECT

public:
    static WiredNetCard *getInstance();

    // Starts a DHCP run; dropped while one is under way.
    void startDhcp();

    bool setWiredInfo(const QString &ip, const QString &mask, const QString &gw);
    bool setWiredMacAddr(const QString &mac);
    bool setWiredStatus(bool up);
    void getWiredInfo(QString &ip, QString &mask, QString &gw, QString &mac);
    bool getWiredStatus();
    bool isWiredRunning();
    bool isWiredIPV6Enable();
    void clearIP();

    bool isBusy() const { return m_isBusy; }

signals:
    // End of a DHCP run that started the DHCP commands: true when they all ran and finished in
    // time.
    void sigDhcpEnd(bool flag);

protected:
    void run() override;

private:
    WiredNetCard();
    ~WiredNetCard() override;

    std::atomic<bool> m_isBusy{false};

    QMutex m_cacheLock;
    QString pIp;
    QString pMask;
    QString pGw;
    QString pMac;
    std::atomic<bool> m_lastStatus{false};
    std::atomic<bool> m_lastRunning{false};
    std::atomic<bool> m_lastIpv6{false};
};
