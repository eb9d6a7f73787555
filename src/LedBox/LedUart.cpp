/*
 * Moves frames between LedFrame and the serial port, paced by two timers. Outgoing frames are
 * queued by sendDataSlot(), taken one at a time by getSendDataTimeout() and written by
 * sendListDataSlot(), which may wait for an answer. Incoming bytes are cut into frames by
 * readSerialPort(), and handleRecTimerout() passes them to the parser, whose verdict in m_ack ends
 * that wait. startThread() holds its own event loop until the thread is told to quit and then
 * tears everything down.
 */
#include "LedBox/LedUart.h"

#include "Config/Config.h"
#include "Platform/Platform.h"
#include "log/log.h"

#include <QEventLoop>
#include <QMetaType>
#include <QSerialPort>
#include <QTimer>

#define LED_LOG(text) LOG_INFO("led", (text))

namespace {

const int kSendTickMs = 10;
const int kRecTickMs = 50;
const int kAnswerCheckMs = 50;
const int kAnswerChecks = 40; // 2 s

QString spacedHex(const QByteArray &bytes)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    text.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        const quint8 b = quint8(ch);
        text.append(QLatin1Char(digits[b >> 4]));
        text.append(QLatin1Char(digits[b & 15]));
        text.append(QLatin1Char(' '));
    }
    return text;
}

} // namespace

LedUart::LedUart(QObject *parent) : SerialPortObj(0x03, "led", 0, parent)
{
    qRegisterMetaType<QList<QByteArray>>("QList<QByteArray>");
    m_cutter.setLogStyle(FrameCutter::LogStyle::Lamp);
    connect(this, &LedUart::sendListDataSig, this, &LedUart::sendListDataSlot);
    // The frame object is a member and not a QObject child, so moving the transport to its thread
    // leaves the frame object behind. A signal emitted on another thread is therefore queued to
    // this object's thread.
    connect(&m_ledFrame, &LedFrame::sendDataSig, this, &SerialPortObj::sendDataSig);
}

LedUart::~LedUart()
{
    delete m_sendTimer;
    delete m_recTimer;
}

// ---- start-up --------------------------------------------------------------------------

void LedUart::startThread()
{
    // QThread::started calls this slot on the lamp thread, so the timers and the port are created
    // there, on the thread that must also use and delete them.
    initTimer();
    // The send timer runs even if the port does not open; frames are then taken from the queue and
    // dropped and do not pile up.
    if (seriaPortInit() && !m_stopping)
        getVersion();

    // A stop requested during the version query skips the loop.
    if (!m_stopping) {
        QEventLoop loop;
        loop.exec();
    }
    finishThread();
}

void LedUart::finishThread()
{
    if (m_sendTimer)
        m_sendTimer->stop();
    if (m_recTimer)
        m_recTimer->stop();
    delete m_sendTimer;
    delete m_recTimer;
    // Cleared so that a second call and the destructor find nothing to delete, and a new start can
    // build them afresh.
    m_sendTimer = nullptr;
    m_recTimer = nullptr;
    if (m_serialPort) {
        if (m_serialPort->isOpen())
            m_serialPort->close();
        delete m_serialPort;
        m_serialPort = nullptr;
    }
}

void LedUart::initTimer()
{
    m_sendTimer = new QTimer();
    connect(m_sendTimer, &QTimer::timeout, this, &LedUart::getSendDataTimeout);
    m_sendTimer->start(kSendTickMs);
}

