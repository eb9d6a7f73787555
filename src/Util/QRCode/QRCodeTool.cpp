/*
 * Splits a test-card code by fixed character positions into readable fields, dates and calibration
 * values. parseQRcode() drives the rest: it cuts the text, has a CRC text computed over lot and
 * parameters, and then passes the pieces to helpers, several of which replace their argument in
 * place. The project number decides how many calibration groups are read, so it is resolved before
 * them. A parse that returns false can leave `info` partly filled.
 */
#include "Util/QRCode/QRCodeTool.h"

#include "log/log.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QVector>

#include <cmath>

namespace {

const int kLotLength = 10;
const int kCodeDateLength = 8;
// Guarantees that the ten lot characters and the trailing date do not overlap; the calibration
// section between them may be empty.
const int kMinCodeLength = kLotLength + kCodeDateLength;
const int kGroupLength = 6;

struct Project
{
    int number;
    const char *name;
    int groups;
};

// `groups` sets how much parseQRcode() reads from position 10: APTT-PT with 5 groups takes 30
// characters.
const Project kProjects[] = {
    {0, "APTT", 3},
    {1, "PT", 2},
    {2, "Fib", 4},
    {3, "TT", 2},
    {4, "APTT-PT", 5},
    {5, "APTT-PT-Fib-TT1", 9},
    {6, "APTT-PT-Fib-TT2", 9},
    {7, "APTT-PT-Fib-TT1-TT2", 11},
};
const int kSelfCheckProject = 99;

// Anything but an ASCII digit counts as 0, so decoding a group does not fail on a stray character.
int digitValue(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

} // namespace

unsigned int crc32(unsigned int *words, int count)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < count; ++i) {
        crc ^= quint32(words[i]);
        for (int bit = 0; bit < 32; ++bit) {
            // The top bit has to be read before the shift pushes it out. A whole word is XORed in
            // at once, hence 32 rounds per word.
            const bool top = (crc & 0x80000000u) != 0;
            crc <<= 1;
            if (top)
                crc ^= 0x04C11DB7u;
        }
    }
    return crc;
}

void TestCardQRcodeInfo::printAll() const
{
    QString values = QStringLiteral("parameterVec:");
    for (int i = 0; i < parameterVec.size(); ++i)
        values += QStringLiteral("index%1 parameterVec:%2 \n").arg(i).arg(QString::number(parameterVec.at(i), 'g', 6));
    LOG_INFO("main", values);
    LOG_INFO("main", QStringLiteral("cardLot ") + cardLot);
    LOG_INFO("main", QStringLiteral("cardCode ") + cardCode);
    LOG_INFO("main", QStringLiteral("crcCode ") + crcCode);
    LOG_INFO("main", QStringLiteral("platformCodeStr ") + platformCodeStr);
    LOG_INFO("main", QStringLiteral("itemName ") + itemName);
    LOG_INFO("main", QStringLiteral("detectLength ") + QString::number(detectLength));
    LOG_INFO("main", QStringLiteral("sampleTypeStr ") + sampleTypeStr);
    LOG_INFO("main", QStringLiteral("startDate ") + startDate);
    LOG_INFO("main", QStringLiteral("endDate ") + endDate);
}

