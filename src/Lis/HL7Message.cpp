/*
 * Turns a test report into an HL7 result message and the message into bytes for sending. build()
 * fills the header, patient and order segments and adds one OBX segment per sub item; each
 * segment's toString() sets its values into a template through fillTemplate(),
 * HL7Message::toString() joins the segments, and frame() wraps the text for the link. The message
 * is complete only when build() returns Built: after the other results it has its leading segments
 * but no OBX.
 */
#include "Lis/HL7Message.h"

#include "Util/result/ResultInterface.h"
#include "log/log.h"

#include <QMap>

#include <algorithm>

namespace {

const char *const kLog = "orbis";

// The segment templates; MSH-2 holds the four encoding characters ^~\&.
const QString kMsh = QStringLiteral("MSH|^~\\&|1|%1|||%2||%3|%4|%5|%6|%7|||%8||%9|||");
const QString kPid = QStringLiteral("PID|%1||%2||%3||%4|%5||%6|||||||||||||||||||||");
// There is no %5 here: fillTemplate() goes by rank, so the fifth value, the sample type, lands at
// %6.
const QString kObr = QStringLiteral("OBR|%1|%2|%3|1^1|||%4||||||||%6|||||||||||||||||||||||||||||||||");
const QString kObx = QStringLiteral("OBX|%1|%2|%3|%4||%5|%6|%7|||%8||%9|||||%10||||%11|%12|");

QString num(int value)
{
    return QString::number(value);
}

QString num(float value)
{
    // General notation, six significant digits, C locale: 12.5, 150, 0, 1e+06.
    return QString::number(static_cast<double>(value), 'g', 6);
}

QString num(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString stamp(const QDateTime &time)
{
    // "hh" counts 24 hours as the format has no AM/PM mark. An invalid time gives an empty field.
    return time.toString(QStringLiteral("yyyyMMddhhmmss"));
}

QStringList parts(const QString &text)
{
    // Empty parts vanish: "a;;b;" gives "a" and "b", so an index counts the non-empty entries
    // only. build() pairs its lists by this index.
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

QString HL7Message::fillTemplate(const QString &pattern, const QStringList &values)
{
    // The placeholders: "%" and one or two digits (as QString::arg reads them).
    struct Mark
    {
        int pos;
        int len;
        int number;
    };
    QList<Mark> marks;
    QList<int> numbers;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('%') || i + 1 >= pattern.size() || !pattern.at(i + 1).isDigit())
            continue;
        int len = 1;
        int number = pattern.at(i + 1).digitValue();
        // A second digit belongs to the number, so "%10" is placeholder 10 and not placeholder 1
        // followed by a zero.
        if (i + 2 < pattern.size() && pattern.at(i + 2).isDigit()) {
            number = number * 10 + pattern.at(i + 2).digitValue();
            len = 2;
        }
        marks << Mark{i, len + 1, number};
        // A number that occurs twice is listed once; both places then receive the same value and
        // no further value is used up.
        if (!numbers.contains(number))
            numbers << number;
        i += len;
    }
    // The lowest number takes the first value, the next lowest the second, and so on, whatever
    // their order in the pattern.
    std::sort(numbers.begin(), numbers.end());
    QMap<int, QString> byNumber;
    for (int k = 0; k < numbers.size() && k < values.size(); ++k)
        byNumber.insert(numbers.at(k), values.at(k));

    QString out;
    int from = 0;
    // The output is put together in one pass over the pattern, so a value that itself contains
    // "%2" is copied as it is. Replacing placeholders one after another would fill it with a later
    // value.
    for (const Mark &m : marks) {
        out += pattern.mid(from, m.pos - from);
        const auto it = byNumber.constFind(m.number);
        // A placeholder for which there is no value stays in the text unchanged.
        out += it != byNumber.constEnd() ? it.value() : pattern.mid(m.pos, m.len);
        from = m.pos + m.len;
    }
    out += pattern.mid(from);
    return out;
}

QString HL7Message::escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each input character is handled once, so the backslashes added here are not escaped again:
    // "A|B" becomes "A\F\B".
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '|':
            out += QLatin1String("\\F\\");
            break;
        case '^':
            out += QLatin1String("\\S\\");
            break;
        case '~':
            out += QLatin1String("\\R\\");
            break;
        case '\\':
            out += QLatin1String("\\E\\");
            break;
        case '&':
            out += QLatin1String("\\T\\");
            break;
        // A bare carriage return would end the segment, as toString() uses it as the separator.
        case '\r':
            out += QLatin1String("\\X0D\\");
            break;
        case '\n':
            out += QLatin1String("\\X0A\\");
            break;
        // These two are dropped because frame() marks the start and the end of a block with them.
        case 0x0B:
        case 0x1C:
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString MshSegment::toString() const
{
    return HL7Message::fillTemplate(kMsh, {num(facility), stamp(messageTime), messageType, num(controlId), processingId,
                                           version, HL7Message::escape(deviceSn), num(ackType), charset});
}

QString PidSegment::toString() const
{
    return HL7Message::fillTemplate(kPid, {num(setId), HL7Message::escape(sampleId), HL7Message::escape(animalName),
                                           HL7Message::escape(animalAge), num(sex), num(species)});
}

QString ObrSegment::toString() const
{
    return HL7Message::fillTemplate(kObr, {num(setId), HL7Message::escape(cardLot), HL7Message::escape(sampleId),
                                           stamp(testEndTime), HL7Message::escape(sampleType)});
}

QString ObxSegment::toString() const
{
    return HL7Message::fillTemplate(kObx, {num(setId), valueType, subItem, subItemFullName, unit, refRange, num(flag),
                                           num(isValid), num(status), value, num(lowLimit), num(highLimit)});
}

QString HL7Message::toString() const
{
    const QChar cr(0x0D);
    QString text = mshSegment.toString() + cr + pidSegment.toString() + cr + obrSegment.toString() + cr;
    // Each segment is closed by a carriage return, the last one too.
    for (const ObxSegment &obx : obxSegments)
        text += obx.toString() + cr;
    return text;
}

QByteArray HL7Message::frame(const QString &text)
{
    QByteArray block;
    const QByteArray body = text.toUtf8();
    // The size is taken after the conversion to UTF-8, where a character can need several bytes;
    // the three extra are the start byte and the two end bytes. "AB" becomes 0B 41 42 1C 0D.
    block.reserve(body.size() + 3);
    block.append(char(0x0B));
    block.append(body);
    block.append(char(0x1C));
    block.append(char(0x0D));
    return block;
}

int HL7Message::resultFlag(const QString &number, const QString &range)
{
    // The signs are looked for before any conversion, since toFloat() fails on a text such as
    // ">100" and would yield 0.
    if (number.contains(QLatin1Char('>')))
        return 4;
    if (number.contains(QLatin1Char('<')))
        return 5;
    const QStringList bounds = range.split(QLatin1Char('~'));
    // Without two bounds there is nothing to compare with, and the result counts as within range.
    if (bounds.size() < 2)
        return 1;
    const float low = bounds.at(0).toFloat();
    const float high = bounds.at(1).toFloat();
    const float v = number.toFloat(); // 0 when it is no number
    // The bounds themselves are within range: for "5~10", 12.5 gives 2, 4 gives 3, and both 5 and
    // 10 give 1.
    if (v > high)
        return 2;
    if (v < low)
        return 3;
    return 1;
}

HL7Message::BuildResult HL7Message::build(const TestReport &report, const QString &deviceSn, const QDateTime &now,
                                          HL7Message &message)
{
    ResultInterface *results = ResultInterface::getInstance();

    // Each segment starts again from its defaults, so a message object used before keeps nothing
    // of the earlier report.
    message.mshSegment = MshSegment();
    message.mshSegment.messageTime = now;
    message.mshSegment.controlId = report.id;
    message.mshSegment.deviceSn = deviceSn;

    message.pidSegment = PidSegment();
    message.pidSegment.sampleId = report.pid;
    message.pidSegment.animalName = report.animalName;
    message.pidSegment.animalAge = report.animalAge;
    message.pidSegment.sex = results->genderToInt(report.animalSexual);
    message.pidSegment.species = results->localAnimalToLis(report.animalType);

    message.obrSegment = ObrSegment();
    message.obrSegment.cardLot = report.Lot;
    message.obrSegment.sampleId = report.pid;
    message.obrSegment.testEndTime = report.testEndDT;
    message.obrSegment.sampleType = report.sampleType;
    message.obxSegments.clear();

    QString itemText = report.subItemName;
    // Spaces go before the split, so that "A; B" yields "B" and not " B" for the lookups by name
    // below.
    itemText.remove(QLatin1Char(' '));
    LOG_INFO(kLog, QStringLiteral("Lis subItemName:") + itemText);
    const QStringList items = parts(itemText);
    const QStringList resultList = parts(report.testResult);
    const QStringList rangeList = parts(report.referenceRange);
    const QStringList markerList = parts(report.sliderValue);

    if (!report.isValid)
        return NotValid;
    LOG_INFO(kLog, QStringLiteral("Lis valed resule"));

    // The loop below reads the lists by the item's index, so a shorter list would be read past its
    // end. Longer ones are accepted and their surplus ignored; with no items at all the result is
    // Built without an OBX.
    if (resultList.size() < items.size() || rangeList.size() < items.size() || markerList.size() < items.size()) {
        LOG_INFO(kLog, QStringLiteral("Lis subResultList size:%1").arg(resultList.size()));
        LOG_INFO(kLog, QStringLiteral("Lis subRRList size:%1").arg(rangeList.size()));
        LOG_INFO(kLog, QStringLiteral("Lis TaggingList size:%1").arg(markerList.size()));
        LOG_INFO(kLog, QStringLiteral("Lis subItemList size:%1").arg(items.size()));
        return ListsShort;
    }

    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        LOG_INFO(kLog, QStringLiteral("Lis subItem:%1").arg(item));
        ObxSegment obx;
        obx.subItem = item;
        obx.subItemFullName = results->subNameToFullName(item);
        obx.isValid = report.isValid;

        ReferenceRangePtr row;
        // Without a reference row both limits keep the defaults of a new ObxSegment.
        if (results->getReference(row, item, report.animalType)) {
            obx.lowLimit = results->valueConverToShow(item, row->lowwerLimit);
            obx.highLimit = results->valueConverToShow(item, row->upperLimit);
        }

        // The unit is converted while value and unit are still one text; only then are they split
        // into their two fields.
        const QString converted = results->resultConverOfUnit(item, resultList.at(i));
        results->grapNumAndUint(converted, obx.value, obx.unit);
        obx.refRange = results->refConverOfUnit(item, rangeList.at(i));
        LOG_INFO(kLog, QStringLiteral("Lis value:%1").arg(obx.value));
        LOG_INFO(kLog, QStringLiteral("Lis uint:%1").arg(obx.unit));
        LOG_INFO(kLog, QStringLiteral("Lis subRange:%1").arg(obx.refRange));
        // Comes after both conversions, because the flag compares the value and the range as they
        // are sent, not as the report stores them.
        obx.flag = resultFlag(obx.value, obx.refRange);
        message.obxSegments << obx;
    }
    return Built;
}
