#pragma once

#include "ElecBox/SampleRawData.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QSerialPort;

// The heater temperature sensor (NTC) against the temperature fixture, a reference thermometer
// on its own serial line: the fixture link, the calibration (the board's NTC offset, MCU
// parameter 25, from the mean difference over a stable window) and the check.
//
// Fixture frames: 7B 02, length (bytes before the CRC, big-endian), command, FF, data, CRC-32
// of the controller link, most significant byte first. Requests: 0xCD84 status (data byte 7 of
// the answer: 1 ready), 0xCD85 temperature (bytes 7-8: unsigned tenths of a degree).
class NtcCali
{
public:
    static NtcCali *getInstance();

    static constexpr quint16 kCmdStatus = 0xCD84;
    static constexpr quint16 kCmdTemp = 0xCD85;
    // The heater target of both runs, hundredths of a degree.
    static constexpr int kHeatTarget = 3750;

    // -- the fixture link (opened and closed once per run)
    bool seriaPortInit();
    void seriaPortUnInit();
    void sendToTool(QByteArray frame);
    void sendCmd(int command);
    // Whether `data` holds a complete frame from its first 7B 02 on; `data` is cut to start at
    // the head whenever one is found.
    static bool checkRecData(QByteArray &data);
    // The complete frame in `data` when it carries `command` and a correct CRC (else empty).
    static QByteArray answerFrame(QByteArray data, quint16 command);
    // The request frame of `command` with its CRC.
    static QByteArray requestFrame(int command);
    // The temperature of an answer frame in degrees; false when it lacks a temperature byte.
    static bool decodeTemp(const QByteArray &frame, float &temp);
    bool checkToolStatus();
    float getToolTemp();
    QString initTempTool();
    QString startTempTool();

    // -- the procedures
    // mode 0 calibrates, any other value checks. `value` (written only on success): the
    // calibration's difference device - fixture, the check's device average.
    QString startNtcCali(int mode, float &value);
    // Heat start (mode 1, 37.50 degC), then up to 1800 polls of the heater status; an empty text
    // when it reports ready, `pulledText` when the card goes, "加热超时" at the end.
    static QString waitHeat(const QString &pulledText);
    // One fresh record; false, with `err` set, when the board does not answer.
    static bool getDevRawData(SampleRawData &record, QString &err);
    // One fresh record's heater temperature and one fixture reading, appended (logged).
    bool samplePair(QList<float> &dev, QList<float> &fix, QString &err);
    // The calibration measurement; false on failure (`err` set when the board stopped answering).
    bool getTempDif(float &dif, QString &err);
    // The check measurement.
    QString checkTempDif(float &target);
    static bool tempSort(const float &a, const float &b) { return a < b; }

    // The evaluation of one window of (device, fixture) pairs.
    static float spreadOf(const QList<float> &values);
    static float averageOf(const QList<float> &values);
    // Calibration: both spreads <= 0.41, device average 36.5..39.5, difference -1.5..1.5.
    static bool acceptCaliWindow(const QList<float> &dev, const QList<float> &fix, float &dif);
    // Check: empty text when both spreads <= 0.41, fixture average 36.5..38.5 and the difference
    // within -0.5..0.5 (then `target` = the device average).
    static QString checkWindow(const QList<float> &dev, const QList<float> &fix, float &target);
    // The board's offset of a difference, tenths of a degree truncated toward zero.
    static qint32 offsetOf(float dif);
    static void writeOffset(qint32 tenths);

    static QString pulledText() { return QStringLiteral("中途拔卡"); }

private:
    NtcCali() = default;
    QByteArray exchange(int command, int waitMs);

    QSerialPort *m_port = nullptr;
};
