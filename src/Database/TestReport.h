#pragma once

#include <QDateTime>
#include <QString>

#include <QxOrm.h>

// One patient test result (also an error report): one row of the table TestReport.
class TestReport
{
public:
    TestReport();
    virtual ~TestReport();

    // The key, assigned on insert; also the report number the cloud link uses.
    int id;
    // Sample number entered by the operator.
    QString pid;
    // "Cat", "Dog", "Horse", "Other" or "Unknown".
    QString animalType;
    QString sampleType;
    QDateTime testStartDT;
    QDateTime testEndDT;
    QString Lot;
    QString cardCode;
    QString itemName;
    QString itemShortName;
    QString userName;
    // Listed by the review pages; may be NULL in rows of older databases (reads as false).
    bool visible;
    QString animalName;
    QString animalSexual;
    QString animalAge;
    QString ownerName;
    QDateTime productionDate;
    QDateTime effectiveDate;
    QString QRCodeInformation;
    QString detectCardType;
    // One entry per sub-item, joined by ";" in the order of subItemName. In an error report
    // testResult holds the error code and referenceRange and sliderValue are empty.
    QString subItemName;
    QString testResult;
    QString referenceRange;
    QString sliderValue;
    bool isSendOrbis;
    bool isSendCloud;
    bool isSendLis;
    bool isValid;
    bool isError;
    bool isExpired;
    int daysOfExpired;
    bool isImport;
};

QX_DECLARE_CLASS(TestReport)
