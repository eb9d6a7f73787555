#pragma once

#include "Database/TestReport.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QThread>

#include <atomic>

class QTcpSocket;
class QTimer;

// The LIS worker: the analyser's client to the laboratory information system. It keeps one
// TCP connection to [Lis] ServerIP:ServerPort of init.ini (an attempt every 5 s while down,
// each given up after 4 s), and sends queued patient reports one after the other as framed
// HL7 messages; a report whose block the socket accepted whole is marked isSendLis.
//
// It runs in a thread of its own (started by start(), only when [AreaConfig] LisEn allows
// it). The pages call start, disconnect and sendResultToLis from the GUI thread, the
// status-bar poller reads the connected flag; everything else runs in the worker thread and
// reports by the two signals. Replies of the LIS are read and dropped.
class LisThread : public QObject
{
    Q_OBJECT

public:
    // The one worker of the program.
    static LisThread *getInstance();

    // The program uses getInstance(); a test may make a worker of its own.
    LisThread();
    ~LisThread() override;

    // Starts the worker thread when [AreaConfig] LisEn (default true) allows it; the first
    // connection attempt follows 5 s later. Again while it runs: no effect.
    void start();
    // Closes the link gracefully (10 ms later, in the worker thread) when it is up, so the next
    // tick connects to the address then configured. The queue is kept. Always true.
    bool disconnect();

    // Queues the reports while the link is connected and starts a send run 10 ms later; with
    // `isNotify` the outcome of the run comes back as sigSendEnd. False (nothing queued, the
    // notification flag unchanged) while the link is down.
    bool sendResultToLis(QList<QSharedPointer<TestReport>> reports, bool isNotify);
    // Length of the send queue.
    int getQueueSize();
    // When the queue is empty: queues every report not yet sent to the LIS, oldest test end
    // first, and starts a send run.
    void searchResult();

    bool isConnected() const { return m_isConnected; }

    // The link is up; written by the worker thread, read from any thread.
    std::atomic_bool m_isConnected{false};

signals:
    // The link went up (true) or down (false).
    void sigConnect(bool connected);
    // Outcome of a send run, only while notification is on; `text` is for the operator.
    void sigSendEnd(bool ok, QString text);

private slots:
    void init();
    void onTimeout();
    void onConnected();
    void onDisconnected();

private:
    LisThread(const LisThread &) = delete;
    LisThread &operator=(const LisThread &) = delete;

    void build();
    void connentToLis();
    bool isServerConnect(const QString &ip, int port);
    bool checkLisServer();
    void addQueueValue(const QList<QSharedPointer<TestReport>> &reports);
    QSharedPointer<TestReport> getQueueValue();
    void scheduleSendRun();
    void sendAllResult();
    bool socketSend(const QByteArray &block, int reportId);
    void markSent(int reportId);

    QThread m_thread;
    QTimer *m_lisTimer = nullptr;
    QTcpSocket *m_lisSocket = nullptr;
    QMutex m_mutex;
    QList<QSharedPointer<TestReport>> m_lisResultList;
    std::atomic_bool m_isNotify{false};
    QString m_netCardName;
};
