#include "LedBox/LedThreadCtrl.h"

#include "log/log.h"

#include <QCoreApplication>

LedThreadCtrl *LedThreadCtrl::getInstance()
{
    static LedThreadCtrl elecCtrl;
    return &elecCtrl;
}

LedThreadCtrl::LedThreadCtrl()
{
    connect(&m_thread, &QThread::started, &m_ledUart, &LedUart::startThread);
    m_ledUart.moveToThread(&m_thread);
    // Ended while the application object still exists: an event loop left running would go on
    // dispatching through an application that is being destroyed.
    if (QCoreApplication::instance())
        qAddPostRoutine([] {
            LedThreadCtrl *ctrl = LedThreadCtrl::getInstance();
            if (ctrl->m_thread.isRunning())
                ctrl->stopThread();
        });
}

LedThreadCtrl::~LedThreadCtrl()
{
    // Never destroyed while its thread runs.
    if (m_thread.isRunning()) {
        m_ledUart.requestStop();
        m_thread.quit();
        m_thread.wait();
    }
}

void LedThreadCtrl::startThread(const QString &portName)
{
    LOG_INFO("led", QStringLiteral("startThread:") + portName);
    m_ledUart.setPortName(portName);
    m_ledUart.clearStop();
    m_thread.start(QThread::InheritPriority);
}

void LedThreadCtrl::stopThread()
{
    LOG_INFO("led", QStringLiteral("stopThread"));
    m_ledUart.requestStop();
    m_thread.quit();
    m_thread.wait();
}
