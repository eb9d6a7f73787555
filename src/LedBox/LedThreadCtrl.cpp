#include "LedBox/LedThreadCtrl.h"

#include "log/log.h"

LedThreadCtrl *LedThreadCtrl::getInstance()
{
    static LedThreadCtrl elecCtrl;
    return &elecCtrl;
}

LedThreadCtrl::LedThreadCtrl()
{
    connect(&m_thread, &QThread::started, &m_ledUart, &LedUart::startThread);
    m_ledUart.moveToThread(&m_thread);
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
