#pragma once

#include <QList>
#include <QString>

// The decoded Data Matrix code of a test card.
struct TestCardQRcodeInfo
{
    QString cardLot;          // positions 0-9
    QString cardCode;         // the calibration parameter section as written
    QString crcCode;          // 8-character CRC text of lot and parameters
    QString platformCodeStr;  // platform text
    QString itemName;         // project name, e.g. "APTT-PT-Fib-TT1"
    int detectLength = 0;     // number of calibration parameters
    QString sampleTypeStr;    // translated sample type, or empty
    QString startDate;        // production date yyyyMMdd
    int validityMonths = 0;
    QString endDate;          // end of validity yyyyMMdd, or empty
    QList<float> parameterVec;

    // Returns the record to its new state for reuse (validityMonths is left as it is).
    void init()
    {
        cardLot.clear();
        cardCode.clear();
        crcCode.clear();
        platformCodeStr.clear();
        itemName.clear();
        detectLength = 0;
        sampleTypeStr.clear();
        startDate.clear();
        endDate.clear();
        parameterVec.clear();
    }
    // Dumps the record to the log (defined with the code parser).
    void printAll() const;
};
