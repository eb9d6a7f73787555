/*
 * Gives tests of the production page fake calibration and check drivers plus two ways to read the
 * stored status file. A fake notes each call in the DriverLog it was given, then copies its preset
 * error text to the caller and returns its preset values at once. Tests set those public fields
 * beforehand and read the log afterwards.
 */
#pragma once

#include "Util/Production/IParamGeneration.h"
#include "Util/Production/StatusSave.h"
#include "Widget/Setting/Production/ProductionMain.h"

#include <QFile>
#include <QProcess>
#include <QTabWidget>

#include <functional>

// Stand-ins for the calibration and check drivers: canned answers, the calls they took and
// whether the production page was usable while they ran.
struct DriverLog
{
    QStringList calls;
    QList<bool> pageEnabled;
    QList<int> targets;
    ProductionMain *page = nullptr;

    // calls and pageEnabled grow together, so equal indexes belong to one call. targets grows only
    // for a target of 0 or more: after led, pump, led it has two entries against three calls.
    // Without a page set, the state is logged as false.
    void called(const QString &name, int target = -1)
    {
        calls.append(name);
        pageEnabled.append(page && page->isEnabled());
        if (target >= 0)
            targets.append(target);
    }
};

// The log is borrowed, not owned, and must outlive the fake. The error text is overwritten on
// every call, so an empty err clears what the caller passed in, and the values are returned even
// when err is set.
class FakeCali : public IParamGeneration
{
public:
    explicit FakeCali(DriverLog *log) : m_log(log) {}
    QList<float> pressures{1.5f, 2.25f, -3.0f, 4.0f, 5.0f};
    float ntc = 0.0f;
    QList<QPair<int, int>> leds;
    QList<QPair<QPair<int, int>, float>> pumps;
    QString err;

    QList<float> startPressureCali(QString &e) override
    {
        m_log->called("pressure");
        e = err;
        return pressures;
    }
    float startNtcCali(QString &e) override
    {
        m_log->called("ntc");
        e = err;
        return ntc;
    }
    QList<QPair<int, int>> startLedCali(int target, QString &e) override
    {
        m_log->called("led", target);
        e = err;
        return leds;
    }
    QList<QPair<QPair<int, int>, float>> startPumpPeriodCali(QString &e) override
    {
        m_log->called("pump");
        e = err;
        return pumps;
    }

private:
    DriverLog *m_log;
};

// Logs "ntc", "led" and "pump" under the same names as the calibration fake, so a shared log tells
// those calls apart only by order.
class FakeCheck : public IParamCheck
{
public:
    explicit FakeCheck(DriverLog *log) : m_log(log) {}
    QList<float> pressures;
    float ntc = 0.0f;
    QList<QPair<int, int>> leds;
    QList<QPair<QPair<int, int>, float>> pumps;
    QString err;

    QList<float> startPressureChk(PressureChkType type, QString &e) override
    {
        // Any type other than HighTempChk is logged as the normal check.
        m_log->called(type == HighTempChk ? "pressureHigh" : "pressureNormal");
        e = err;
        return pressures;
    }
    float startNtcChk(QString &e) override
    {
        m_log->called("ntc");
        e = err;
        return ntc;
    }
    QList<QPair<int, int>> startLedChk(int target, QString &e) override
    {
        m_log->called("led", target);
        e = err;
        return leds;
    }
    QList<QPair<QPair<int, int>, float>> startPumpPeriodChk(QString &e) override
    {
        m_log->called("pump");
        e = err;
        return pumps;
    }

private:
    DriverLog *m_log;
};

// The status file as bytes, read independently of the program.
inline QByteArray statusFileBytes()
{
    QFile file(StatusSave::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `count` bytes of the status file from `offset` as xxd prints them ("85ff").
inline QString xxdBytes(int offset, int count)
{
    QProcess p;
    p.start("xxd", {"-p", "-s", QString::number(offset), "-l", QString::number(count), StatusSave::filePath()});
    // Output is complete only once the process has ended. If xxd can't start or the file is
    // missing, the result is an empty string.
    p.waitForFinished(10000);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}
