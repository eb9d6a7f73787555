#pragma once

#include "CloudLinkKit.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The cloud task object: runs on its own thread for the scheduled cloud work; the network
// time sync is also called directly at start-up.
class CloudThread : public QObject
{
    Q_OBJECT

public:
    explicit CloudThread(QObject *parent = nullptr);

    // Sets the clock from the first time server that answers (ntpdate on the global thread
    // pool, polled every 100 ms). Appends its progress words to `log`.
    bool updateTimeFromNtp(QString &log);

    static QStringList ntpServers();

    // Reports the outcome of an upgrade package (its file name) to the cloud and flushes the
    // file systems; runs on the caller's thread.
    void setUpgradeStatus(const QString &zipName, EM_UpgaradeStatus status, const QString &errInfo);

    // One report as it is handed to the cloud library.
    struct UpgradeStatusReport
    {
        QString zipName;
        int status = 0;
        QString errInfo;
        QString stateTime; // local time "yyyy-MM-dd hh:mm:ss"
    };
    // Until the library's upgrade-status call is in place, the reports are recorded here
    // (oldest first).
    static QList<UpgradeStatusReport> upgradeStatusReports();
    static void clearUpgradeStatusReports();
};
