/*
 * Averages ten records and compares the result with limits that depend on the check type. Control
 * runs from startPressureChk through pressureChk to checkPressure, which builds a list of six
 * values, the five channel means followed by the mean temperature, and has limitText judge it. A
 * report is saved on success and failure alike, marked by whether the error text is empty.
 */
#include "Util/Production/PressureCheck.h"

#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/Production/ProductionSampling.h"

#include <QObject>

using ProductionSampling::say;

namespace {

struct Limits
{
    float pressure;
    float tempLow, tempHigh;
};

Limits limitsOf(IParamCheck::PressureChkType type)
{
    // Any type other than HighTempChk gets the 17.0 pressure limit and the 25 to 35 band.
    return type == IParamCheck::HighTempChk ? Limits{34.0f, 40.0f, 50.0f} : Limits{17.0f, 25.0f, 35.0f};
}

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

PressureCheck *PressureCheck::getInstance()
{
    static PressureCheck instance;
    return &instance;
}

QList<float> PressureCheck::startPressureChk(IParamCheck::PressureChkType type, QString &err)
{
    return pressureChk(type, err);
}

QList<float> PressureCheck::pressureChk(IParamCheck::PressureChkType type, QString &err)
{
    say(QStringLiteral("pressure check type %1").arg(int(type)));
    QList<float> values;
    err = checkPressure(type, values);
    saveRawToCsv(err);
    return values;
}

QString PressureCheck::checkPressure(IParamCheck::PressureChkType type, QList<float> &values)
{
    QString text;
    board()->clearDataQueue();
    Config::msSleep(1000);
    QList<SampleRawData> records;
    // On this path values stays empty, so callers must read err before indexing the result.
    if (!ProductionSampling::collectRecords(10, records, text))
        return text;
    values.append(ProductionSampling::channelMeans(records));
    float tempSum = 0.0f;
    for (const SampleRawData &record : records)
        tempSum += float(record.envTemp);
    const float tempAvg = tempSum / float(records.size());
    say(QStringLiteral("pre tempAvg:%2").arg(double(tempAvg)));
    values.append(tempAvg);

    return limitText(type, values);
}

QString PressureCheck::limitText(IParamCheck::PressureChkType type, const QList<float> &values)
{
    const Limits limits = limitsOf(type);
    QString text = ProductionSampling::pressureLimitText(values, limits.pressure);
    // Index 5 is the temperature appended after the five means; value() yields 0 when it is
    // absent, which lies below both bands.
    const float temp = values.value(5);
    // A pressure text takes precedence over the temperature. The band ends pass: with the 25 to 35
    // band, 35.0 succeeds and 35.1 fails.
    if (text.isEmpty() && (temp < limits.tempLow || temp > limits.tempHigh))
        text = QStringLiteral("温度超出范围");
    return text;
}

void PressureCheck::saveRawToCsv(QString err)
{
    ProductionSampling::saveReport(QStringLiteral("Pressure_CHK_"), err.isEmpty());
    board()->clearDataQueue();
}

SampleRawData PressureCheck::getDevRawData()
{
    SampleRawData record;
    QString err;
    ProductionSampling::getDevRawData(record, err);
    return record;
}
