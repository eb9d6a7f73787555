/*
 * Runs the production calibrations and checks away from the calling thread and hands their results
 * back as plain return values. Each start method captures its locals by reference in a task, stays
 * in runOnPoolAndWait until that task has ended and then returns, with the procedure's text in
 * err. The pressure calibration is carried out here by pressureCali, while the other procedures
 * are passed on to their singletons.
 */
#include "Util/Production/ParamGenerationImpl.h"

#include "Analyse/Sample/AlgorithmApiImpl.h"
#include "Config/Config.h"
#include "ElecBox/ElecFrame.h"
#include "ElecBox/ElecThreadCtrl.h"
#include "Util/Production/LedCali.h"
#include "Util/Production/LedCheck.h"
#include "Util/Production/NtcCali.h"
#include "Util/Production/PressureCheck.h"
#include "Util/Production/ProductionSampling.h"
#include "Util/Production/PumpCali.h"
#include "Util/Production/PumpCheck.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

using ProductionSampling::say;

namespace {

constexpr int kRecordsPerRun = 10;
constexpr float kCaliBound = 105.0f;

ElecFrame *board()
{
    return ElecThreadCtrl::getInstance()->elecFrame();
}

} // namespace

// Returning only after the task has finished is what lets callers capture their locals by
// reference. The wait may notice the end up to 100 ms late. Do not call this from a thread of the
// same pool: if all its threads waited here, the queued task would never start.
void runOnPoolAndWait(const std::function<void()> &task)
{
    QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), task);
    while (future.isRunning() || !future.isFinished())
        Config::msSleep(100);
}

QList<float> ParamGenerationImpl::startPressureCali(QString &err)
{
    say(QStringLiteral("startPressureCali"));
    QList<float> result;
    runOnPoolAndWait([&] { result = pressureCali(err); });
    return result;
}

float ParamGenerationImpl::startNtcCali(QString &err)
{
    say(QStringLiteral("ParamGenerationImpl::startNtcCali"));
    // Keeps this 0 when the run fails, so err has to be read before the value is used.
    float value = 0.0f;
    runOnPoolAndWait([&] { err = NtcCali::getInstance()->startNtcCali(0, value); });
    return value;
}

QList<QPair<int, int>> ParamGenerationImpl::startLedCali(int target, QString &err)
{
    say(QStringLiteral("startLedCali"));
    QList<QPair<int, int>> result;
    runOnPoolAndWait([&] { err = LedCali::getInstance()->startLedCali(target, result); });
    return result;
}

QList<QPair<QPair<int, int>, float>> ParamGenerationImpl::startPumpPeriodCali(QString &err)
{
    say(QStringLiteral("startPumpPeriodCali"));
    QList<QPair<QPair<int, int>, float>> result;
    runOnPoolAndWait([&] {
        // Lives on the pool thread's stack for this run only, so its address must not be used
        // after startPumpCali returns.
        AlgorithmApiImpl api;
        err = PumpCali::getInstance()->startPumpCali(&api, result);
    });
    return result;
}

// Drops the error text: when the board does not answer, the caller gets a default-constructed
// record.
SampleRawData ParamGenerationImpl::getDevRawData()
{
    SampleRawData record;
    QString err;
    ProductionSampling::getDevRawData(record, err);
    return record;
}

QList<float> ParamGenerationImpl::pressureCali(QString &err)
{
    say(QStringLiteral("pressureCali"));
    QList<QPair<McuParamId, qint32>> zeros;
    for (int ch = 0; ch < 5; ++ch)
        zeros.append({mcuParamId(McuPressureCali1, ch), 0});
    // Zeroes go out before the measurement so that the means do not build on an earlier
    // calibration; otherwise the values sent below would hold only the remainder.
    board()->setElecParamCmd(true, zeros);
    QThread::msleep(3000);
    board()->clearDataQueue();

    QList<SampleRawData> records;
    QList<float> means;
    // When the board stops answering, means stays empty and err is set, which skips the block
    // below that indexes means.
    if (ProductionSampling::collectRecords(kRecordsPerRun, records, err)) {
        means = ProductionSampling::channelMeans(records);
        err = ProductionSampling::pressureLimitText(means, kCaliBound);
    }
    if (err.isEmpty()) {
        QList<QPair<McuParamId, qint32>> values;
        for (int ch = 0; ch < 5; ++ch) {
            say(QStringLiteral("ch%1 preValue:%2").arg(ch).arg(double(means[ch])));
            // The cast drops the fraction: a mean of 12.9 is sent as 12, and -12.9 as -12.
            values.append({mcuParamId(McuPressureCali1, ch), qint32(means[ch])});
        }
        board()->setElecParamCmd(true, values);
        Config::msSleep(500);
        board()->getElecParamCmd();
        Config::msSleep(500);
    }
    ProductionSampling::saveReport(QStringLiteral("Pressure_CALI_"), err.isEmpty());
    board()->clearDataQueue();
    return means;
}

QList<float> ParamCheckImpl::startPressureChk(PressureChkType type, QString &err)
{
    say(QStringLiteral("startPressureChk"));
    QList<float> result;
    runOnPoolAndWait([&] { result = PressureCheck::getInstance()->startPressureChk(type, err); });
    return result;
}

float ParamCheckImpl::startNtcChk(QString &err)
{
    say(QStringLiteral("startNtcChk"));
    float value = 0.0f;
    runOnPoolAndWait([&] { err = NtcCali::getInstance()->startNtcCali(1, value); });
    return value;
}

QList<QPair<int, int>> ParamCheckImpl::startLedChk(int target, QString &err)
{
    say(QStringLiteral("startLedChk"));
    QList<QPair<int, int>> result;
    runOnPoolAndWait([&] { err = LedCheck::getInstance()->startLedChk(target, result); });
    return result;
}

QList<QPair<QPair<int, int>, float>> ParamCheckImpl::startPumpPeriodChk(QString &err)
{
    say(QStringLiteral("startPumpPeriodChk"));
    QList<QPair<QPair<int, int>, float>> result;
    runOnPoolAndWait([&] {
        AlgorithmApiImpl api;
        err = PumpCheck::getInstance()->startPumpCheck(&api, result);
    });
    return result;
}
