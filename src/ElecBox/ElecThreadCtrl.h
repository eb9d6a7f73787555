#pragma once

#include "ElecBox/ElecUart.h"

#include <QObject>
#include <QThread>

// Owns the controller-board link thread and its transport. Everything else reaches the
// board through getInstance()->elecFrame().
class ElecThreadCtrl : public QObject
{
    Q_OBJECT

public:
    static ElecThreadCtrl *getInstance();

    // Starts the link on `portName` (a device path such as "/dev/ttyS5").
    void startThread(const QString &portName);
    // Ends the link and waits for its thread.
    void stopThread();

    ElecUart *elecUart() { return &m_elecUart; }
    ElecFrame *elecFrame() { return &m_elecUart.elecFrame(); }

private:
    ElecThreadCtrl();
    ~ElecThreadCtrl() override;

    QThread m_thread;
    ElecUart m_elecUart;
};
