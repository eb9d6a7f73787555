#pragma once

#include "Global/GlobalEnum.h"
#include "Util/QRCode/TestCardQRcodeInfo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

// The patient test in progress.
class SampleTestVar
{
public:
    SampleTestVar();
    SampleTestVar(const SampleTestVar &) = default;
    SampleTestVar &operator=(const SampleTestVar &) = default;

    // Empties the record for the next test; the test times and the card record stay.
    void init();
    // Ends a test that stops before its run (its card pulled, a time-out): nothing of it is left
    // for the next card. Its sample number was not used up: automatic numbering keeps it for
    // the next test, a number entered by hand goes with the other entries.
    void endBeforeRun();

    // Carried with the record; nothing fills or reads it.
    struct DataDrive
    {
        QString name;
        QString lot;
        QString item;
        QDate startDate;
        QDate endDate;
        QString unit;
        QList<float> xValues;
        QList<float> yValues;
    };

    QString pid;
    QString sampleType;
    QString animalName;
    QString animalSexual;
    QString animalAge;
    QString ownerName;
    int animalType = eNoneAnimal;
    QDateTime testStartDT;
    QDateTime testEndDT;
    QString itemName;
    QString itemShortName;
    QString cardLot;
    QString cardCode;
    TestCardQRcodeInfo qrCodeInfo;
    DataDrive dataDrive;
    QStringList results;
    bool isExpired = false;
    int daysOfExpired = 0;
};

// The QC test in progress.
class QCTestVar
{
public:
    QString itemName;
    QString itemShortName;
    QString qcLot;
    QString cardLot;
    QString cardCode;
    QDateTime detectTime;
    QString reserved1; // carried with the record; unused
    QString reserved2;
    QString qcRange;
    bool qcPassed = false;
    int animalType = eDog;

    // Empties every text and the verdict at the end of a run; the time stamp stays.
    void clear()
    {
        itemName.clear();
        itemShortName.clear();
        qcLot.clear();
        cardLot.clear();
        cardCode.clear();
        reserved1.clear();
        reserved2.clear();
        qcRange.clear();
        qcPassed = false;
    }
};

// Process-wide state of the run in progress. Members shared between the board link thread,
// the pollers and the GUI thread are atomic; the rest belong to the GUI thread's flow.
class TestVarSingleton
{
public:
    static TestVarSingleton *getInstance();

    std::atomic<int> cardState{0}; // 0 none, 1 inserted, 2 check failed, 3 check passed
    std::atomic<int> testType{0};  // 0 patient, 1 QC, 2 self-check
    std::atomic<int> devState{0};  // 0 until the boot sets it, 1 ready, 2 busy, 3 fault
    std::atomic<bool> closeCamera{false};
    std::atomic<bool> showMinorVer{false};
    std::atomic<bool> showDst{false};
    SampleTestVar sampleVar;
    QCTestVar qcVar;
    std::atomic<bool> selfCheckCodeOk{false};
    std::atomic<bool> solveFaultCheck{false};
    QStringList reservedList1; // carried; unused
    QStringList reservedList2;
    QDateTime reservedTime;

private:
    TestVarSingleton() = default;
    TestVarSingleton(const TestVarSingleton &) = delete;
    TestVarSingleton &operator=(const TestVarSingleton &) = delete;
};

// The first-start wizard's choices until its last step writes them out.
class StartSettingVar
{
public:
    static StartSettingVar *GetInstance();

    int language = -1;
    bool networkDone = false;
    bool wifiSwitch = false;
    bool wifiAuto = false;
    QString wifiSsid;
    QString wifiPassword;
    bool timeSync = false;
    QString timeZone;
    QString dateFmt;
    QDateTime dateTime;

private:
    StartSettingVar() = default;
};
