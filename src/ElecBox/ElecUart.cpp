#include "ElecBox/ElecUart.h"

#include "Cloud/CloudSingleton.h"
#include "Config/Config.h"
#include "Global/IoControl.h"
#include "Platform/Platform.h"
#include "Util/file/MVFileInterface.h"
#include "Util/file/UpgradeStaging.h"
#include "log/log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSerialPort>
#include <QTimer>

#include <cmath>
#include <csignal>

#define ELEC_LOG(text) LOG_INFO("elec", (text))

namespace {

const int kRecTickMs = 10;
const int kSendTickMs = 50;
const int kAckCheckMs = 50;
const int kAckChecks = 40;
const int kResends = 3;
const int kLoginAttempts = 5;
const int kZeroBytes = 40000;
// A frame that stays incomplete while the line is quiet this long was cut off (the board
// writes each frame whole; the longest takes under 200 ms on the line).
const int kStalePartialMs = 1000;

double initialScale()
{
    if (!Platform::isSandbox())
        return 1.0;
    bool ok = false;
    const double scale = qEnvironmentVariable("MV410_ELEC_PAUSE_SCALE").toDouble(&ok);
    return ok && scale >= 0.0 && scale <= 1.0 ? scale : 1.0;
}

std::atomic<double> &scaleValue()
{
    static std::atomic<double> scale{initialScale()};
    return scale;
}

// The firmware step's record of the image it sends (see ElecUart.h).
struct UpgradeRecord
{
    QByteArray md5;
    QString fromVersion;
    int fails = 0;
};

const char kRecordGroup[] = "DeviceOption";

UpgradeRecord readRecord()
{
    auto key = [](const char *name, const QVariant &fallback) {
        return Config::readIniPara(QLatin1String(kRecordGroup), QLatin1String(name), fallback,
                                   QStringLiteral(INIT_INI_PATH));
    };
    UpgradeRecord record;
    record.md5 = key("McuUpgradeMd5", QString()).toString().toLatin1();
    record.fromVersion = key("McuUpgradeFromVer", QString()).toString();
    record.fails = key("McuUpgradeFails", 0).toInt();
    return record;
}

void writeRecord(const UpgradeRecord &record)
{
    Config::writeIniPara(
        QLatin1String(kRecordGroup),
        {QStringLiteral("McuUpgradeMd5"), QStringLiteral("McuUpgradeFromVer"), QStringLiteral("McuUpgradeFails")},
        {QString::fromLatin1(record.md5), record.fromVersion, record.fails}, QStringLiteral(INIT_INI_PATH));
}

// In a device sandbox, etc/sim/firmware-cut may name a step of the firmware step (1 before the
// version question, 2 before the start frame, 3 when half the chunks have gone, 4 after the
// last chunk was answered, 5 after the staging was emptied): the process is killed hard there,
// as a power loss there would stop it.
void cutBefore(int step)
{
    if (!Platform::isSandbox())
        return;
    QFile file(Platform::sysroot() + QStringLiteral("/etc/sim/firmware-cut"));
    if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toInt() == step) {
        LOG_INFO("elec", QStringLiteral("firmware step cut at %1").arg(step));
        std::raise(SIGKILL);
    }
}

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

ElecUart::ElecUart(QObject *parent) : SerialPortObj(0x02, "elec", ElecFrame::CmdSampleData, parent)
{
    connect(&m_elecFrame, &ElecFrame::sendDataSig, this, &SerialPortObj::sendDataSig);
    connect(this, &SerialPortObj::sendErrSig, this, &ElecUart::slotSendErr, Qt::QueuedConnection);
}

ElecUart::~ElecUart()
{
    delete m_sendTimer;
    delete m_recTimer;
}

void ElecUart::setPortName(const QString &portName)
{
    m_portName = portName;
}

QString ElecUart::showText() const
{
    QMutexLocker lock(&m_textMutex);
    return m_showText;
}

void ElecUart::setShowText(const QString &text)
{
    QMutexLocker lock(&m_textMutex);
    m_showText = text;
}

void ElecUart::setPauseScale(double scale)
{
    scaleValue() = scale;
}

double ElecUart::pauseScale()
{
    return scaleValue();
}

void ElecUart::pause(int ms)
{
    Config::msSleep(unsigned(std::lround(ms * pauseScale())));
}

