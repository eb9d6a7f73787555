/*
 * Speaks a framed binary protocol with a hub: it learns the hub's address from UDP announcements
 * or takes a fixed one, keeps a TCP link, logs in, sends a heartbeat and hands replies on as
 * signals. startThread sets up the sockets and timers and then stays in an event loop until the
 * thread quits. A reconnect tick opens the link, the login follows, and the login reply starts the
 * heartbeat and lets waiting reports go. Outgoing frames pass through one queue, and incoming
 * bytes are buffered until whole frames can be cut out. Pauses let other events run, so the
 * reading and writing flags keep those steps from being entered twice.
 */
#include "Orbis/Thread/OrbisObj.h"

#include "Config/Config.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QDateTime>
#include <QEventLoop>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <array>

namespace {

const char *const kLog = "orbis";

// Payload lengths that the layouts read: login reply, status and result answers, record request,
// announcement.
constexpr int kLoginReplySize = 6;
constexpr int kAnswerSize = 2;
// Two leading bytes and the 14 digits of a yyyyMMddHHmmss time, as handleRecordRequest reads them.
constexpr int kRecordRequestSize = 16;
// The address takes bytes 40 to 43 and the port bytes 44 and 45, so 46 bytes are the least that
// hold both.
constexpr int kAnnouncementSize = 46;

constexpr int kReconnectMs = 10000;
constexpr int kConnectWaitMs = 3000;
constexpr int kReadPollMs = 100;
constexpr int kFrameGapMs = 100;
constexpr int kResetPauseMs = 500;
// A login unanswered while no login reply of this run has told the heartbeat is given up in
// time for the next reconnect tick.
constexpr int kFirstLoginWaitMs = kReconnectMs / 2;

// CRC-16/MODBUS in the two-table form: for the reflected polynomial 0xA001, entry i of the
// first table is the low byte and of the second the high byte of the CRC of the single byte i.
struct CrcTables
{
    std::array<unsigned char, 256> hi{};
    std::array<unsigned char, 256> lo{};
};

// Works out each entry bit by bit, lowest bit first. Byte 1, for example, ends as 0xC0C1 after
// eight steps, so hi[1] is 0xC1 and lo[1] is 0xC0.
constexpr CrcTables makeCrcTables()
{
    CrcTables t;
    for (int i = 0; i < 256; ++i) {
        unsigned int crc = unsigned(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001u : crc >> 1;
        t.hi[size_t(i)] = static_cast<unsigned char>(crc & 0xFF);
        t.lo[size_t(i)] = static_cast<unsigned char>(crc >> 8);
    }
    return t;
}

constexpr CrcTables kCrc = makeCrcTables();

void putBig(QByteArray &out, quint64 value, int bytes)
{
    // Highest byte first, whatever the byte order of the machine: 0x0102 in two bytes becomes
    // 0x01, 0x02.
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

quint16 readBig16(const char *p)
{
    // The casts to uchar matter where char is signed: a byte from 0x80 up would otherwise widen to
    // a negative number and spoil the result.
    return quint16((quint16(uchar(p[0])) << 8) | uchar(p[1]));
}

// A field of the login payload: the text's bytes cut to the field, the rest zero.
QByteArray field(const QByteArray &value, int size)
{
    QByteArray out = value.left(size);
    // The text is already cut to the field, so the count cannot be negative: in a field of 12, a
    // text of 10 bytes gets two zeros and one of 15 gets none.
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}

} // namespace

OrbisObj::OrbisObj(QObject *parent) : QObject(parent) {}

OrbisObj::~OrbisObj()
{
    // Left only when the worker never ended (worker end releases them all).
    delete m_udpSocket;
    delete m_tcpSocket;
    delete m_readTimer;
    delete m_statusTimer;
    delete m_reconnectTimer;
    delete m_loginTimer;
}

// ---------------------------------------------------------------------------------------------
// Frame codec

QByteArray OrbisObj::packetCmd(char *data, int len, int total, int number)
{
    return packetCmd(data, len, total, number, quint64(QDateTime::currentMSecsSinceEpoch()));
}

// Builds a 16-byte header (two tag bytes, time in 8, total, number and length in 2 each), the
// masked payload and a 2-byte CRC, all numbers high byte first. A status payload of 3 bytes thus
// gives a frame of 21.
QByteArray OrbisObj::packetCmd(char *data, int len, int total, int number, quint64 sendTime)
{
    // Masks the caller's buffer in place, so that buffer no longer holds the plain payload
    // afterwards. The CRC is taken over the masked bytes, which is why a receiver checks it before
    // unmasking.
    encryption(data, len);
    const quint16 crc = CRC16(data, static_cast<unsigned short>(qMax(len, 0)));
    QByteArray frame;
    frame.reserve(FrameOverhead + qMax(len, 0));
    frame.append(char(0x7E));
    frame.append(char(0x7A));
    putBig(frame, sendTime, 8);
    putBig(frame, quint16(total), 2);
    putBig(frame, quint16(number), 2);
    putBig(frame, quint16(qMax(len, 0)), 2);
    if (len > 0)
        frame.append(data, len);
    frame.append(char(crc >> 8));
    frame.append(char(crc & 0xFF));
    return frame;
}

// Reads bytes 0, 1, 14 and 15, so the caller must already hold a whole header. `len` is set even
// when the header is refused.
bool OrbisObj::isCmdValid(const char *frame, int &len)
{
    len = readBig16(frame + 14);
    const bool headOk = uchar(frame[0]) == 0x7E && uchar(frame[1]) == 0x7A;
    // The upper limit keeps a damaged length field from making the receiver wait for a payload
    // that will never arrive.
    if (headOk && len <= MaxPayload)
        return true;
    const uint tag = (uint(uchar(frame[0])) << 8) | uchar(frame[1]);
    LOG_INFO(kLog, QStringLiteral("Tag:%1").arg(tag, 0, 16));
    LOG_INFO(kLog, QStringLiteral("PackLength:%1").arg(len));
    return false;
}

// `count` covers the payload and the two CRC bytes behind it. An empty payload gives a count of 2,
// and the CRC over no bytes is the start value 0xFFFF.
bool OrbisObj::checkCRC16(const char *payload, int count)
{
    if (count < 2)
        return false;
    const quint16 received = readBig16(payload + count - 2);
    const quint16 computed = CRC16(payload, static_cast<unsigned short>(count - 2));
    if (received == computed)
        return true;
    LOG_INFO(kLog, QStringLiteral("recCRC:0x%1").arg(received, 0, 16));
    LOG_INFO(kLog, QStringLiteral("calcCRC:0x%1").arg(computed, 0, 16));
    return false;
}

// `first` is the low and `second` the high byte of the running CRC. For the single byte 0x00 the
// index is 0xFF, whose two entries are both 0x40, so `first` becomes 0xBF, `second` 0x40 and the
// result 0x40BF.
quint16 OrbisObj::CRC16(const char *data, unsigned short len)
{
    unsigned char first = 0xFF;
    unsigned char second = 0xFF;
    for (unsigned short i = 0; i < len; ++i) {
        const unsigned char index = first ^ uchar(data[i]);
        first = second ^ kCrc.hi[index];
        second = kCrc.lo[index];
    }
    return quint16(first | (second << 8));
}

// XOR with one fixed byte undoes itself, so the same call masks and unmasks. A length of zero or
// less changes nothing.
void OrbisObj::encryption(char *data, int len)
{
    for (int i = 0; i < len; ++i)
        data[i] = char(uchar(data[i]) ^ PayloadKey);
}

QString OrbisObj::arrayToIp(const unsigned char *bytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

// ---------------------------------------------------------------------------------------------
// GUI-thread side

void OrbisObj::setLoginInfo(LoginInfo info)
{
    // login() reads this each time a link comes up, so a change takes effect with the next login.
    m_loginInfo = info;
}

// Only stores the choice and touches no socket. In automatic mode the address given is ignored,
// because udpReceived supplies it. A worker that already runs is switched with resetTcpInfo
// instead.
void OrbisObj::setTcpInfo(bool type, QString ip, int port)
{
    LOG_INFO(kLog, QStringLiteral("Orbis set tcp info type:%1 ip:%2 port:%3").arg(type ? 1 : 0).arg(ip).arg(port));
    m_bIsAuto = type;
    if (!type) {
        setHubAddress(ip, port);
        LOG_INFO(kLog, QStringLiteral("Orbis Manu ip:%1 port:%2").arg(ip).arg(port));
    }
}

void OrbisObj::resetTcpInfo(bool type, QString ip, int port)
{
    LOG_INFO(kLog, QStringLiteral("Orbis reset tcp info type:%1 ip:%2 port:%3").arg(type ? 1 : 0).arg(ip).arg(port));
    // The slot is connected in startThread, so the request reaches slotResetTcpInfo only once the
    // worker has been started.
    emit sigResetTcpInfo(type, ip, port);
}

// While the link is down `ip` comes back empty and `port` keeps the value the caller put in, so
// callers have to test `ip` first.
void OrbisObj::getTcpInfo(QString &ip, int &port)
{
    QMutexLocker lock(&m_infoMutex);
    if (m_bTcpConnected) {
        ip = m_hubIp;
        port = m_hubPort;
    } else {
        ip.clear();
    }
}

// Both parts change under one lock, so that a reader never pairs a new address with an old port.
void OrbisObj::setHubAddress(const QString &ip, int port)
{
    QMutexLocker lock(&m_infoMutex);
    m_hubIp = ip;
    m_hubPort = port;
}

void OrbisObj::setConnected(bool connected)
{
    QMutexLocker lock(&m_infoMutex);
    m_bTcpConnected = connected;
}

// ---------------------------------------------------------------------------------------------
// Worker start and end

void OrbisObj::startThread()
{
    LOG_INFO(kLog, QStringLiteral("Orbis start Thread"));
    m_bFrameDebug = Config::readIniPara(QStringLiteral("Orbis"), QStringLiteral("FrameDebug"), false,
                                        QStringLiteral(INIT_INI_PATH));
    m_udpPort = Platform::listenPort(UdpPort);
    // Nothing of an earlier run of the worker carries over into this one.
    m_recvBuffer.clear();
    m_sendQueue.clear();
    // A flag left set would stall the new run: with m_bReading set receiveBytes returns at once,
    // and with m_bWriting set slotTcpSend only queues.
    m_bReading = m_bWriting = m_bWaitReply = m_bStatusPending = m_bStatusWait = m_bLoggedIn = false;
    m_missCount = 0;
    udpInit();
    tcpInit();
    // startThread may run again on the same object. Unique connections keep a second run from
    // calling each slot twice per signal.
    connect(this, &OrbisObj::sigResetTcpInfo, this, &OrbisObj::slotResetTcpInfo, Qt::UniqueConnection);
    connect(this, &OrbisObj::sigTcpConnect, this, &OrbisObj::slotTcpConnect, Qt::UniqueConnection);
    connect(this, &OrbisObj::sigTcpSend, this, &OrbisObj::slotTcpSend, Qt::UniqueConnection);
    connect(this, &OrbisObj::sigUploadResult, this, &OrbisObj::slotUploadResult, Qt::UniqueConnection);
    connect(this, &OrbisObj::sigGetRecord, this, &OrbisObj::slotGetRecord, Qt::UniqueConnection);
    connect(this, &OrbisObj::sigSendSingleRecord, this, &OrbisObj::slotSendSingleRecord, Qt::UniqueConnection);

    QEventLoop loop; // ends when the thread is told to quit
    loop.exec();
    // Called here, still in the worker thread, because the sockets and timers must be stopped and
    // released in the thread that made them.
    finishThread();
}

void OrbisObj::finishThread()
{
    LOG_INFO(kLog, QStringLiteral("Orbis finish Thread"));
    udpUnInit();
    tcpUnInit();
}

// ---------------------------------------------------------------------------------------------
// Discovery

void OrbisObj::udpInit()
{
    LOG_INFO(kLog, QStringLiteral("udpInit"));
    if (!m_bIsAuto) {
        LOG_INFO(kLog, QStringLiteral("Orbis start manu connect"));
        return;
    }
    // A switch to automatic mode calls this again while the socket may already be open, and then
    // the open one stays in use.
    if (m_udpSocket)
        return;
    LOG_INFO(kLog, QStringLiteral("Orbis start udp connect"));
    m_udpSocket = new QUdpSocket();
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &OrbisObj::udpReceived);
    if (!m_udpSocket->bind(Platform::listenAddress(), quint16(m_udpPort)))
        LOG_INFO(kLog, QStringLiteral("Orbis udp bind failed: %1").arg(m_udpSocket->errorString()));
}

void OrbisObj::udpUnInit()
{
    LOG_INFO(kLog, QStringLiteral("udpUnInit"));
    if (!m_udpSocket)
        return;
    m_udpSocket->close();
    delete m_udpSocket;
    m_udpSocket = nullptr;
}

void OrbisObj::udpReceived()
{
    // Every pending datagram is read, so a refused one cannot hold back those behind it.
    while (m_udpSocket && m_udpSocket->hasPendingDatagrams()) {
        const QByteArray datagram = m_udpSocket->receiveDatagram().data();
        QString ip;
        int port = 0;
        if (!readAnnouncement(datagram, ip, port))
            continue;
        QString oldIp;
        int oldPort = 0;
        {
            QMutexLocker lock(&m_infoMutex);
            oldIp = m_hubIp;
            oldPort = m_hubPort;
        }
        // A repeated announcement changes nothing and logs nothing. A new address leaves a running
        // link alone; the next connection attempt uses it.
        if (ip != oldIp || port != oldPort) {
            LOG_INFO(kLog,
                     QStringLiteral("Orbis hub address %1:%2 (was %3:%4)").arg(ip).arg(port).arg(oldIp).arg(oldPort));
            setHubAddress(ip, port);
        }
    }
}

// Takes the datagram by value because the payload is unmasked in place. The size test comes first
// in the condition, since isCmdValid reads the header without knowing the size.
bool OrbisObj::readAnnouncement(QByteArray datagram, QString &ip, int &port)
{
    int len = 0;
    if (datagram.size() < HeaderSize || !isCmdValid(datagram.constData(), len)) {
        LOG_INFO(kLog, QStringLiteral("invalid UDP frame"));
        return false;
    }
    // Hubs differ in what they put into the CRC of their announcement: only the header and the
    // length decide, and the address is read only from a payload that holds it.
    if (datagram.size() < HeaderSize + len || len < kAnnouncementSize) {
        LOG_INFO(kLog, QStringLiteral("invalid UDP frame: %1 bytes, payload length %2").arg(datagram.size()).arg(len));
        return false;
    }
    char *payload = datagram.data() + HeaderSize;
    encryption(payload, len);
    ip = arrayToIp(reinterpret_cast<const unsigned char *>(payload + 40));
    // High byte first: 0x1F, 0x90 gives port 8080.
    port = readBig16(payload + 44);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Connection

void OrbisObj::tcpInit()
{
    LOG_INFO(kLog, QStringLiteral("tcpInit"));
    setConnected(false);
    m_tcpSocket = new QTcpSocket();
    connect(m_tcpSocket, &QTcpSocket::connected, this, &OrbisObj::tcpConnectedSlot);
    connect(m_tcpSocket, &QTcpSocket::disconnected, this, &OrbisObj::tcpDisconnectedSlot);
    connect(m_tcpSocket, &QAbstractSocket::errorOccurred, this, &OrbisObj::tcpsocketErrorSlot);
    // Input is polled, not driven by readyRead: the timer is only made here, and tcpConnectedSlot
    // starts it for as long as the link is up.
    m_readTimer = new QTimer();
    connect(m_readTimer, &QTimer::timeout, this, &OrbisObj::slotReadTcp);
    m_reconnectTimer = new QTimer();
    connect(m_reconnectTimer, &QTimer::timeout, this, &OrbisObj::connectTimeout);
    m_reconnectTimer->start(kReconnectMs);
    m_loginTimer = new QTimer();
    m_loginTimer->setSingleShot(true);
    connect(m_loginTimer, &QTimer::timeout, this, &OrbisObj::loginTimeout);
}

void OrbisObj::tcpUnInit()
{
    LOG_INFO(kLog, QStringLiteral("tcpUnInit"));
    if (m_tcpSocket) {
        // Disconnected before abort(), which could otherwise emit disconnected() and run linkDown
        // in the middle of the release.
        m_tcpSocket->disconnect(this);
        m_tcpSocket->abort();
        m_tcpSocket->deleteLater();
        m_tcpSocket = nullptr;
    }
    setConnected(false);
    // Goes through pointers to the members so that each one also becomes null, which the checks
    // elsewhere rely on. A null m_statusTimer also puts loginWaitMs back to its first-login wait
    // for the next run.
    for (QTimer **timer : {&m_readTimer, &m_reconnectTimer, &m_statusTimer, &m_loginTimer}) {
        if (*timer) {
            (*timer)->stop();
            delete *timer;
            *timer = nullptr;
        }
    }
    m_sendQueue.clear();
}

void OrbisObj::connectTimeout()
{
    QString ip;
    int port = 0;
    {
        QMutexLocker lock(&m_infoMutex);
        if (m_hubIp.isEmpty() || m_bTcpConnected)
            return;
        ip = m_hubIp;
        port = m_hubPort;
    }
    // Emitted after the lock is released: the slot may run right inside this call, and it leads to
    // setConnected, which takes the same mutex.
    emit sigTcpConnect(ip, port);
}

void OrbisObj::slotTcpConnect(QString ip, int port)
{
    if (m_bTcpConnected || !m_tcpSocket)
        return;
    LOG_INFO(kLog, QStringLiteral("Orbis connect ip:%1").arg(ip));
    LOG_INFO(kLog, QStringLiteral("Orbis connect port:%1").arg(port));
    // Whatever is left of an earlier attempt or of a link still closing is cut off, because
    // connectToHost needs an unconnected socket.
    if (m_tcpSocket->state() != QAbstractSocket::UnconnectedState)
        m_tcpSocket->abort();
    m_tcpSocket->connectToHost(ip, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Blocks the worker for up to 3 s. tcpConnectedSlot runs during the wait and sets the flag;
    // testing the flag as well catches a link that was lost again at once.
    if (m_tcpSocket->waitForConnected(kConnectWaitMs) && m_bTcpConnected) {
        emit sigTcpConnected(true);
        // Started before the login is written: its reply may come during the pause after it.
        m_loginTimer->start(loginWaitMs());
        login();
        return;
    }
    // Read before abort(), so that the text logged is that of the failed attempt.
    const QString error = m_tcpSocket->errorString();
    m_tcpSocket->abort();
    emit sigTcpConnected(false);
    LOG_INFO(kLog, QStringLiteral("Orbis connect faild:%1").arg(error));
}

void OrbisObj::tcpConnectedSlot()
{
    LOG_INFO(kLog, QStringLiteral("Tcp Connected"));
    setConnected(true);
    // Bytes left from an earlier connection belong to no frame of this one.
    m_recvBuffer.clear();
    m_readTimer->start(kReadPollMs);
}

void OrbisObj::tcpDisconnectedSlot()
{
    LOG_INFO(kLog, QStringLiteral("Tcp Disconnect"));
    linkDown();
}

void OrbisObj::tcpsocketErrorSlot(QAbstractSocket::SocketError error)
{
    LOG_INFO(kLog, QStringLiteral("Tcp SocketError:%1").arg(int(error)));
    linkDown();
}

// Both the error slot and the disconnected slot come here, so one loss can run this twice, and a
// failed attempt runs it with no link at all. Every step has to bear repeating.
void OrbisObj::linkDown()
{
    setConnected(false);
    // The message in flight was not taken: it goes again after the next login.
    requeueSent();
    m_bStatusPending = false;
    m_bStatusWait = false;
    m_bLoggedIn = false;
    // Stopped but not deleted, because loginWaitMs takes the interval of this timer as the measure
    // for the next login.
    if (m_statusTimer) {
        m_missCount = 0;
        m_statusTimer->stop();
    }
    if (m_readTimer)
        m_readTimer->stop();
    if (m_loginTimer)
        m_loginTimer->stop();
}

// The flag falls first, so no new frame is written while the socket is still closing. The rest of
// the cleaning up follows in linkDown when the socket reports the end.
void OrbisObj::closeConnection()
{
    setConnected(false);
    if (m_tcpSocket)
        m_tcpSocket->disconnectFromHost();
}

void OrbisObj::slotResetTcpInfo(bool type, QString ip, int port)
{
    if (m_bTcpConnected) {
        LOG_INFO(kLog, QStringLiteral("tcp disconnectFromHost"));
        closeConnection();
    }
    // Gives the closing link half a second to end before the mode and the address change.
    Config::msSleep(kResetPauseMs);
    m_bIsAuto = type;
    // Neither branch connects: the reconnect tick does that. In automatic mode the last known
    // address stays in use until an announcement brings another.
    if (type) {
        udpInit();
    } else {
        udpUnInit();
        setHubAddress(ip, port);
        LOG_INFO(kLog, QStringLiteral("Orbis Manu ip:%1 port:%2").arg(ip).arg(port));
    }
}

// ---------------------------------------------------------------------------------------------
// Login and heartbeat

void OrbisObj::login()
{
    // The payload is 3 + 12 + 8 + 20 = 43 bytes. Its first byte is the command number, the same
    // one by which handleFrame recognises the reply.
    QByteArray payload;
    payload.append(char(0x01));
    payload.append(char(0x00));
    payload.append(char(0x05));
    payload.append(field(m_loginInfo.serial.toLatin1(), 12));
    // An invalid date gives an empty text, and field() then fills all 8 bytes with zeros, so the
    // fields behind it keep their places.
    payload.append(field(m_loginInfo.date.toString(QStringLiteral("yyyyMMdd")).toLatin1(), 8));
    payload.append(field(m_loginInfo.text.toLatin1(), 20));
    const QByteArray frame = packetCmd(payload.data(), payload.size(), 1, 1);
    LOG_INFO(kLog, QStringLiteral("Send Cmd:0x0%1").arg(1, 0, 16));
    // Sent without the reply wait, because m_loginTimer watches for the login reply.
    emit sigTcpSend({frame}, false);
}

// Gives a login as long as upStatusTimeout gives a silent link: with a limit of 3 and a heartbeat
// of 20 s that is (3 + 1) * 20 = 80 s. Before the first heartbeat of a run there is no interval to
// go by.
int OrbisObj::loginWaitMs() const
{
    if (!m_statusTimer || m_statusTimer->interval() <= 0)
        return kFirstLoginWaitMs;
    return (m_missLimit + 1) * m_statusTimer->interval();
}

void OrbisObj::loginTimeout()
{
    if (!m_bTcpConnected || m_bLoggedIn)
        return;
    LOG_INFO(kLog, QStringLiteral("Orbis login reply timeout disconnectFromHost"));
    closeConnection();
}

void OrbisObj::handleLoginReply(const QByteArray &payload)
{
    if (payload.size() < kLoginReplySize) {
        LOG_INFO(kLog, QStringLiteral("Orbis login reply refused: %1 bytes").arg(payload.size()));
        return;
    }
    // Bytes 3 and 4 hold the heartbeat period in seconds; byte 5 is the time the link may stay
    // silent.
    const int tcpCycle = readBig16(payload.constData() + 3);
    const int keepTime = uchar(payload.at(5));
    LOG_INFO(kLog, QStringLiteral("TcpCycle:%1").arg(tcpCycle));
    LOG_INFO(kLog, QStringLiteral("KeepTime:%1").arg(keepTime));
    // Zero must not get past this point: the limit below divides by it, and a timer of 0 ms would
    // fire without pause.
    if (tcpCycle == 0) {
        // No heartbeat period: the link is dropped and made anew by the reconnect tick.
        LOG_INFO(kLog, QStringLiteral("Orbis login reply refused: TcpCycle 0, disconnectFromHost"));
        if (m_statusTimer)
            m_statusTimer->stop();
        closeConnection();
        return;
    }
    // Whole heartbeats that fit into the keep time: 60 / 20 gives 3, and 50 / 20 gives 2. A keep
    // time below the period gives 0, which closes the link at the first tick.
    m_missLimit = keepTime / tcpCycle;
    if (!m_statusTimer) {
        m_statusTimer = new QTimer();
        connect(m_statusTimer, &QTimer::timeout, this, &OrbisObj::upStatusTimeout);
    }
    m_statusTimer->stop();
    m_statusTimer->start(tcpCycle * 1000);
    // Logged in: reports waiting from before (the link was down) go now.
    if (m_loginTimer)
        m_loginTimer->stop();
    m_bLoggedIn = true;
    continueBatch();
}

// m_missCount counts the ticks since the last good frame of any kind, as receiveBytes sets it back
// to 0. With a limit of 3, three silent ticks pass and the fourth closes the link.
void OrbisObj::upStatusTimeout()
{
    const int missed = m_missCount++;
    if (missed >= m_missLimit) {
        LOG_INFO(kLog, QStringLiteral("Orbis heartbeat timeout disconnectFromHost"));
        if (m_statusTimer)
            m_statusTimer->stop();
        m_missCount = 0;
        closeConnection();
        return;
    }
    // A reply to another message is still due, so the heartbeat is only noted and not sent in
    // between. The tick has been counted all the same.
    if (m_bWaitReply) {
        m_bStatusPending = true;
        return;
    }
    sendStatusCmd();
}

void OrbisObj::sendStatusCmd()
{
    QByteArray payload(3, '\0');
    payload[0] = char(0x02);
    payload[2] = char(TestVarSingleton::getInstance()->devState.load());
    const QByteArray frame = packetCmd(payload.data(), payload.size(), 1, 1);
    LOG_INFO(kLog, QStringLiteral("Send Cmd:0x0%1").arg(2, 0, 16));
    // Set before the emit, since the reply may be handled during the pause that follows the write.
    // With the link down slotTcpSend drops the frame, so nothing is waited for.
    m_bStatusWait = m_bTcpConnected;
    emit sigTcpSend({frame}, true);
}

// ---------------------------------------------------------------------------------------------
// Sending

void OrbisObj::slotTcpSend(QByteArrayList sendDataList, bool bWait)
{
    if (sendDataList.isEmpty() || !m_bTcpConnected)
        return;
    // Set before writing, because the reply can arrive in the pause after the frame and clear it
    // again. The latest request decides the flag for all.
    m_bWaitReply = bWait;
    m_sendQueue.append(sendDataList);
    // A send asked for while frames are being written (from inside the pause after a frame)
    // joins the queue behind them, so frames never interleave and keep their gap.
    if (!m_bWriting)
        writeQueuedFrames();
}

void OrbisObj::writeQueuedFrames()
{
    m_bWriting = true;
    while (!m_sendQueue.isEmpty()) {
        // Frames left over when the link drops are thrown away; otherwise they would go out on the
        // next connection ahead of its login.
        if (!m_bTcpConnected || !m_tcpSocket) {
            m_sendQueue.clear();
            break;
        }
        while (m_lastWrite.isValid() && m_lastWrite.elapsed() < kFrameGapMs)
            Config::msSleep(unsigned(kFrameGapMs - m_lastWrite.elapsed()));
        // The pause above lets other events run, so the link, the socket or the queue may be gone
        // by now. `continue` goes back to the tests of the loop, which clear the queue or end it.
        if (!m_bTcpConnected || !m_tcpSocket || m_sendQueue.isEmpty())
            continue;
        const QByteArray frame = m_sendQueue.takeFirst();
        LOG_INFO(kLog, QStringLiteral("TcpSend:%1").arg(frameSummary(frame)));
        const qint64 written = m_tcpSocket->write(frame);
        // Pushes the bytes out now, so that the gap to the next frame counts from the real write
        // and not from a later flush.
        m_tcpSocket->flush();
        // Kept in a member, so the gap also holds between the last frame of one call and the first
        // of the next.
        m_lastWrite.start();
        if (written != frame.size())
            LOG_INFO(kLog, QStringLiteral("TcpSend error sLen:%1 cmd array len:%2").arg(written).arg(frame.size()));
        Config::msSleep(kFrameGapMs);
    }
    m_bWriting = false;
}

// Unmasks only the first payload byte, for the command number; a frame without a payload shows
// "-". The offsets 10, 12 and 14 are those packetCmd writes for total, number and length.
QString OrbisObj::frameSummary(const QByteArray &frame) const
{
    if (frame.size() < FrameOverhead)
        return QStringLiteral(" %1 bytes").arg(frame.size());
    const int len = readBig16(frame.constData() + 14);
    const int cmd = len > 0 && frame.size() > HeaderSize ? (uchar(frame.at(HeaderSize)) ^ PayloadKey) : -1;
    QString text = QStringLiteral(" cmd:0x%1 len:%2 total:%3 number:%4")
                       .arg(cmd < 0 ? QStringLiteral("-") : QString::number(cmd, 16))
                       .arg(len)
                       .arg(readBig16(frame.constData() + 10))
                       .arg(readBig16(frame.constData() + 12));
    if (m_bFrameDebug)
        text += QStringLiteral(" data:") + QString::fromLatin1(frame.toHex());
    return text;
}

// ---------------------------------------------------------------------------------------------
// Receiving

void OrbisObj::slotReadTcp()
{
    // Handling a frame may write frames and pause; a poll during that pause leaves the bytes in
    // the socket for the next pass, so frames are handled one at a time and in order.
    if (m_bReading || !m_tcpSocket)
        return;
    const QByteArray bytes = m_tcpSocket->readAll();
    if (!bytes.isEmpty())
        receiveBytes(bytes);
}

void OrbisObj::receiveBytes(const QByteArray &bytes)
{
    if (m_bReading || bytes.isEmpty())
        return;
    // Held until the end because handling a frame may pause, and a poll in that pause would
    // otherwise come in here and work on the same buffer.
    m_bReading = true;
    if (m_recvBuffer.isEmpty()) {
        // 0x7A is the second tag byte and the 0x00 after it the top byte of the 8-byte time, which
        // stays zero for any present-day count of milliseconds. A first chunk without this pair is
        // dropped.
        if (!bytes.contains(QByteArray::fromHex("7a00"))) {
            LOG_INFO(kLog, QStringLiteral("Not Contains Head:%1").arg(QString::fromLatin1(bytes.toHex())));
            m_bReading = false;
            return;
        }
        // Cuts off stray bytes ahead of the frame: with two of them 0x7A stands at index 3, and
        // the buffer starts at 2, on 0x7E. qMax covers a 0x7A at index 0.
        const int head = bytes.indexOf(char(0x7A));
        m_recvBuffer = bytes.mid(qMax(head - 1, 0));
    } else {
        m_recvBuffer.append(bytes);
    }

    // One read may bring several frames or only part of one, so whole frames are taken off the
    // front and the remainder waits for more bytes.
    while (m_recvBuffer.size() >= HeaderSize) {
        int len = 0;
        if (!isCmdValid(m_recvBuffer.constData(), len)) {
            LOG_INFO(kLog, QStringLiteral("Invalid TCP frame"));
            // With a bad header it is unknown where the next frame begins, so everything goes and
            // the next chunk is searched for a head anew.
            m_recvBuffer.clear();
            break;
        }
        if (m_recvBuffer.size() < len + FrameOverhead)
            break;
        QByteArray frame = m_recvBuffer.left(len + FrameOverhead);
        // Taken out of the buffer before it is handled: handling may pause, and a new connection
        // in that time clears the buffer.
        m_recvBuffer.remove(0, len + FrameOverhead);
        LOG_INFO(kLog, QStringLiteral("TcpRec:%1").arg(frameSummary(frame)));
        if (!checkCRC16(frame.constData() + HeaderSize, len + 2)) {
            LOG_INFO(kLog, QStringLiteral("CRC16 error"));
            m_recvBuffer.clear();
            break;
        }
        QByteArray payload = frame.mid(HeaderSize, len);
        encryption(payload.data(), payload.size());
        // Any frame with a good CRC shows that the hub is alive, even an empty or unknown one.
        // Both resets come before handleFrame, because a send made from there may set the wait
        // flag again.
        m_missCount = 0;
        m_bWaitReply = false;
        if (payload.isEmpty()) {
            LOG_INFO(kLog, QStringLiteral("Rec Cmd: empty payload"));
            continue;
        }
        LOG_INFO(kLog, QStringLiteral("Rec Cmd:0x0%1").arg(uchar(payload.at(0)), 0, 16));
        handleFrame(payload);
    }
    m_bReading = false;
}

// The payload must not be empty, as byte 0 is read at once; receiveBytes filters out empty ones.
void OrbisObj::handleFrame(const QByteArray &payload)
{
    switch (uchar(payload.at(0))) {
    case 0x01:
        handleLoginReply(payload);
        break;
    case 0x02:
        // Whatever it says, the reply ends the heartbeat's wait.
        if (payload.size() < kAnswerSize)
            LOG_INFO(kLog, QStringLiteral("Orbis status reply refused: %1 bytes").arg(payload.size()));
        else if (payload.at(1) != 0)
            LOG_INFO(kLog, QStringLiteral("Orbis status reply:%1").arg(uchar(payload.at(1))));
        statusReplied();
        break;
    // Byte 1 is 0 when the hub took the record. An answer too short to hold that byte emits
    // nothing.
    case 0x03:
        if (payload.size() < kAnswerSize)
            LOG_INFO(kLog, QStringLiteral("Orbis result reply refused: %1 bytes").arg(payload.size()));
        else
            emit sigSendSingleRecord(payload.at(1) == 0);
        break;
    case 0x82:
        handleRecordRequest(payload);
        break;
    default:
        break;
    }
}

void OrbisObj::handleRecordRequest(const QByteArray &payload)
{
    if (payload.size() < kRecordRequestSize) {
        LOG_INFO(kLog, QStringLiteral("Orbis record request refused: %1 bytes").arg(payload.size()));
        return;
    }
    QByteArray reply = QByteArray::fromHex("82000200");
    // Masks `reply` in place, so it must be a buffer that can be written to and is not used again.
    const QByteArray frame = packetCmd(reply.data(), reply.size(), 1, 1);
    LOG_INFO(kLog, QStringLiteral("Send Cmd:0x0%1").arg(0x82, 0, 16));
    // The request is acknowledged before the record is looked for, so the hub's answer does not
    // depend on the search.
    emit sigTcpSend({frame}, false);
    const QString text = QString::fromLatin1(payload.mid(2, 14));
    LOG_INFO(kLog, QStringLiteral("Orbis get record TestTime:%1").arg(text));
    // A text that is no valid time gives an invalid QDateTime, which is still emitted, so
    // receivers cannot take it for a valid one.
    emit sigGetRecord(QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss")));
}