bool LedUart::seriaPortInit()
{
    LED_LOG(QStringLiteral("seriaPortInit in"));
    if (m_portName.isEmpty()) {
        LED_LOG(QStringLiteral("seriaPortInit portName Empty"));
        return false;
    }
    m_serialPort = new QSerialPort();
    m_serialPort->setPortName(Platform::path(m_portName));
    // After a failed open the port object stays in place, closed, which is why its users test
    // isOpen() as well as the pointer.
    if (!m_serialPort->open(QIODevice::ReadWrite)) {
        LED_LOG(QStringLiteral("eriaPortInit can not open ") + m_portName + QStringLiteral(" ==================== "));
        return false;
    }
    LED_LOG(QStringLiteral("seriaPortInit open ") + m_portName + QStringLiteral(" successful ==================== "));
    m_serialPort->setBaudRate(QSerialPort::Baud9600, QSerialPort::AllDirections);
    m_serialPort->setParity(QSerialPort::NoParity);
    m_serialPort->setDataBits(QSerialPort::Data8);
    m_serialPort->setStopBits(QSerialPort::OneStop);
    m_serialPort->setFlowControl(QSerialPort::NoFlowControl);
    connect(m_serialPort, &QSerialPort::readyRead, this, &LedUart::readSerialPort);

    m_recTimer = new QTimer();
    connect(m_recTimer, &QTimer::timeout, this, &LedUart::handleRecTimerout);
    m_recTimer->start(kRecTickMs);
    return true;
}

void LedUart::getVersion()
{
    if (m_ledFrame.verionCmd())
        LED_LOG(QStringLiteral("getVersion"));
}

// ---- receiving -------------------------------------------------------------------------

void LedUart::readSerialPort()
{
    if (!m_serialPort || !m_serialPort->isOpen())
        return;
    const QByteArray bytes = m_serialPort->readAll();
    if (bytes.isEmpty())
        return;
    // A head split across reads waits for its second byte (at 9600 baud a read often
    // brings a single byte).
    m_cutter.feed(bytes, m_recQueue);
}

void LedUart::handleRecTimerout()
{
    if (m_recQueue.isEmpty())
        return;
    // One frame is handled per tick, in order of arrival: three frames from one read take three
    // ticks, about 150 ms.
    const QByteArray frame = m_recQueue.takeFirst();
    m_ledFrame.parseFrame(frame, m_ack);
}

// ---- sending ---------------------------------------------------------------------------

void LedUart::sendDataSlot(QByteArray data, bool retry, quint32)
{
    // The flag travels as the last byte of the queue entry and is cut off before the frame is
    // written. It also means that an entry is never empty, which the read of the last byte in
    // getSendDataTimeout() relies on.
    data.append(char(retry ? 1 : 0));
    m_sendQueue.append(data);
}

void LedUart::getSendDataTimeout()
{
    // Timers keep firing during the wait for an answer; without m_isSending this tick would write
    // the next frame into that wait.
    if (m_isSending || m_sendQueue.isEmpty())
        return;
    QByteArray frame = m_sendQueue.takeFirst();
    const bool retry = frame.at(frame.size() - 1) != 0;
    frame.chop(1);
    if (!m_serialPort || !m_serialPort->isOpen()) {
        // Nothing to write to: the frame is dropped, it does not hold the queue.
        LED_LOG(QStringLiteral("port not open, frame dropped:") + spacedHex(frame));
        return;
    }
    // The slot belongs to this same object and thread, so it runs inside the emit, including its
    // wait.
    emit sendListDataSig(frame, retry);
}

void LedUart::sendListDataSlot(QByteArray sendData, bool isRetry)
{
    m_isSending = true;
    if (!addCrc32(sendData)) {
        LED_LOG(QStringLiteral("frame too long to send:%1").arg(sendData.size()));
        m_isSending = false;
        return;
    }
    if (m_serialPort && m_serialPort->isOpen())
        m_serialPort->write(sendData);
    // Set before the first sleep, because the parser runs from a timer on this thread and can put
    // it to 0 only once events are handled again.
    m_ack.state = 1;
    LED_LOG(QStringLiteral("S:") + spacedHex(sendData));
    if (isRetry) {
        // Wait for the answer (received frames are cut and parsed meanwhile); no re-send.
        for (int check = 0; check < kAnswerChecks && m_ack.state == 1 && !m_stopping; ++check)
            Config::msSleep(kAnswerCheckMs);
    }
    // Released whether an answer came, the 40 checks of 50 ms ran out or a stop was requested.
    m_isSending = false;
}