// ---- start-up --------------------------------------------------------------------------

void ElecUart::startThread()
{
    ELEC_LOG(QStringLiteral("ElecUart::startThread"));
    setShowText(QString());
    m_isInitOver = false;
    seriaPortInit();
    restartMcuPower();
    elecLogin();
    m_isInitOver = true;

    if (!m_stopping) {
        QEventLoop loop;
        loop.exec();
    }
    finishThread();
}

void ElecUart::finishThread()
{
    if (m_sendTimer)
        m_sendTimer->stop();
    if (m_recTimer)
        m_recTimer->stop();
    delete m_sendTimer;
    delete m_recTimer;
    m_sendTimer = nullptr;
    m_recTimer = nullptr;
    if (m_serialPort) {
        if (m_serialPort->isOpen())
            m_serialPort->close();
        delete m_serialPort;
        m_serialPort = nullptr;
    }
}

bool ElecUart::seriaPortInit()
{
    if (m_portName.isEmpty()) {
        ELEC_LOG(QStringLiteral("portName Empty"));
        return false;
    }
    m_serialPort = new QSerialPort();
    m_serialPort->setPortName(Platform::path(m_portName));
    if (!m_serialPort->open(QIODevice::ReadWrite)) {
        ELEC_LOG(QStringLiteral("can not open ") + m_portName);
        return false;
    }
    m_serialPort->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    m_serialPort->setParity(QSerialPort::NoParity);
    m_serialPort->setDataBits(QSerialPort::Data8);
    m_serialPort->setStopBits(QSerialPort::OneStop);
    m_serialPort->setFlowControl(QSerialPort::NoFlowControl);

    m_recTimer = new QTimer();
    connect(m_recTimer, &QTimer::timeout, this, &ElecUart::recUartTimerout);
    m_recTimer->start(kRecTickMs);
    m_sendTimer = new QTimer();
    connect(m_sendTimer, &QTimer::timeout, this, &ElecUart::getSendDataTimeout);
    m_sendTimer->start(kSendTickMs);
    return true;
}

void ElecUart::switchBoardPower(bool on)
{
    // Complete frames already on the line are kept; the rest of a frame is not.
    readSerialPort();
    dropPartialFrame(on ? QStringLiteral("power on") : QStringLiteral("power off"));
    if (!on)
        m_elecFrame.noteBoardRestart(QStringLiteral("power switched off"));
    IoControl::switchMcuPower(on);
}

void ElecUart::dropPartialFrame(const QString &why)
{
    if (m_cutter.pending() == 0)
        return;
    ELEC_LOG(
        QStringLiteral("partial frame dropped (%1):%2").arg(why, QString::fromLatin1(m_cutter.pendingBytes().toHex())));
    m_cutter.clear();
}

void ElecUart::restartMcuPower()
{
    switchBoardPower(false);
    pause(2000);
    if (m_serialPort) {
        // Zero bytes flush whatever the board's receiver holds while it is unpowered.
        const QByteArray zeroData(kZeroBytes, '\0');
        ELEC_LOG(QStringLiteral("zeroData size:%1").arg(zeroData.size()));
        const qint64 sent = m_serialPort->isOpen() ? m_serialPort->write(zeroData) : -1;
        const bool flushed = m_serialPort->isOpen() && m_serialPort->flush();
        ELEC_LOG(QStringLiteral("Send size:%1;bFlush:%2").arg(sent).arg(flushed ? 1 : 0));
        pause(5000);
    }
    switchBoardPower(true);
    pause(15000);
}

void ElecUart::elecLogin()
{
    ELEC_LOG(QStringLiteral("elecLogin"));
    if (!mcuLogin()) {
        ELEC_LOG(QStringLiteral("elecLogin failed"));
        return;
    }
    elecUprade();
    getVersion();
    getElecParam();
}

bool ElecUart::mcuLogin()
{
    for (int i = 0; i < kLoginAttempts && !m_stopping; ++i) {
        if (m_elecFrame.loginCmd())
            return true;
    }
    return false;
}

// ---- firmware upgrade ------------------------------------------------------------------

QString ElecUart::upgradeDir()
{
    return QStringLiteral("/root/MV410/Upgrade/");
}

