#pragma once

#include "CloudLinkKit.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

// The cloud task object. It lives in the cloud thread (CloudSingleton), where a tick every
// 10 s keeps the clock in time by NTP until that has worked once, and in the night (03:00 to
// 04:59, outside a test) reboots into a staged upgrade or restarts the log files once a day.
// updateTimeFromNtp and setUpgradeStatus are also called directly, on the caller's thread.
class CloudThread : public QObject
{
    Q_OBJECT

public:
    explicit CloudThread(QObject *parent = nullptr);

    // Sets the clock from the first time server that answers (ntpdate on the global thread
    // pool, polled every 100 ms). Appends its progress words to `text`.
    bool updateTimeFromNtp(QString &text);

    static QStringList ntpServers();

    // Reports the outcome of an upgrade package (its file name) to the cloud library and
    // flushes the file systems; runs on the caller's thread.
    void setUpgradeStatus(const QString &zipName, EM_UpgaradeStatus status, const QString &errInfo);

    // Sets the system and hardware clock from the cloud library's network time.
    bool updateCurTime(QString &text);

    // The tick period.
    static const int kTickMs = 10000;

public slots:
    void startThread();
    void finishThread();
    // One tick: time sync, night step, and the two steps that have nothing to do.
    void taskOnTimeOut();

private:
    void init();
    void updateTimeTask();
    void restartToUpgrade();
    void addStaticRoute();
    void disable4GIP6();

    QTimer *m_timer = nullptr;
    bool m_inTick = false;
};