bool QRCodeTool::parseQRcode(QString code, TestCardQRcodeInfo &info)
{
    LOG_INFO("main", QStringLiteral("parseQRcode:") + code);
    const int lineFeed = code.indexOf(QLatin1Char('\n'));
    // Only the text before the first line feed counts, and the length test below applies to what
    // is left.
    if (lineFeed >= 0) {
        LOG_INFO("main", QStringLiteral("codeString.contains \\n"));
        code = code.left(lineFeed);
    }
    if (code.size() < kMinCodeLength)
        return false;

    // A PT code has 10 + 12 + 8 = 30 characters: 22 remain here, of which the last 12 become
    // cardCode.
    const QString lotAndParameters = code.left(code.size() - kCodeDateLength);
    info.cardLot = code.left(kLotLength);
    info.cardCode = lotAndParameters.mid(kLotLength);
    // The helper returns padded text plus CRC, so the last 8 characters are the CRC however much
    // padding was added. It is stored here, not compared with anything.
    info.crcCode = covertQrcodeStr(lotAndParameters).right(8);
    LOG_INFO("main", QStringLiteral("cardLotNumber:") + info.cardLot);

    info.platformCodeStr = platformCode(code.mid(0, 1));
    // Holds the two project digits until projectCode() overwrites them with the name.
    info.itemName = code.mid(1, 2);
    if (!projectCode(info.itemName, info.detectLength))
        return false;

    info.sampleTypeStr = code.mid(3, 1);
    sampleType(info.sampleTypeStr);
    info.startDate = code.mid(4, 4);
    productionDate(info.startDate);
    info.validityMonths = code.mid(8, 2).toInt();
    // Cut from the code again because startDate already holds the converted date, while
    // effectiveDate() expects the four raw characters.
    effectiveDate(code.mid(4, 4), code.mid(8, 2), info.endDate);

    const QString groups = code.mid(kLotLength, kGroupLength * info.detectLength);
    // A section whose length is not a multiple of 6 adds no values, yet the parse still returns
    // true.
    if (groups.size() > 0 && groups.size() % kGroupLength == 0) {
        for (int pos = 0; pos < groups.size(); pos += kGroupLength) {
            float value = 0.0f;
            if (!calibrationParameterDecode(groups.mid(pos, kGroupLength), value))
                return false;
            info.parameterVec.append(value);
        }
    }
    return true;
}

QString QRCodeTool::covertQrcodeStr(QString text)
{
    LOG_INFO("main", QStringLiteral("covertQrcodeStr ") + text);
    // 22 characters get 2 zeros; a length already divisible by 4 gets none, thanks to the outer
    // modulo.
    const int pad = (4 - text.size() % 4) % 4;
    text += QString(pad, QLatin1Char('0'));

    QVector<unsigned int> words(text.size() / 4);
    for (int w = 0; w < words.size(); ++w) {
        quint32 word = 0;
        for (int b = 0; b < 4; ++b) {
            const ushort c = text.at(w * 4 + b).unicode();
            const quint32 byte = c < 256 ? c : 0;
            // The first character lands in the lowest byte: "1234" packs to 0x34333231. Characters
            // above 255 enter as 0.
            word |= byte << (8 * b);
        }
        words[w] = word;
    }
    const quint32 crc = crc32(words.data(), words.size());

    QString crcText;
    // Bytes are written lowest first, so a CRC of 0x12345678 reads "78563412".
    for (int b = 0; b < 4; ++b)
        crcText += QStringLiteral("%1").arg((crc >> (8 * b)) & 0xFFu, 2, 16, QLatin1Char('0')).toUpper();
    LOG_INFO("main", QStringLiteral("crc code ") + crcText);
    const QString output = text + crcText;
    LOG_INFO("main", QStringLiteral("output:") + output);
    return output;
}

QPair<QString, QString> QRCodeTool::selfCheckCardCode(QString code)
{
    if (code.size() <= 2)
        return {};
    // The result of projectCode() is ignored on purpose of the pair: an unknown number leaves the
    // two characters in place, and the self-check number still yields its name.
    QString project = code.mid(1, 2);
    int count = 0;
    projectCode(project, count);
    return {code.left(1), project};
}

QString QRCodeTool::platformCode(QString code)
{
    if (code == QLatin1String("1"))
        return QCoreApplication::translate("QObject", "凝血平台");
    return QString();
}

bool QRCodeTool::projectCode(QString &project, int &count)
{
    LOG_INFO("main", QStringLiteral("projectCode:") + project);
    const int number = project.toInt();
    for (const Project &p : kProjects) {
        if (p.number == number) {
            project = QString::fromLatin1(p.name);
            count = p.groups;
            return true;
        }
    }
    // The self-check card gets a name but still returns false with `count` untouched, so
    // parseQRcode() refuses it while selfCheckCardCode() can report it.
    if (number == kSelfCheckProject)
        project = QStringLiteral("InstrumentSelfCheck");
    return false;
}

