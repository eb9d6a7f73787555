#pragma once

#include "ElecBox/SampleRawData.h"
#include "Util/Production/IParamGeneration.h"

#include <QObject>

// The calibration driver: runs each calibration on the global thread pool while the calling
// (GUI) thread waits in 100 ms nested event loops, so the screen stays live.
class ParamGenerationImpl : public QObject, public IParamGeneration
{
    Q_OBJECT

public:
    ParamGenerationImpl() = default;

    QList<float> startPressureCali(QString &err) override;
    float startNtcCali(QString &err) override;
    QList<QPair<int, int>> startLedCali(int target, QString &err) override;
    QList<QPair<QPair<int, int>, float>> startPumpPeriodCali(QString &err) override;

    // The pressure calibration itself (on the calling thread).
    QList<float> pressureCali(QString &err);
    SampleRawData getDevRawData();
};

// The check driver, as ParamGenerationImpl.
class ParamCheckImpl : public IParamCheck
{
public:
    QList<float> startPressureChk(PressureChkType type, QString &err) override;
    float startNtcChk(QString &err) override;
    QList<QPair<int, int>> startLedChk(int target, QString &err) override;
    QList<QPair<QPair<int, int>, float>> startPumpPeriodChk(QString &err) override;
};

// Runs `task` on the global thread pool and waits for it in 100 ms nested event loops.
void runOnPoolAndWait(const std::function<void()> &task);
