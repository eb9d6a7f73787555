#pragma once

#include "ElecBox/SampleRawData.h"
#include "Util/Production/IParamGeneration.h"

// The pressure check: ten fresh records with the calibration in place; each channel's mean must
// stay close to zero and the environment temperature within the band of the condition.
class PressureCheck
{
public:
    static PressureCheck *getInstance();

    QList<float> startPressureChk(IParamCheck::PressureChkType type, QString &err);
    QList<float> pressureChk(IParamCheck::PressureChkType type, QString &err);
    QString checkPressure(IParamCheck::PressureChkType type, QList<float> &values);
    void saveRawToCsv(QString err);
    SampleRawData getDevRawData();
    // The verdict on the five pressure means and the mean temperature (`values`) of a run.
    static QString limitText(IParamCheck::PressureChkType type, const QList<float> &values);

private:
    PressureCheck() = default;
};
