#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The four calibrations of the controller board, each one blocking call that returns the
// measured values and puts the procedure's failure text (empty: passed) in `err`.
class IParamGeneration
{
public:
    virtual ~IParamGeneration() = default;
    virtual QList<float> startPressureCali(QString &err) = 0;
    virtual float startNtcCali(QString &err) = 0;
    virtual QList<QPair<int, int>> startLedCali(int target, QString &err) = 0;
    virtual QList<QPair<QPair<int, int>, float>> startPumpPeriodCali(QString &err) = 0;
};

// The four checks of the controller board, as IParamGeneration.
class IParamCheck
{
public:
    enum PressureChkType
    {
        NormalTempChk = 0,
        HighTempChk = 1,
    };

    virtual ~IParamCheck() = default;
    virtual QList<float> startPressureChk(PressureChkType type, QString &err) = 0;
    virtual float startNtcChk(QString &err) = 0;
    virtual QList<QPair<int, int>> startLedChk(int target, QString &err) = 0;
    virtual QList<QPair<QPair<int, int>, float>> startPumpPeriodChk(QString &err) = 0;
};
