/*
 * Keeps a TCP link to the configured server and drains a queue of reports through it as framed HL7
 * blocks. A tick in the worker thread connects while the link is down and, while it is up, checks
 * that the network card is still the same. Reports enter the queue through sendResultToLis or
 * searchResult, and both then post a send run that builds, writes and marks them one by one. The
 * mutex guards the queue, the two flags are atomic, and work on the socket or the timer is done in
 * the worker thread.
 */
#include "Lis/LisThread.h"

#include "Config/Config.h"
#include "Database/SentMarks.h"
#include "Lis/HL7Message.h"
#include "Util/Network/NetWorkInterface.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QTimer>

#include <QxOrm.h>

namespace {

const char *const kLog = "orbis";
const int kTickMs = 5000;
// Shorter than kTickMs, so an attempt begun at one tick has been given up before the next tick
// looks at the socket.
const int kConnectLimitMs = 4000;
const int kStepDelayMs = 10;

QString iniPath()
{
    return QStringLiteral(INIT_INI_PATH);
}

} // namespace

LisThread *LisThread::getInstance()
{
    static LisThread instance;
    return &instance;
}

LisThread::LisThread() : QObject(nullptr)
{
    // From here on the slots and the posted lambdas of this object run in the worker thread. Qt
    // moves only objects without a parent, hence the nullptr above.
    moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, this, &LisThread::init);
    // The timer and the socket belong to the worker thread: they go with it.
    connect(
        &m_thread, &QThread::finished, this,
        [this] {
            // finished is emitted by the ending thread itself, and the direct connection runs this
            // there; a queued call would find no event loop left to deliver it.
            delete m_lisTimer;
            m_lisTimer = nullptr;
            delete m_lisSocket;
            m_lisSocket = nullptr;
            m_isConnected = false;
        },
        Qt::DirectConnection);
    // Ended while the application object still exists: an event loop left running would go on
    // dispatching through an application that is being destroyed.
    if (QCoreApplication::instance())
        qAddPostRoutine([] {
            // A post routine is a plain function, so the lambda can capture nothing and reaches
            // the worker through getInstance().
            LisThread *lis = LisThread::getInstance();
            lis->m_thread.quit();
            lis->m_thread.wait();
        });
}

LisThread::~LisThread()
{
    m_thread.quit();
    // Destroying a QThread that still runs is fatal, so this blocks until the loop has ended. It
    // returns at once for a thread that was never started or has already ended.
    m_thread.wait();
}

void LisThread::start()
{
    if (!Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("LisEn"), true, iniPath()))
        return;
    if (m_thread.isRunning())
        return;
    m_thread.start(QThread::InheritPriority);
}

bool LisThread::disconnect()
{
    // Once the worker has ended there is no socket left to close and no loop to run a posted call.
    if (m_thread.isFinished())
        return true;
    // The flag and the socket are looked at only when the delay is over, in the worker thread,
    // because the link may have dropped in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QTimer::singleShot(kStepDelayMs, this, [this] {
                if (m_isConnected && m_lisSocket)
                    m_lisSocket->disconnectFromHost();
            });
        },
        Qt::QueuedConnection);
    return true;
}

bool LisThread::sendResultToLis(QList<QSharedPointer<TestReport>> reports, bool isNotify)
{
    // The hand-over, on the caller's log.
    QStringList ids;
    for (const QSharedPointer<TestReport> &report : reports)
        ids << (report ? QString::number(report->id) : QStringLiteral("null"));
    LOG_INFO("main", QStringLiteral("sendResultToLis ids:%1 isNotify:%2 connected:%3")
                         .arg(ids.join(QLatin1Char(',')))
                         .arg(isNotify)
                         .arg(m_isConnected.load()));
    if (!m_isConnected)
        return false;
    // One flag for the whole worker, not one per report: it holds for every run until the next
    // accepted call changes it, runs started by searchResult included.
    m_isNotify = isNotify;
    addQueueValue(reports);
    scheduleSendRun();
    return true;
}

int LisThread::getQueueSize()
{
    QMutexLocker lock(&m_mutex);
    return m_lisResultList.size();
}