QString ElecUart::mcuImagePath()
{
    return upgradeDir() + QStringLiteral("MV410_MCU.bin");
}

QString ElecUart::mcuMd5FilePath()
{
    return upgradeDir() + QStringLiteral("MD5");
}

bool ElecUart::isUpgradeMcu()
{
    const bool fromCloud = Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("isUpgradeOk"), false,
                                               QStringLiteral(INIT_INI_PATH));
    ELEC_LOG(QStringLiteral("isUpgradeOk:%1").arg(fromCloud ? 1 : 0));
    const QString mcuName = mcuImagePath();
    ELEC_LOG(QStringLiteral("mcuName:%1").arg(mcuName));
    if (!QFileInfo::exists(Platform::path(mcuName))) {
        ELEC_LOG(mcuName + QStringLiteral(" not exists"));
        if (fromCloud)
            setCloudStatus(UPGRADE_FILE_NOT_EXIST, QStringLiteral("Mcu upgrade file is not exist"));
        if (!readRecord().md5.isEmpty())
            writeRecord(UpgradeRecord());
        return false;
    }
    if (fromCloud) {
        ELEC_LOG(QStringLiteral("Cloud upgrade"));
        const QString zipName = Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("ZipName"),
                                                    QString(), QStringLiteral(INIT_INI_PATH));
        if (!zipName.contains(QLatin1String(".zip"), Qt::CaseSensitive)) {
            setCloudStatus(UPGRADE_FAILED, QStringLiteral("Zip name error"));
            emptyUpgradeDir();
            return false;
        }
    } else {
        ELEC_LOG(QStringLiteral("Udisk upgrade"));
    }
    // The firmware belongs to the package's application: while the start script has not
    // installed that whole, the device stays the old version, firmware included.
    // (A staging without a sound application digest is damaged: the digest check drops it.)
    if (!UpgradeStaging::stagedAppDigest().isEmpty() && !UpgradeStaging::applicationInstalled()) {
        ELEC_LOG(QStringLiteral("application of the staged upgrade not installed, firmware not sent"));
        return false;
    }
    return true;
}

bool ElecUart::chkMcuMd5()
{
    const QByteArray calcMd5 = MVFileInterface::getFileMd5(mcuImagePath());
    QByteArray content;
    if (!MVFileInterface::readSmallFile(mcuMd5FilePath(), MVFileInterface::kSmallFileLimit, content)) {
        ELEC_LOG(QStringLiteral("md5File.open failed"));
        return false;
    }
    QByteArray appMd5;
    QByteArray mcuMd5;
    MVFileInterface::getAllMd5(content, appMd5, mcuMd5);
    ELEC_LOG(QStringLiteral("calcMcuMd5:") + QString::fromLatin1(calcMd5));
    ELEC_LOG(QStringLiteral("chkMcuMd5:") + QString::fromLatin1(mcuMd5));
    // An unreadable image and a missing digest are no match; nor is a digest file that does
    // not name the package's application (every staging writes both).
    return !calcMd5.isEmpty() && calcMd5 == mcuMd5 && !UpgradeStaging::stagedAppDigest().isEmpty();
}

void ElecUart::setCloudStatus(EM_UpgaradeStatus status, const QString &errInfo)
{
    ELEC_LOG(QStringLiteral("errInfo:") + errInfo);
    const QString zipName = Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("ZipName"), QString(),
                                                QStringLiteral(INIT_INI_PATH));
    CloudSingleton::getInstance()->cloudThread()->setUpgradeStatus(zipName, status, errInfo);
    Config::writeIniPara(QStringLiteral("CloudService"), {QStringLiteral("isUpgradeOk"), QStringLiteral("ZipName")},
                         {false, QString()}, QStringLiteral(INIT_INI_PATH));
    Config::sync();
}

void ElecUart::slotElecUpdating(int index)
{
    if (index == m_packCount / 2)
        cutBefore(3);
    if (index >= m_packCount)
        m_isUpdateOver = true;
}

qint64 ElecUart::maxSendableImageBytes()
{
    // Head, length, command, status, chunk count, index, data and CRC of one chunk frame.
    const qint64 frameBytes = 15 + ElecFrame::kChunkSize;
    const qint64 chunkUs = frameBytes * 10 * 1000000 / 115200 + qint64(kSendTickMs) * 1000;
    const qint64 chunks = qint64(kUpgradeWaitSeconds) * 1000000 / chunkUs;
    // The image's own CRC goes in the last chunk.
    return chunks * ElecFrame::kChunkSize - 4;
}

