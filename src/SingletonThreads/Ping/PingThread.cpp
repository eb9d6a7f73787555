/*
 * Runs one reachability check per start on a thread of its own. startPing stores the wanted
 * network, run makes the matching library call and sends its answer by sigPingEnd.
 */
#include "SingletonThreads/Ping/PingThread.h"

#include "log/log.h"

#include "CloudLinkKit.h"

#include <QCoreApplication>

namespace {

// A check still running when the application object goes away is waited for, so that no
// thread outlives the program's quit.
void waitForPingAtExit()
{
    PingThread::getInstance()->wait();
}

} // namespace

PingThread *PingThread::getInstance()
{
    static PingThread instance;
    return &instance;
}

PingThread::PingThread()
{
    // Qt calls the routine while the application object is being destroyed, which is before the
    // static instance's own destructor waits again.
    qAddPostRoutine(waitForPingAtExit);
}

PingThread::~PingThread()
{
    wait();
}

void PingThread::startPing(PingType type)
{
    LOG_INFO("main", QStringLiteral("ping start %1").arg(int(type)));
    if (isRunning())
        return;
    // Set before start(), so that run finds the new type.
    m_type = int(type);
    start(QThread::InheritPriority);
}

void PingThread::run()
{
    LOG_INFO("main", "getPingState start");
    bool reachable = false;
    const int type = m_type;
    switch (type) {
    case Ping4G:
        reachable = getPingState();
        break;
    case PingWifi:
        reachable = getPingWifiState();
        break;
    case PingWired:
        reachable = getPingWiredState();
        break;
    // An unknown type still ends in sigPingEnd, with false.
    default:
        LOG_INFO("main", QStringLiteral("ping type err %1").arg(type));
        reachable = false;
        break;
    }
    LOG_INFO("main", "getPingState end");
    emit sigPingEnd(reachable);
}