void LisThread::searchResult()
{
    // Reports still waiting in the queue are not marked in the table yet, so a query now would
    // queue them a second time.
    if (getQueueSize() != 0)
        return;
    LOG_INFO(kLog, QStringLiteral("LisThread::searchResult"));
    // Held marks are tried again before the query, so that rows whose mark goes through now no
    // longer match it.
    SentMarks::writeHeld(SentMarks::Lis);
    // The null test is needed because in SQL a comparison with null is not true: rows whose mark
    // was never set would be left out.
    qx::QxSqlQuery query(QStringLiteral("select * from TestReport WHERE ( isSendLis != :bSend OR isSendLis is null ) "
                                        "Order By testEndDT"));
    query.bind(QStringLiteral(":bSend"), true);
    QList<QSharedPointer<TestReport>> reports;
    const QSqlError error = qx::dao::execute_query(query, reports);
    if (error.type() != QSqlError::NoError)
        LOG_INFO(kLog, QStringLiteral("daoError:") + error.text());
    SentMarks::dropTaken(SentMarks::Lis, reports); // sent, their marks not written yet
    LOG_INFO(kLog, QStringLiteral("Lis reportList:%1").arg(reports.size()));
    addQueueValue(reports);
    LOG_INFO(kLog, QStringLiteral("m_lisResultList:%1").arg(getQueueSize()));
    scheduleSendRun();
}

void LisThread::init()
{
    build();
}

// Runs in the worker thread through the started signal, so the timer and the socket are created in
// the thread whose event loop serves them.
void LisThread::build()
{
    m_lisTimer = new QTimer(this);
    connect(m_lisTimer, &QTimer::timeout, this, &LisThread::onTimeout);
    m_lisTimer->start(kTickMs);
    m_lisSocket = new QTcpSocket(this);
    connect(m_lisSocket, &QTcpSocket::connected, this, &LisThread::onConnected);
    connect(m_lisSocket, &QTcpSocket::disconnected, this, &LisThread::onDisconnected);
    // Acknowledgements are not looked at; read them so they do not pile up.
    connect(m_lisSocket, &QTcpSocket::readyRead, this, [this] { m_lisSocket->readAll(); });
}

void LisThread::onTimeout()
{
    // Done on every tick, whether the link is up or down: a held mark waits for the storage, not
    // for the socket.
    if (SentMarks::held(SentMarks::Lis) > 0)
        SentMarks::writeHeld(SentMarks::Lis);
    if (m_isConnected) {
        if (!checkLisServer()) {
            LOG_INFO(kLog, QStringLiteral("Lis server net error"));
            // The flag falls in onDisconnected, and a later tick then connects again over the card
            // that is active at that time.
            m_lisSocket->disconnectFromHost();
        }
        return;
    }
    connentToLis();
}

// Sends nothing to the server: the link counts as broken when the active card differs from the one
// noted in onConnected.
bool LisThread::checkLisServer()
{
    const QString card = NetWorkInterface::getActiveNetcard();
    if (card == m_netCardName)
        return true;
    LOG_INFO(kLog, QStringLiteral("name:") + card + QStringLiteral(" m_netCardName:") + m_netCardName);
    return false;
}

bool LisThread::isServerConnect(const QString &ip, int port)
{
    return NetWorkInterface::isIPValid(ip) && NetWorkInterface::isPortValid(port);
}

