#pragma once

#include <QThread>

#include <atomic>

// Asks the cloud library, on a thread of its own, whether the cloud platform can be reached
// through one network, and reports the answer by sigPingEnd.
class PingThread : public QThread
{
    Q_OBJECT

public:
    enum PingType
    {
        Ping4G = 0,
        PingWifi = 1,
        PingWired = 2,
    };
    Q_ENUM(PingType)

    static PingThread *getInstance();

    // Starts one check; dropped while a check runs (only the running one signals).
    void startPing(PingType type);

signals:
    void sigPingEnd(bool flag);

protected:
    void run() override;

private:
    PingThread();
    ~PingThread() override;

    std::atomic<int> m_type{Ping4G};
};
