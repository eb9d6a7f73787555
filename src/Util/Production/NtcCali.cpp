/*
 * Compares the board's heater sensor with a reference thermometer on a serial fixture and stores
 * the difference as an offset on the board. startNtcCali runs the stages in order: open the
 * fixture, heat, soak, then either check alone or measure, write the offset and check the result.
 * A stage runs while the text is still empty, and the port is closed at the end in every case. The
 * lower part of the fixture link builds and verifies frames; the procedures see just a
 * temperature. waitHeat also serves the LED procedures.
 */
#include "Util/Production/NtcCali.h"

#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "ElecBox/SerialPortObj.h"
#include "Global/TestVarSingleton.h"
#include "Platform/Platform.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/ProductionTiming.h"

#include <QSerialPort>

#include <algorithm>

using ProductionSampling::say;

namespace {

const char *const kToolPort = "/dev/ttyXRUSB1";

constexpr int kStatusWaitMs = 500;
constexpr int kTempWaitMs = 100;
constexpr int kTries = 2;
// 1800 polls of 100 ms make 180 seconds of waiting for the heater.
constexpr int kHeatPolls = 1800;
constexpr int kSoakSeconds = 100;
constexpr int kCaliCycles = 600;
constexpr int kCaliWindow = 10;
constexpr int kCheckPairs = 11;
// Slightly above 0.4, so readings four tenths apart still pass when the float subtraction lands a
// little over 0.4.
constexpr double kMaxSpread = 0.41;

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

bool cardPulled()
{
    return TestVarSingleton::getInstance()->cardState == 0;
}

QString num(float v)
{
    return QString::number(double(v));
}

// Both spreads within 0.41 degrees (logged).
bool stable(const QList<float> &dev, const QList<float> &fix)
{
    const float spreadDev = NtcCali::spreadOf(dev);
    const float spreadFix = NtcCali::spreadOf(fix);
    say(QStringLiteral("devMaxDif:%1").arg(num(spreadDev)));
    say(QStringLiteral("toolMaxDif:%1").arg(num(spreadFix)));
    return double(spreadDev) <= kMaxSpread && double(spreadFix) <= kMaxSpread;
}

void logAverages(const QList<float> &dev, const QList<float> &fix, float &avgDev, float &avgFix)
{
    avgDev = NtcCali::averageOf(dev);
    avgFix = NtcCali::averageOf(fix);
    say(QStringLiteral("devTempAvg:%1").arg(num(avgDev)));
    say(QStringLiteral("toolTempAvg:%1").arg(num(avgFix)));
}

} // namespace

NtcCali *NtcCali::getInstance()
{
    static NtcCali instance;
    return &instance;
}

// -- the fixture link

