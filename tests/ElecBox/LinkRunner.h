#pragma once

#include "ElecBox/ElecUart.h"

#include <QThread>

// One controller-board link in a thread of its own, as the link's owner runs it.
class LinkRunner
{
public:
    explicit LinkRunner(const QString &port)
    {
        uart.setPortName(port);
        uart.moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, &uart, &ElecUart::startThread);
        thread.start();
    }
    ~LinkRunner() { stop(); }
    void stop()
    {
        if (!thread.isRunning())
            return;
        uart.requestStop();
        thread.quit();
        thread.wait();
    }
    ElecFrame &frame() { return uart.elecFrame(); }

    ElecUart uart;
    QThread thread;
};
