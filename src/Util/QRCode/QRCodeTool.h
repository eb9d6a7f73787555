#pragma once

#include "Util/QRCode/TestCardQRcodeInfo.h"

#include <QPair>
#include <QString>

// CRC of the STM32 hardware unit: polynomial 0x04C11DB7, register starts at 0xFFFFFFFF, each
// 32-bit word XORed in and shifted out most significant bit first, no reflection, no final XOR.
// `count` words from `words`; 0xFFFFFFFF for none.
unsigned int crc32(unsigned int *words, int count);

// Parser of the test-card code printed as a Data Matrix on every card:
//
//   pos 0      platform ("1" coagulation)
//   pos 1-2    project (00..07, 99 = self-check card)
//   pos 3      sample type ("1".."4")
//   pos 4-7    production date: year letter (A = 2022), month letter (A = 01), two day digits
//   pos 8-9    validity in months
//   pos 10..   n calibration groups of 6 digits (n depends on the project)
//   last 8     code date yyyyMMdd
//
// Stateless: any thread may use its own instance.
class QRCodeTool
{
public:
    QRCodeTool() = default;

    // Fills `info` (not emptied first: pass a new record or one reset with init()); values are
    // appended to parameterVec. False for a code shorter than 18 characters and for a project
    // other than 00..07.
    bool parseQRcode(QString code, TestCardQRcodeInfo &info);
    // `text` padded with "0" to a multiple of 4 characters, followed by its 8-character CRC text.
    QString covertQrcodeStr(QString text);
    // First character of the code and the project name (the two project characters when unknown).
    QPair<QString, QString> selfCheckCardCode(QString code);

    QString platformCode(QString code);
    // `project` (two digits) becomes the project name; `count` the number of calibration groups.
    bool projectCode(QString &project, int &count);
    void sampleType(QString &type);
    // Four characters (year letter, month letter, two day digits) become yyyyMMdd.
    void productionDate(QString &date);
    // End of validity yyyyMMdd from the four production-date characters and two validity digits.
    void effectiveDate(QString date, QString length, QString &endDate);
    // One 6-digit group: sign, three mantissa digits (d1.d2d3), exponent sign, exponent digit.
    bool calibrationParameterDecode(QString group, float &value);
};