bool NtcCali::seriaPortInit()
{
    // The port object is created on first use and kept until seriaPortUnInit. A port that is
    // already open counts as success and keeps its settings, so repeated calls do no harm.
    if (!m_port)
        m_port = new QSerialPort();
    if (m_port->isOpen())
        return true;
    m_port->setPortName(Platform::path(QLatin1String(kToolPort)));
    if (!m_port->open(QIODevice::ReadWrite)) {
        say(QStringLiteral("Can not open %1").arg(QLatin1String(kToolPort)));
        return false;
    }
    m_port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void NtcCali::seriaPortUnInit()
{
    if (!m_port)
        return;
    if (m_port->isOpen())
        m_port->close();
    delete m_port;
    m_port = nullptr;
}

QByteArray NtcCali::requestFrame(int command)
{
    QByteArray frame;
    frame.append(char(0x7B));
    frame.append(char(0x02));
    frame.append(char(0x00));
    frame.append(char(0x00));
    frame.append(char((command >> 8) & 0xFF));
    frame.append(char(command & 0xFF));
    frame.append(char(0xFF));
    // The length counts the seven bytes present now, without the CRC that follows: a request
    // carries 00 07 and is 11 bytes long in full.
    frame[2] = char((frame.size() >> 8) & 0xFF);
    frame[3] = char(frame.size() & 0xFF);
    SerialPortObj::addCrc32(frame);
    return frame;
}

void NtcCali::sendToTool(QByteArray frame)
{
    SerialPortObj::addCrc32(frame);
    if (m_port)
        m_port->write(frame);
}

void NtcCali::sendCmd(int command)
{
    QByteArray frame = requestFrame(command);
    // sendToTool adds the CRC itself, so the four bytes from requestFrame come off first;
    // otherwise the frame would carry two.
    frame.chop(4);
    sendToTool(frame);
}

// Cuts away the bytes before the frame head in the caller's buffer, even when it then returns
// false for an incomplete frame. The length excludes the four CRC bytes: with length 9 the frame
// is complete from 13 bytes on, as 9 + 3 < 13.
bool NtcCali::checkRecData(QByteArray &data)
{
    if (data.size() < 5)
        return false;
    const int head = data.indexOf(QByteArray("\x7B\x02", 2));
    if (head < 0)
        return false;
    data.remove(0, head);
    if (data.size() < 4)
        return false;
    const int length = (quint8(data.at(2)) << 8) | quint8(data.at(3));
    return length + 3 < data.size();
}

// Gives back one verified frame or an empty array, which the callers treat as no answer. Bytes
// after the frame are ignored.
QByteArray NtcCali::answerFrame(QByteArray data, quint16 command)
{
    if (!checkRecData(data))
        return QByteArray();
    const int length = (quint8(data.at(2)) << 8) | quint8(data.at(3));
    // A frame must at least hold its head, length and command, and fit the CRC work area.
    if (length < 6 || length > SerialPortObj::kMaxSendFrame)
        return QByteArray();
    const QByteArray frame = data.left(length + 4);
    const quint16 cmd = quint16((quint8(frame.at(4)) << 8) | quint8(frame.at(5)));
    // An answer to another command, such as a late one from the previous exchange, is refused
    // before its CRC is looked at.
    if (cmd != command)
        return QByteArray();
    // The CRC covers the first `length` bytes and follows them with the high byte first.
    const quint32 crc = SerialPortObj::crc32Bytes(frame.constData(), length);
    const quint32 got = (quint32(quint8(frame.at(length))) << 24) | (quint32(quint8(frame.at(length + 1))) << 16) |
                        (quint32(quint8(frame.at(length + 2))) << 8) | quint32(quint8(frame.at(length + 3)));
    return crc == got ? frame : QByteArray();
}

bool NtcCali::decodeTemp(const QByteArray &frame, float &temp)
{
    if (frame.size() < 4)
        return false;
    const int length = (quint8(frame.at(2)) << 8) | quint8(frame.at(3));
    // Length 9 is the least that puts bytes 7 and 8 inside the checked part of the frame. They
    // hold unsigned tenths of a degree: 0x01 0x72 is 370, so 37.0.
    if (length < 9)
        return false;
    temp = float(quint8(frame.at(7)) * 256 + quint8(frame.at(8))) / 10.0f;
    return true;
}

// Waits the full time and then takes whatever has arrived; an answer that is late or cut short
// fails in answerFrame and costs the caller one of its two tries.
QByteArray NtcCali::exchange(int command, int waitMs)
{
    sendCmd(command);
    Config::msSleep(unsigned(waitMs));
    return m_port ? m_port->readAll() : QByteArray();
}

bool NtcCali::checkToolStatus()
{
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const QByteArray frame = answerFrame(exchange(kCmdStatus, kStatusWaitMs), kCmdStatus);
        // An empty frame gives length 0, so byte 7 is read only when the frame reaches that far.
        const int length = frame.size() >= 4 ? ((quint8(frame.at(2)) << 8) | quint8(frame.at(3))) : 0;
        if (length >= 8 && quint8(frame.at(7)) == 1)
            return true;
    }
    return false;
}

float NtcCali::getToolTemp()
{
    for (int attempt = 0; attempt < kTries; ++attempt) {
        float temp = 0.0f;
        if (decodeTemp(answerFrame(exchange(kCmdTemp, kTempWaitMs), kCmdTemp), temp))
            return temp;
    }
    // 0.0 stands for no answer. It cannot pass as a temperature: mixed with real readings it
    // breaks the spread limit, and a window full of zeros fails the limits on the averages.
    return 0.0f;
}