void LisThread::connentToLis()
{
    // Decimal bytes: Qt would read a byte with a leading zero as octal.
    const QString ip = NetWorkInterface::normalizedIP(
        Config::readIniPara(QStringLiteral("Lis"), QStringLiteral("ServerIP"), QString(), iniPath()));
    const int port = Config::readIniPara(QStringLiteral("Lis"), QStringLiteral("ServerPort"), 0, iniPath());
    if (!isServerConnect(ip, port))
        return;
    const QAbstractSocket::SocketState state = m_lisSocket->state();
    if (state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState ||
        state == QAbstractSocket::ConnectedState) {
        LOG_INFO(kLog, QStringLiteral("m_lisSocket is connecting"));
        return;
    }
    m_lisSocket->connectToHost(ip, static_cast<quint16>(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // The socket is the context object, so if the worker ends within the limit this check goes
    // with it and never meets a deleted socket.
    QTimer::singleShot(kConnectLimitMs, m_lisSocket, [this] {
        if (m_lisSocket->state() != QAbstractSocket::ConnectedState)
            m_lisSocket->abort();
    });
}

void LisThread::onConnected()
{
    m_netCardName = NetWorkInterface::getActiveNetcard();
    m_isConnected = true;
    // Emitted after the flag is set, so that a receiver that reads isConnected() already sees the
    // new state.
    emit sigConnect(true);
    LOG_INFO(kLog, QStringLiteral("lisSocket connected ") + m_netCardName);
}

void LisThread::onDisconnected()
{
    m_isConnected = false;
    emit sigConnect(false);
    LOG_INFO(kLog, QStringLiteral("lisSocket disconnected ") + m_netCardName);
}

void LisThread::addQueueValue(const QList<QSharedPointer<TestReport>> &reports)
{
    // One lock for the whole list keeps the reports of one call together and in order, even when
    // two threads add at once.
    QMutexLocker lock(&m_mutex);
    for (const QSharedPointer<TestReport> &report : reports) {
        if (report)
            m_lisResultList << report;
    }
}

QSharedPointer<TestReport> LisThread::getQueueValue()
{
    QMutexLocker lock(&m_mutex);
    return m_lisResultList.isEmpty() ? QSharedPointer<TestReport>() : m_lisResultList.takeFirst();
}

void LisThread::scheduleSendRun()
{
    // Posted first, then timed in the worker thread: steps run in the order they were asked for.
    QMetaObject::invokeMethod(
        this, [this] { QTimer::singleShot(kStepDelayMs, this, &LisThread::sendAllResult); }, Qt::QueuedConnection);
}

void LisThread::sendAllResult()
{
    // Two requests close together are served by the first run; the second then finds 0 here and
    // ends without a sigSendEnd.
    const int count = getQueueSize();
    LOG_INFO(kLog, QStringLiteral("LisThread::sendAllResult count:%1").arg(count));
    if (count == 0)
        return;
    const QString deviceSn =
        Config::readIniPara(QStringLiteral("DeviceOption"), QStringLiteral("SNcode"), QString(), iniPath());
    const bool debugText = Config::readIniPara(QStringLiteral("Lis"), QStringLiteral("DebugLog"), false, iniPath());

    // The size is read anew each time, so reports queued by another thread during the run still go
    // out in it.
    while (getQueueSize() > 0) {
        const QSharedPointer<TestReport> report = getQueueValue();
        if (!report)
            continue;
        LOG_INFO(kLog, QStringLiteral("Lis result testtime:") +
                           report->testEndDT.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        HL7Message message;
        const HL7Message::BuildResult built =
            HL7Message::build(*report, deviceSn, QDateTime::currentDateTime(), message);
        // Ends the whole run, while short lists below skip just the one report. The report has
        // already left the queue and stays unmarked; those behind it wait for the next run.
        if (built == HL7Message::NotValid) {
            if (m_isNotify)
                emit sigSendEnd(false, tr("检测结果无效，无法上传LIS"));
            return;
        }
        if (built == HL7Message::ListsShort) {
            LOG_INFO(kLog, QStringLiteral("Lis skip report id:%1").arg(report->id));
            continue;
        }
        const QString text = message.toString();
        if (debugText)
            LOG_INFO(kLog, QStringLiteral("Lis message id:%1 text:").arg(report->id) + text);
        if (!socketSend(HL7Message::frame(text), report->id)) {
            if (m_isNotify)
                emit sigSendEnd(false, tr("上传LIS失败"));
            return;
        }
        // Marked one by one right after the write, so a run that stops halfway keeps the marks of
        // the reports already handed over.
        markSent(report->id);
    }
    if (m_isNotify)
        emit sigSendEnd(true, tr("上传LIS成功"));
}

bool LisThread::socketSend(const QByteArray &block, int reportId)
{
    LOG_INFO(kLog, QStringLiteral("LisThread::socketSend id:%1 bytes:%2").arg(reportId).arg(block.size()));
    if (!m_lisSocket || m_lisSocket->state() != QAbstractSocket::ConnectedState)
        return false;
    // write() only puts the block into the socket's buffer, so true means buffered, not received.
    // The -1 of an error never equals the size.
    return m_lisSocket->write(block) == block.size();
}

// A refused mark is not lost: onTimeout and searchResult try the held ones again.
void LisThread::markSent(int reportId)
{
    // Only this link's column of the row: the hub link marks its own column of the same row.
    if (!SentMarks::write(SentMarks::Lis, reportId))
        LOG_INFO(kLog, QStringLiteral("Lis mark id:%1 held: the storage refused it").arg(reportId));
}