bool ElecUart::emptyUpgradeDir()
{
    // The image first: once it is gone, nothing can send it again. While it stays, the rest
    // stays with it, so that the next start judges the same staging.
    const QString image = Platform::path(mcuImagePath());
    if ((QFileInfo::exists(image) || QFileInfo(image).isSymLink()) && !QFile::remove(image)) {
        ELEC_LOG(QStringLiteral("cannot remove ") + mcuImagePath());
        return false;
    }
    const bool emptied = MVFileInterface::deleteDirFiles(upgradeDir());
    Config::sync();
    return emptied;
}

void ElecUart::upgradeInstalled(bool fromCloud)
{
    // Reported before the staging goes: a start cut off after this finds the image staged and
    // the board on its new firmware, and only empties the staging.
    if (fromCloud)
        setCloudStatus(UPGRADE_INSTALLED, QString());
    if (emptyUpgradeDir()) {
        writeRecord(UpgradeRecord());
    } else {
        // The record stays: while the board reports another version than before, this image is
        // not sent again.
        ELEC_LOG(QStringLiteral("fault: firmware installed, but the staging folder cannot be emptied"));
    }
    cutBefore(5);
    m_upgradeOutcome = UpgradeOutcome::Installed;
}

void ElecUart::upgradeFailed(bool fromCloud, const QString &why)
{
    ELEC_LOG(why);
    // The transfer has ended: no chunk goes out after it.
    m_elecFrame.setUpdateImage(QByteArray(), 0);
    UpgradeRecord record = readRecord();
    ++record.fails;
    if (record.fails < kUpgradeAttempts) {
        // The staged files stay for the next start; a cloud package learns the outcome then.
        writeRecord(record);
        m_upgradeOutcome = UpgradeOutcome::RetryPending;
        return;
    }
    ELEC_LOG(QStringLiteral("firmware not installed after %1 attempts, staged upgrade dropped").arg(record.fails));
    if (!emptyUpgradeDir())
        ELEC_LOG(QStringLiteral("fault: the staging folder cannot be emptied"));
    writeRecord(UpgradeRecord());
    if (fromCloud)
        setCloudStatus(UPGRADE_FAILED, why);
    m_upgradeOutcome = UpgradeOutcome::GaveUp;
}