QString NtcCali::initTempTool()
{
    if (!seriaPortInit()) {
        say(QStringLiteral("seriaPortInit false"));
        return QStringLiteral("打开工装串口失败");
    }
    if (!checkToolStatus()) {
        say(QStringLiteral("checkToolStatus false"));
        return QStringLiteral("工装状态错误");
    }
    return QString();
}

QString NtcCali::startTempTool()
{
    say(QStringLiteral("NtcCali::startTempTool"));
    return initTempTool();
}

// -- the procedures

QString NtcCali::startNtcCali(int mode, float &value)
{
    say(QStringLiteral("NtcCali::startNtcCali"));
    QString text = initTempTool();
    if (text.isEmpty()) {
        text = waitHeat(pulledText());
        if (!text.isEmpty())
            say(QStringLiteral("waitHeat false"));
    }
    // Soaks for 100 seconds after the heater reports ready, looking at the card once a second.
    if (text.isEmpty()) {
        for (int second = 0; second < kSoakSeconds; ++second) {
            if (cardPulled()) {
                text = pulledText();
                break;
            }
            ProductionTiming::sleep(1000);
        }
    }
    // With a nonzero mode the offset on the board is left alone and `value` receives the board's
    // average temperature; with mode 0 it receives the measured difference.
    if (text.isEmpty() && mode != 0) {
        text = checkTempDif(value);
    } else if (text.isEmpty()) {
        // The difference is measured with the offset at 0, so the new offset replaces the old one
        // and is not a correction on top of it.
        writeOffset(0);
        ProductionTiming::sleep(1000);
        QString err;
        if (!getTempDif(value, err)) {
            say(QStringLiteral("getTempDif false"));
            // An empty `err` covers both running out of cycles and a card pulled during the
            // measurement, so both end with this text.
            text = err.isEmpty() ? QStringLiteral("校准超时") : err;
        } else {
            writeOffset(offsetOf(value));
            ProductionTiming::sleep(10000);
            // The check writes an average temperature into its argument; the scratch variable
            // keeps the measured difference in `value`.
            float scratch = 0.0f;
            text = checkTempDif(scratch);
            // A failed check leaves the board with offset 0, not with the one it had before the
            // calibration.
            if (!text.isEmpty())
                writeOffset(0);
            ProductionTiming::sleep(5000);
            board()->getElecParamCmd();
        }
    }
    seriaPortUnInit();
    return text;
}

QString NtcCali::waitHeat(const QString &pulledText)
{
    say(QStringLiteral("waitHeat"));
    board()->elecHeatStartCmd(1, kHeatTarget);
    ProductionTiming::sleep(1000);
    for (int poll = 0; poll < kHeatPolls; ++poll) {
        // State 2 ends the wait. It is tested before the card, so a heater that is ready wins over
        // a card pulled in the same poll. The heater is left running on every return.
        if (board()->heatState() == 2)
            return QString();
        if (cardPulled())
            return pulledText;
        ProductionTiming::sleep(100);
    }
    return QStringLiteral("加热超时");
}

bool NtcCali::getDevRawData(SampleRawData &record, QString &err)
{
    return ProductionSampling::getDevRawData(record, err);
}

float NtcCali::spreadOf(const QList<float> &values)
{
    if (values.isEmpty())
        return 0.0f;
    QList<float> sorted = values;
    // tempSort has to order upwards: with the opposite order the spread would be negative and pass
    // every upper limit.
    std::sort(sorted.begin(), sorted.end(), tempSort);
    return sorted.last() - sorted.first();
}

float NtcCali::averageOf(const QList<float> &values)
{
    float sum = 0.0f;
    for (float v : values)
        sum += v;
    return values.isEmpty() ? 0.0f : sum / float(values.size());
}

// Accepts a window when both sensors are steady, the board's average lies in 36.5 to 39.5 and the
// difference within 1.5 either way. Averages of 38.0 and 37.25 give 0.75. `dif` is written on
// acceptance alone, so a refused window leaves it untouched.
bool NtcCali::acceptCaliWindow(const QList<float> &dev, const QList<float> &fix, float &dif)
{
    if (!stable(dev, fix))
        return false;
    float avgDev = 0, avgFix = 0;
    logAverages(dev, fix, avgDev, avgFix);
    const float d = avgDev - avgFix;
    if (avgDev < 36.5f || avgDev > 39.5f || d < -1.5f || d > 1.5f)
        return false;
    dif = d;
    return true;
}

