#include "ElecBox/ElecThreadCtrl.h"

#include "log/log.h"

#include <QCoreApplication>

ElecThreadCtrl *ElecThreadCtrl::getInstance()
{
    static ElecThreadCtrl elecCtrl;
    return &elecCtrl;
}

ElecThreadCtrl::ElecThreadCtrl()
{
    connect(&m_thread, &QThread::started, &m_elecUart, &ElecUart::startThread);
    m_elecUart.moveToThread(&m_thread);
    // Ended while the application object still exists: an event loop left running would go on
    // dispatching through an application that is being destroyed.
    if (QCoreApplication::instance())
        qAddPostRoutine([] {
            ElecThreadCtrl *ctrl = ElecThreadCtrl::getInstance();
            if (ctrl->m_thread.isRunning())
                ctrl->stopThread();
        });
}

ElecThreadCtrl::~ElecThreadCtrl()
{
    if (m_thread.isRunning()) {
        m_elecUart.requestStop();
        m_thread.quit();
        m_thread.wait();
    }
}

void ElecThreadCtrl::startThread(const QString &portName)
{
    LOG_INFO("main", QStringLiteral("Start Thread:") + portName);
    m_elecUart.setPortName(portName);
    m_elecUart.clearStop();
    m_thread.start(QThread::InheritPriority);
}

void ElecThreadCtrl::stopThread()
{
    LOG_INFO("main", QStringLiteral("stopThread"));
    m_elecUart.requestStop();
    m_thread.quit();
    m_thread.wait();
}
