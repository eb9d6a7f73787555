#pragma once

#include "ElecBox/SerialPortObj.h"
#include "LedBox/LedFrame.h"

#include <QList>
#include <QString>

#include <atomic>

class QTimer;

// The status-lamp transport (9600 8N1); runs in the lamp thread. Cuts received bytes into
// frames for the parser (one per 50 ms tick) and writes queued frames with their CRC, one at
// a time (10 ms send tick); a frame that asks for an answer holds the queue for at most 2 s
// and is never written again.
class LedUart : public SerialPortObj
{
    Q_OBJECT

public:
    explicit LedUart(QObject *parent = nullptr);
    ~LedUart() override;

    LedFrame &ledFrame() { return m_ledFrame; }
    void setPortName(const QString &portName) { m_portName = portName; }

    // Makes waits end at once; called before the thread is asked to quit.
    void requestStop() { m_stopping = true; }
    void clearStop() { m_stopping = false; }

signals:
    void sendListDataSig(QByteArray sendData, bool isRetry);

public slots:
    void startThread() override;
    void finishThread();
    void readSerialPort() override;
    void sendDataSlot(QByteArray data, bool retry, quint32 ticket) override;
    void sendListDataSlot(QByteArray sendData, bool isRetry);
    void getSendDataTimeout();
    void handleRecTimerout();

protected:
    void initTimer();
    bool seriaPortInit();
    void getVersion();

private:
    QList<QByteArray> m_sendQueue; // frame without CRC, then the marker byte (1: awaits an answer)
    LedFrame m_ledFrame;
    bool m_isSending = false;
    QTimer *m_sendTimer = nullptr;
    QString m_portName;
    QTimer *m_recTimer = nullptr;
    QList<QByteArray> m_recQueue;
    std::atomic<bool> m_stopping{false};
};