// Replaces the digit by display text in the language active at the time of the call; an unknown
// digit leaves an empty text.
void QRCodeTool::sampleType(QString &type)
{
    LOG_INFO("main", QStringLiteral("QRCodeTool::sampleType type ") + type);
    if (type == QLatin1String("1"))
        type = QCoreApplication::translate("QObject", "抗凝全血");
    else if (type == QLatin1String("2"))
        type = QCoreApplication::translate("QObject", "新鲜全血");
    else if (type == QLatin1String("3"))
        type = QCoreApplication::translate("QObject", "血浆");
    else if (type == QLatin1String("4"))
        type = QCoreApplication::translate("QObject", "血清");
    else
        type.clear();
}

void QRCodeTool::productionDate(QString &date)
{
    if (date.size() != 4) {
        date.clear();
        LOG_INFO("main", QStringLiteral("date:") + date);
        return;
    }
    // "CB15" becomes 20240215. A letter out of range adds nothing, and the shortened text then
    // fails the date parsing in effectiveDate().
    QString result;
    const QChar year = date.at(0);
    if (year >= QLatin1Char('A') && year <= QLatin1Char('Z'))
        result += QString::number(2022 + (year.unicode() - 'A'));
    const QChar month = date.at(1);
    if (month >= QLatin1Char('A') && month <= QLatin1Char('L'))
        result += QStringLiteral("%1").arg(month.unicode() - 'A' + 1, 2, 10, QLatin1Char('0'));
    result += date.mid(2, 2);
    date = result;
    LOG_INFO("main", QStringLiteral("date:") + date);
}

void QRCodeTool::effectiveDate(QString date, QString length, QString &endDate)
{
    // This exit leaves endDate unchanged, whereas an invalid start date clears it.
    if (length.size() != 2) {
        LOG_INFO("main", QStringLiteral("effectiveDate length.size()!=2"));
        return;
    }
    productionDate(date);
    const QDate start = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
    if (!start.isValid()) {
        endDate.clear();
        LOG_INFO("main", QStringLiteral("endT:"));
        return;
    }
    // addMonths() falls back to the month's last day: 20240131 plus 1 month gives 20240229. UTC
    // has no daylight saving change, so midnight exists on every date.
    const QDateTime end = QDateTime(start, QTime(0, 0, 0), Qt::UTC).addMonths(length.toInt());
    const QString endText = end.toString(QStringLiteral("yyyyMMdd hh:mm:ss"));
    LOG_INFO("main", QStringLiteral("endT:") + endText);
    endDate = endText.left(8);
}

bool QRCodeTool::calibrationParameterDecode(QString group, float &value)
{
    if (group.size() != kGroupLength)
        return false;
    // 0 means minus and any other digit plus, for the exponent sign too: "112313" is 1.23 x 10^3 =
    // 1230, and "012302" is -1.23 x 10^-2 = -0.0123.
    const float sign = digitValue(group.at(0)) == 0 ? -1.0f : 1.0f;
    const double mantissaSum =
        double(digitValue(group.at(1))) + digitValue(group.at(2)) / 10.0 + digitValue(group.at(3)) / 100.0;
    // Rounded to float before the power is applied in double; moving this cast can change the last
    // bits of the value.
    const float mantissa = float(mantissaSum);
    const float signedMantissa = sign * mantissa;
    const float exponent = float((digitValue(group.at(4)) == 0 ? -1 : 1) * digitValue(group.at(5)));
    const double power = std::pow(10.0, double(exponent));
    value = float(double(signedMantissa) * power);
    qDebug().noquote() << QStringLiteral("parameter ") + QString::number(value, 'g', 6);
    return true;
}
