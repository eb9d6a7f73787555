#pragma once

#include <QObject>
#include <QThread>

#include <atomic>

class QLocalSocket;
class QTimer;

// Tells a local watchdog process every 5 s that the program runs, over the Unix socket
// /tmp/MV410LocalServer. Nothing is read back.
class LocalSocketSender : public QObject
{
    Q_OBJECT

public:
    static LocalSocketSender *getInstance();
    ~LocalSocketSender() override;

    // Starts the sender thread and waits (events flowing) up to 10 s for the connection.
    void startThread();
    void stopThread();
    bool isConnected() const { return m_connected; }

private slots:
    void init();
    void uninit();
    void onSendTimeout();

private:
    LocalSocketSender();

    QThread m_thread;
    QLocalSocket *m_sendSocket = nullptr;
    QTimer *m_sendTimer = nullptr;
    std::atomic<bool> m_connected{false};
};
