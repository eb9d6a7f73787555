/*
 * Runs the hub link's worker object in a thread of its own and ends that thread before the
 * application goes. Signals are wired once, in the constructor; a start stores login and address
 * in the worker object before its thread runs. Later calls enter that object directly from the
 * caller's thread.
 */
#include "Orbis/Thread/OrbisThreadCtrl.h"

#include "Config/Config.h"
#include "log/log.h"

#include <QCoreApplication>

OrbisThreadCtrl *OrbisThreadCtrl::getInstance()
{
    static OrbisThreadCtrl instance;
    return &instance;
}

OrbisThreadCtrl::OrbisThreadCtrl()
{
    m_thread.setObjectName(QStringLiteral("OrbisThread"));
    // Qt picks the delivery at emit time, so what the worker thread emits is queued to this
    // object's thread.
    connect(&m_hubObj, &OrbisObj::sigTcpConnected, this, &OrbisThreadCtrl::sigTcpConnected);
    connect(&m_hubObj, &OrbisObj::sigUploadResultEnd, this, &OrbisThreadCtrl::sigUploadResultEnd);
    connect(&m_thread, &QThread::started, &m_hubObj, &OrbisObj::startThread);
    m_hubObj.moveToThread(&m_thread);
    // Ended while the application object still exists: an event loop left running would go on
    // dispatching through an application that is being destroyed.
    if (QCoreApplication::instance())
        qAddPostRoutine([] {
            // A post routine is a plain function pointer, so the lambda captures nothing and
            // fetches the instance itself.
            OrbisThreadCtrl *ctrl = OrbisThreadCtrl::getInstance();
            if (ctrl->m_thread.isRunning())
                ctrl->stopThread();
        });
}

OrbisThreadCtrl::~OrbisThreadCtrl()
{
    // A worker still running at program exit is ended before its thread object goes.
    if (m_thread.isRunning()) {
        m_thread.quit();
        m_thread.wait();
    }
}

void OrbisThreadCtrl::startThread(LoginInfo info, bool isAuto, QString ip, int port)
{
    if (!Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("OrbisEn"), true,
                             QStringLiteral(INIT_INI_PATH)))
        return;
    if (m_thread.isRunning())
        return;
    LOG_INFO("orbis", QStringLiteral("OrbisThreadCtrl startThread"));
    m_hubObj.setLoginInfo(info);
    m_hubObj.setTcpInfo(isAuto, ip, port);
    m_thread.start(QThread::InheritPriority);
}

void OrbisThreadCtrl::stopThread()
{
    LOG_INFO("orbis", QStringLiteral("OrbisThreadCtrl stopThread"));
    // quit only asks the event loop to return; wait blocks the caller until a slot still running
    // has finished.
    m_thread.quit();
    m_thread.wait();
}

void OrbisThreadCtrl::resetTcpInfo(bool type, QString ip, int port)
{
    LOG_INFO("orbis", QStringLiteral("OrbisThreadCtrl resetTcpInfo"));
    m_hubObj.resetTcpInfo(type, ip, port);
}

void OrbisThreadCtrl::uploadResult(QList<QSharedPointer<TestReport>> list)
{
    m_hubObj.uploadResult(list);
}
