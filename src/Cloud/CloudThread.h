#pragma once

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
};