void ElecUart::elecUprade()
{
    m_upgradeOutcome = UpgradeOutcome::None;
    if (!isUpgradeMcu()) {
        ELEC_LOG(QStringLiteral("isUpgradeMcu false"));
        return;
    }
    ELEC_LOG(QStringLiteral("elecUprade"));
    const bool fromCloud = Config::readIniPara(QStringLiteral("CloudService"), QStringLiteral("isUpgradeOk"), false,
                                               QStringLiteral(INIT_INI_PATH));
    if (!chkMcuMd5()) {
        ELEC_LOG(QStringLiteral("Mcu md5 error"));
        if (fromCloud)
            setCloudStatus(UPGRADE_FAILED, QStringLiteral("Mcu md5 error"));
        emptyUpgradeDir();
        return;
    }
    // A rejected image (see setElecUpdateFile) sends nothing to the board and is not kept.
    m_packCount = m_elecFrame.setElecUpdateFile(Platform::path(mcuImagePath()));
    if (m_packCount <= 0) {
        ELEC_LOG(QStringLiteral("Mcu upgrade file error"));
        if (fromCloud)
            setCloudStatus(UPGRADE_FAILED, QStringLiteral("Mcu upgrade file error"));
        emptyUpgradeDir();
        return;
    }

    // Which firmware the board runs before this image goes, once per image.
    const QByteArray md5 = MVFileInterface::getFileMd5(mcuImagePath());
    cutBefore(1);
    if (!m_elecFrame.verionCmd())
        ELEC_LOG(QStringLiteral("version before the firmware step not answered"));
    const QString boardVersion = m_elecFrame.mcuVersion();
    UpgradeRecord record = readRecord();
    if (record.md5 == md5) {
        if (!record.fromVersion.isEmpty() && !boardVersion.isEmpty() && boardVersion != record.fromVersion) {
            ELEC_LOG(QStringLiteral("staged firmware already installed (board %1, before %2), not sent again")
                         .arg(boardVersion, record.fromVersion));
            m_elecFrame.setUpdateImage(QByteArray(), 0);
            upgradeInstalled(fromCloud);
            m_upgradeOutcome = UpgradeOutcome::None;
            return;
        }
        ELEC_LOG(QStringLiteral("firmware sent again, attempt %1").arg(record.fails + 1));
    } else {
        record = UpgradeRecord{md5, boardVersion, 0};
        writeRecord(record);
    }

    ELEC_LOG(QStringLiteral("Upgrade mcu start"));
    setShowText(QCoreApplication::translate("QObject", "设备正在升级，请勿断电..."));
    const QMetaObject::Connection progress =
        connect(&m_elecFrame, &ElecFrame::sigElecUpdating, this, &ElecUart::slotElecUpdating);
    m_isUpdateOver = false;
    m_updateBrokenOff = false;
    m_upgrading = true;
    cutBefore(2);
    m_elecFrame.elecUpdateStartCmd(0);
    // The board's answers drive the transfer while this waits (the link keeps receiving,
    // parsing and sending). A frame of it the link gives up on ends the transfer: nothing
    // sends the next chunk after that.
    for (int i = 0; i < kUpgradeWaitSeconds && !m_isUpdateOver && !m_updateBrokenOff && !m_stopping; ++i)
        Config::msSleep(1000);
    m_upgrading = false;
    disconnect(progress);

    if (m_isUpdateOver) {
        cutBefore(4);
        upgradeInstalled(fromCloud);
        restartMcuPower();
        if (!mcuLogin())
            ELEC_LOG(QStringLiteral("mcuLogin failed"));
        return;
    }
    if (m_stopping)
        return; // the link is being stopped: the next start runs the upgrade again
    upgradeFailed(fromCloud,
                  m_updateBrokenOff ? QStringLiteral("Upgrade mcu broken off") : QStringLiteral("Upgrade mcu timeout"));
}

void ElecUart::getVersion()
{
    if (!m_elecFrame.verionCmd())
        ELEC_LOG(QStringLiteral("ElecUart::getVersion failed"));
}

void ElecUart::getElecParam()
{
    ELEC_LOG(QStringLiteral("getElecParam"));
    m_elecFrame.getElecParamCmd();
    Config::msSleep(1000);
    m_elecFrame.getElecThParamCmd();
    Config::msSleep(1000);
}

// ---- receiving -------------------------------------------------------------------------

void ElecUart::readSerialPort()
{
    if (!m_serialPort || !m_serialPort->isOpen())
        return;
    const QByteArray bytes = m_serialPort->readAll();
    if (bytes.isEmpty()) {
        if (m_cutter.pending() > 0 && m_lastBytes.isValid() && m_lastBytes.elapsed() >= kStalePartialMs)
            dropPartialFrame(QStringLiteral("line quiet"));
        return;
    }
    m_lastBytes.start();
    m_cutter.feed(bytes, m_recQueue);
}

void ElecUart::recUartTimerout()
{
    if (!m_recTimer)
        return;
    m_recTimer->stop();
    readSerialPort();
    const QByteArray frame = getRecQueue();
    if (!frame.isEmpty())
        m_elecFrame.parseFrame(frame, m_ack);
    if (m_recTimer)
        m_recTimer->start(kRecTickMs);
}

// ---- sending ---------------------------------------------------------------------------

void ElecUart::sendDataSlot(QByteArray data, bool retry, quint32 ticket)
{
    m_sendQueue.append(SendEntry{data, retry, ticket});
}

quint16 ElecUart::commandOf(const QByteArray &frame)
{
    return frame.size() > 5 ? quint16((quint8(frame.at(4)) << 8) | quint8(frame.at(5))) : 0;
}

int ElecUart::queuedIndex(quint16 cmd) const
{
    for (int i = 0; i < m_sendQueue.size(); ++i) {
        if (commandOf(m_sendQueue.at(i).frame) == cmd)
            return i;
    }
    return -1;
}

int ElecUart::nextSendable() const
{
    if (!m_holdSend)
        return m_sendQueue.isEmpty() ? -1 : 0;
    const int login = queuedIndex(ElecFrame::CmdLogin);
    return login >= 0 ? login : queuedIndex(ElecFrame::CmdCardState);
}

