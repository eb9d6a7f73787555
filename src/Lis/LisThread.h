#pragma once

#include "Database/TestReport.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

// The LIS worker: sends patient reports to the laboratory information system. The result and
// error pages hand each stored report over here and do not wait for the send.
//
// The link itself is not in place yet: the worker is never connected, so nothing is queued and
// every hand-over answers false. The link's thread, queue and sending go behind this interface.
class LisThread : public QObject
{
    Q_OBJECT

public:
    static LisThread *getInstance();

    // Queues the reports while the link is connected; with `isNotify` the outcome of the send
    // run comes back as sigSendEnd. Returns the connected flag, false meaning nothing was queued.
    bool sendResultToLis(QList<QSharedPointer<TestReport>> reports, bool isNotify);
    bool isConnected() const { return m_connected; }

signals:
    // The link went up (true) or down (false).
    void sigConnect(bool connected);
    // Outcome of a send run, only while notification is on; `text` is for the operator.
    void sigSendEnd(bool ok, QString text);

private:
    LisThread() = default;
    LisThread(const LisThread &) = delete;
    LisThread &operator=(const LisThread &) = delete;

    bool m_connected = false;
};
