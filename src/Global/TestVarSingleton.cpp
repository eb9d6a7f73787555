/*
 * Holds the process-wide records of the run and of the first-start wizard, each a function-local
 * static built on first use, and resets the patient record between tests.
 */
#include "Global/TestVarSingleton.h"

#include "Config/Config.h"
#include "log/log.h"

SampleTestVar::SampleTestVar()
{
    init();
}

void SampleTestVar::init()
{
    LOG_INFO("main", "SampleTestVar::init()");
    pid.clear();
    sampleType.clear();
    animalName.clear();
    animalSexual.clear();
    animalAge.clear();
    ownerName.clear();
    animalType = eNoneAnimal;
    itemName.clear();
    itemShortName.clear();
    cardLot.clear();
    cardCode.clear();
    dataDrive.name.clear();
    dataDrive.lot.clear();
    dataDrive.item.clear();
    dataDrive.unit.clear();
    dataDrive.xValues.clear();
    dataDrive.yValues.clear();
    results.clear();
    isExpired = false;
    daysOfExpired = 0;
}

void SampleTestVar::endBeforeRun()
{
    const bool automatic = Config::readIniPara(QStringLiteral("Personalise"), QStringLiteral("PidNumberType"), 0,
                                               QStringLiteral(INIT_INI_PATH)) == 0;
    // The number is taken out before init(), which clears pid too, and put back after it. With any
    // numbering type but 0 an empty text is put back.
    const QString number = automatic ? pid : QString();
    init();
    pid = number;
}

TestVarSingleton *TestVarSingleton::getInstance()
{
    static TestVarSingleton instance;
    return &instance;
}

StartSettingVar *StartSettingVar::GetInstance()
{
    static StartSettingVar instance;
    return &instance;
}