void ElecUart::getSendDataTimeout()
{
    if (!m_sendTimer)
        return;
    const int at = nextSendable();
    if (at < 0)
        return;
    m_sendTimer->stop();
    const SendEntry entry = m_sendQueue.takeAt(at);
    m_sending = true;
    sendDataToUart(entry.frame, entry.retry, entry.ticket);
    m_sending = false;
    if (m_sendTimer)
        m_sendTimer->start(kSendTickMs);
    if (m_cyclePending) {
        // Run from the event loop: this timer's ticks, which write the login, do not reach
        // their own slot while it runs.
        m_cyclePending = false;
        m_holdSend = true;
        QTimer::singleShot(0, this, [this] { errorPowerCycle(); });
    }
}

void ElecUart::writeFrame(const QByteArray &frame)
{
    if (m_serialPort && m_serialPort->isOpen())
        m_serialPort->write(frame);
}

void ElecUart::sendDataToUart(const QByteArray &frame, bool retry, quint32 ticket)
{
    QByteArray out = frame;
    if (!addCrc32(out)) {
        ELEC_LOG(QStringLiteral("frame too long to send:%1").arg(frame.size()));
        return;
    }
    if (retry) {
        m_elecFrame.setInFlight(commandOf(out), out, ticket);
    }
    writeFrame(out);
    QString text = QStringLiteral("S:") + spacedHex(out);
    ELEC_LOG(text);
    m_ack.state = 1;
    if (!retry)
        return;

    for (int resend = 0; resend < kResends; ++resend) {
        // 40 checks 50 ms apart; the re-send follows 50 ms after the last one.
        for (int check = 0; check < kAckChecks; ++check) {
            if (m_ack.state != 1 || m_stopping)
                return;
            Config::msSleep(kAckCheckMs);
        }
        writeFrame(out);
        m_elecFrame.noteResent();
        text.prepend(QLatin1Char('S'));
        ELEC_LOG(text);
        m_ack.state = 1;
    }
    if (m_elecFrame.frameGivenUp(ticket)) {
        ELEC_LOG(QStringLiteral("send failure, frame dropped:") + QString::fromLatin1(out.toHex()));
        return;
    }
    const quint16 cmd = commandOf(out);
    if (m_upgrading && (cmd == ElecFrame::CmdUpdateStart || cmd == ElecFrame::CmdUpdateTran))
        m_updateBrokenOff = true;
    emit sendErrSig(out);
}

void ElecUart::slotSendErr(QByteArray cmd)
{
    ELEC_LOG(QStringLiteral("slotSendErr:") + QString::fromLatin1(cmd.toHex()));
    if (m_powerCycledOnError || m_stopping)
        return;
    m_powerCycledOnError = true;
    if (m_sending) {
        // Delivered inside the wait of another frame: the cycle follows once that send has
        // ended, so that its re-sends never reach a board that is switched off.
        m_cyclePending = true;
        return;
    }
    errorPowerCycle();
}

void ElecUart::errorPowerCycle()
{
    m_holdSend = true;
    ELEC_LOG(QStringLiteral("send queue held for the power cycle, frames waiting:%1").arg(m_sendQueue.size()));
    // The last frame written leaves the port before the power goes.
    if (m_serialPort && m_serialPort->isOpen())
        m_serialPort->waitForBytesWritten(100);
    switchBoardPower(false);
    pause(3000);
    switchBoardPower(true);
    pause(3000);
    const bool loggedIn = !m_stopping && mcuLogin();
    if (loggedIn) {
        // The board has started over and reports no card that went while it was off: its card
        // state goes out before the held frames. The send tick writes it (and waits for its
        // answer) within this wait.
        m_elecFrame.askCardStateAfterRestart();
        while (!m_stopping && m_sendTimer && queuedIndex(ElecFrame::CmdCardState) >= 0)
            Config::msSleep(kSendTickMs);
    }
    m_holdSend = false;
    if (!loggedIn)
        ELEC_LOG(QStringLiteral("mcuLogin failed"));
    ELEC_LOG(QStringLiteral("send queue released, frames waiting:%1").arg(m_sendQueue.size()));
}
