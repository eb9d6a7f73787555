/*
 * Runs a heartbeat on its own thread. Starting the thread triggers init(), which builds the socket
 * and a 5 s timer there; each tick either writes the heartbeat or, when not connected, tries to
 * connect. The atomic flag m_connected follows the socket's signals and is what startThread()
 * polls from the caller's thread. Ending the thread's loop runs uninit(), which takes both objects
 * down.
 */
#include "Global/LocalSocketSender.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTimer>

namespace {
const char kServerName[] = "/tmp/MV410LocalServer";
const QByteArray kHeartbeat("MV410 Running");
const int kSendIntervalMs = 5000;
const int kConnectWaitMs = 2000;
} // namespace

LocalSocketSender *LocalSocketSender::getInstance()
{
    static LocalSocketSender instance;
    return &instance;
}

LocalSocketSender::LocalSocketSender()
{
    m_thread.setObjectName(QStringLiteral("LocalSocketSender"));
    moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, this, &LocalSocketSender::init);
    // Direct, because finished is emitted by the ending thread after its loop: a queued call to
    // this object would find no loop to run it.
    connect(&m_thread, &QThread::finished, this, &LocalSocketSender::uninit, Qt::DirectConnection);
    // Ended while the application object still exists: an event loop left running would go on
    // dispatching through an application that is being destroyed.
    if (QCoreApplication::instance())
        qAddPostRoutine([] { LocalSocketSender::getInstance()->stopThread(); });
}

LocalSocketSender::~LocalSocketSender()
{
    stopThread();
}

void LocalSocketSender::startThread()
{
    m_thread.start(QThread::InheritPriority);
    if (m_connected)
        return;
    // init() does not connect by itself; the first attempt comes with the first tick, so about 5
    // of these 10 s pass even when the server is up.
    for (int i = 0; i < 100 && !m_connected; ++i)
        Config::msSleep(100);
}

void LocalSocketSender::stopThread()
{
    m_thread.quit();
    m_thread.wait();
}

void LocalSocketSender::init()
{
    qDebug("LocalSocketSender init");
    m_connected = false;
    // Created here and not in the constructor, so that the socket and the timer belong to the
    // sender thread, where their events are handled.
    m_sendSocket = new QLocalSocket(this);
    connect(m_sendSocket, &QLocalSocket::connected, this, [this] {
        LOG_INFO("main", "LocalSocketSender connected");
        m_connected = true;
    });
    connect(m_sendSocket, &QLocalSocket::disconnected, this, [this] {
        LOG_INFO("main", "LocalSocketSender disconnected");
        m_connected = false;
    });
    m_sendTimer = new QTimer(this);
    connect(m_sendTimer, &QTimer::timeout, this, &LocalSocketSender::onSendTimeout);
    m_sendTimer->start(kSendIntervalMs);
}

void LocalSocketSender::uninit()
{
    // Runs once the thread's loop has ended, still on the sender thread.
    qDebug("LocalSocketSender uninit");
    if (m_sendTimer) {
        m_sendTimer->stop();
        delete m_sendTimer;
        m_sendTimer = nullptr;
    }
    if (m_sendSocket) {
        if (m_sendSocket->isOpen()) {
            m_sendSocket->disconnectFromServer();
            // Bytes still unsent keep the socket in its closing state; waiting for them can hold
            // up stopThread() by as much as 30 s.
            if (m_sendSocket->state() != QLocalSocket::UnconnectedState)
                m_sendSocket->waitForDisconnected(30000);
        }
        delete m_sendSocket;
        m_sendSocket = nullptr;
    }
    m_connected = false;
}

void LocalSocketSender::onSendTimeout()
{
    if (m_connected) {
        if (m_sendSocket->state() == QLocalSocket::ConnectedState) {
            m_sendSocket->write(kHeartbeat);
            m_sendSocket->flush();
        } else {
            LOG_INFO("main", "m_sendSocket->state() != QLocalSocket::ConnectedState");
        }
        return;
    }
    LOG_INFO("main", "LocalSocketSender not connected, trying to connect...");
    m_sendSocket->connectToServer(Platform::path(QString::fromLatin1(kServerName)), QIODevice::ReadWrite);
    if (m_sendSocket->waitForConnected(kConnectWaitMs)) {
        m_sendSocket->write(kHeartbeat);
        m_sendSocket->flush();
        LOG_INFO("main", "LocalSocketSender connected and data sent");
    } else {
        LOG_INFO("main", QStringLiteral("LocalSocketSender connection failed: ") + m_sendSocket->errorString());
    }
}