// Stricter than the calibration window: here the fixture's average must lie in 36.5 to 38.5 and
// the difference within 0.5 either way. Averages of 37.75 and 37.0 differ by 0.75 and fail, though
// a calibration would accept them.
QString NtcCali::checkWindow(const QList<float> &dev, const QList<float> &fix, float &target)
{
    if (!stable(dev, fix))
        return QStringLiteral("温度不稳定");
    float avgDev = 0, avgFix = 0;
    logAverages(dev, fix, avgDev, avgFix);
    const float d = avgDev - avgFix;
    say(QStringLiteral("temp dif:%1").arg(num(d)));
    if (avgFix < 36.5f || avgFix > 38.5f || d < -0.5f || d > 0.5f)
        return QStringLiteral("检测偏差过大");
    target = avgDev;
    return QString();
}

// Converts to tenths and cuts towards zero: 0.75 gives 7, -0.75 gives -7, and less than a tenth
// gives 0. With the accepted differences the result stays within -15 to 15.
qint32 NtcCali::offsetOf(float dif)
{
    return qint32(dif * 10);
}

void NtcCali::writeOffset(qint32 tenths)
{
    board()->setElecParamCmd(true, {{McuNtcCaliValue, tenths}});
}

// Adds to both lists or to neither, so equal indexes belong to the same moment. A fixture that
// does not answer still adds its 0.0; only a silent board makes the call fail.
bool NtcCali::samplePair(QList<float> &dev, QList<float> &fix, QString &err)
{
    SampleRawData record;
    if (!getDevRawData(record, err))
        return false;
    const float d = float(record.heatTemp);
    const float f = getToolTemp();
    say(QStringLiteral("devTemp:%1").arg(num(d)));
    say(QStringLiteral("toolTemp:%1").arg(num(f)));
    dev.append(d);
    fix.append(f);
    return true;
}

// Slides a window of ten pairs over up to 600 cycles and stops at the first one accepted, so the
// earliest decision falls on the tenth cycle. False with an empty `err` means the cycles ran out
// or the card was pulled.
bool NtcCali::getTempDif(float &dif, QString &err)
{
    say(QStringLiteral("getTempDif"));
    board()->clearDataQueue();
    QList<float> dev, fix;
    bool accepted = false;
    for (int cycle = 0; cycle < kCaliCycles; ++cycle) {
        if (!samplePair(dev, fix, err))
            break;
        if (dev.size() >= kCaliWindow) {
            if (acceptCaliWindow(dev, fix, dif)) {
                accepted = true;
                break;
            }
            // The oldest pair leaves both lists together; nine remain and the next sample makes
            // ten again.
            dev.removeFirst();
            fix.removeFirst();
        }
        const bool pulled = cardPulled();
        if (pulled)
            say(QStringLiteral("Ntc cali card out"));
        ProductionTiming::sleep(100);
        if (pulled)
            break;
    }
    say(QStringLiteral("tempDif:%1").arg(num(dif)));
    // Written however the loop ended, so a pulled card or a silent board also leaves a failure
    // report.
    ProductionSampling::saveReport(QStringLiteral("NTC_CALI_"), accepted);
    board()->clearDataQueue();
    return accepted;
}

// Takes eleven pairs and judges them once, with no sliding, so one stray reading fails the check.
// `target` is written on success alone. The card is not looked at here.
QString NtcCali::checkTempDif(float &target)
{
    say(QStringLiteral("checkTempDif"));
    QString text;
    board()->clearDataQueue();
    QList<float> dev, fix;
    while (dev.size() < kCheckPairs) {
        // `text` doubles as the error of the sampling: a silent board fills it, which skips the
        // judgement below and goes straight to the failure report.
        if (!samplePair(dev, fix, text))
            break;
        if (dev.size() < kCheckPairs)
            ProductionTiming::sleep(100);
    }
    if (text.isEmpty())
        text = checkWindow(dev, fix, target);
    say(QStringLiteral("targetTemp:%1").arg(num(target)));
    ProductionSampling::saveReport(QStringLiteral("NTC_CHK_"), text.isEmpty());
    board()->clearDataQueue();
    return text;
}
