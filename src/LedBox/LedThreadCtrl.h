#pragma once

#include "LedBox/LedUart.h"

#include <QObject>
#include <QThread>

// Owns the status-lamp thread and its transport. The rest of the program sets the lamp and
// reads the lamp board's version through getInstance()->ledFrame().
class LedThreadCtrl : public QObject
{
    Q_OBJECT

public:
    static LedThreadCtrl *getInstance();

    // Starts the link on `portName` (a device path such as "/dev/ttyS3").
    void startThread(const QString &portName);
    // Ends the link and waits for its thread.
    void stopThread();

    LedUart *ledUart() { return &m_ledUart; }
    LedFrame *ledFrame() { return &m_ledUart.ledFrame(); }

private:
    LedThreadCtrl();
    ~LedThreadCtrl() override;

    QThread m_thread;
    LedUart m_ledUart;
};
