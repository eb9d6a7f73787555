/*
 * Turns a finished report into the frames of one result message for the hub. The steps run in a
 * fixed order: build fills a record from the report, write turns the record list into JSON text,
 * and frames puts a header before that text and cuts it into packets through OrbisObj::packetCmd.
 * Build and write return false when nothing can be sent, and the caller then goes on to its next
 * report. No state is kept here between calls; names, units and reference ranges come from the
 * ResultInterface singleton.
 */
#include "Orbis/Thread/OrbisRecord.h"

#include "Orbis/Thread/OrbisObj.h"
#include "Util/result/ResultInterface.h"
#include "log/log.h"

#include <QStringList>

#include <cmath>

namespace {

const char *const kLog = "orbis";
// What the JSON text of a record list opens with before its array.
const char kListOpening[] = "{\"RecordInfo\":";
// The "no value" of a number: the invalid entry's slider, and any number with no JSON form.
constexpr float kNoValue = -1.0f;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// NaN and infinity cannot be written as JSON numbers, so they become -1 here.
float finite(float value)
{
    return std::isfinite(value) ? value : kNoValue;
}

// Empty pieces are dropped, so a closing semicolon adds no entry: "12.1;30.5;" gives two parts.
QStringList parts(const QString &text)
{
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The item name without the panel names of the four- and two-item panels.
QString withoutPanelNames(QString text)
{
    // The longer name must come before its own beginning: removing "APTT/PT" first would leave
    // "/Fib/TT" behind.
    for (const char *name : {"APTT/PT/Fib/TT", "APTT/PT", "aPTT/PT/FIB/TT", "aPTT/PT"})
        text.remove(QLatin1String(name), Qt::CaseSensitive);
    return text;
}

ResultParameter invalidEntry(const TestReport &report)
{
    const ResultInterface *results = ResultInterface::getInstance();
    ResultParameter entry;
    entry.ItemAbbr = utf8(results->getItemName(report.itemName));
    QString fullName = withoutPanelNames(report.itemName).simplified();
    // An item named only after its panel, such as "APTT/PT", is empty by now, so the short name
    // steps in.
    if (fullName.isEmpty())
        fullName = withoutPanelNames(report.itemShortName);
    entry.ItemFullName = utf8(fullName);
    entry.Result = utf8(report.testResult);
    entry.Tagging = kNoValue;
    return entry;
}

ResultParameter subItemEntry(const TestReport &report, const QString &name, const QString &result, const QString &range,
                             const QString &slider)
{
    const ResultInterface *results = ResultInterface::getInstance();
    LOG_INFO(kLog, QStringLiteral("subItem:%1").arg(name));
    ResultParameter entry;
    entry.ItemAbbr = utf8(name);
    entry.ItemFullName = utf8(results->subNameToFullName(name));
    ReferenceRangePtr row;
    // Without a reference row for this item and animal type, both limits keep their defaults.
    if (results->getReference(row, name, report.animalType) && row) {
        entry.UpperLimit = finite(results->valueConverToShow(name, row->upperLimit));
        entry.LowerLimit = finite(results->valueConverToShow(name, row->lowwerLimit));
    }
    const QString shown = results->resultConverOfUnit(name, result);
    QString number;
    QString unit;
    results->grapNumAndUint(shown, number, unit);
    const QString rangeShown = results->refConverOfUnit(name, range);
    LOG_INFO(kLog, QStringLiteral("subRange:%1").arg(rangeShown));
    // A "NoCoag" result has no number to compare with the range, so its text goes out whole,
    // without arrow, unit or tip.
    if (shown.contains(QLatin1String("NoCoag"))) {
        entry.Result = utf8(shown);
    } else {
        entry.Result = utf8(number + results->addArrowFlag(number, rangeShown));
        entry.Unit = utf8(unit);
        entry.ResultTip = results->getResultTip(number, rangeShown);
    }
    bool ok = false;
    const double tagging = slider.toDouble(&ok);
    // Slider text that is not a number gives 0, while a parsed but non-finite value gives -1.
    entry.Tagging = finite(ok ? float(tagging) : 0.0f);
    entry.ReferenceRange = utf8(rangeShown);
    return entry;
}

} // namespace

// The record is assembled in a local and moved out at the end, so the caller's record is unchanged
// when false is returned.
bool OrbisRecord::build(const TestReport &report, RecordInfom &record)
{
    const ResultInterface *results = ResultInterface::getInstance();
    RecordInfom out;
    out.RecordID = std::to_string(report.id);
    SampleInfom &sample = out.SampleInfo;
    sample.SampleNumber = utf8(report.pid);
    sample.Name = utf8(report.animalName);
    sample.PetType = utf8(results->getAnimalKindString(report.animalType));
    sample.PetGender = results->genderToInt(report.animalSexual);
    sample.PetAge = utf8(report.animalAge);
    sample.OwnerName = utf8(report.ownerName);
    sample.Kit = utf8(results->getItemName(report.itemName));
    sample.Effectiveness = report.isValid ? 1 : 0;
    sample.TestType = utf8(report.sampleType);
    sample.DetectionTime = utf8(report.testEndDT.toString(QStringLiteral("yyyyMMddHHmmss")));

    QString subItems = report.subItemName;
    subItems.remove(QLatin1Char(' '));
    LOG_INFO(kLog, QStringLiteral("subItemName:") + subItems);
    const QStringList names = parts(subItems);
    const QStringList resultList = parts(report.testResult);
    const QStringList ranges = parts(report.referenceRange);
    const QStringList sliders = parts(report.sliderValue);

    // An invalid report gets one entry with its raw result text, unless that text contains
    // "NoCoag": then it is split into sub-items like a valid one, with Effectiveness still 0.
    if (!report.isValid && !report.testResult.contains(QLatin1String("NoCoag"), Qt::CaseSensitive)) {
        LOG_INFO(kLog, QStringLiteral("invaled result"));
        out.ResultParameters.push_back(invalidEntry(report));
    } else {
        LOG_INFO(kLog, QStringLiteral("valed resule"));
        const int n = names.size();
        // The four lists are matched by index, so each needs at least as many parts as there are
        // names; surplus parts are ignored.
        if (resultList.size() < n || ranges.size() < n || sliders.size() < n) {
            LOG_INFO(kLog, QStringLiteral("subResultList size:%1").arg(resultList.size()));
            LOG_INFO(kLog, QStringLiteral("subRRList size:%1").arg(ranges.size()));
            LOG_INFO(kLog, QStringLiteral("TaggingList size:%1").arg(sliders.size()));
            LOG_INFO(kLog, QStringLiteral("subItemList size:%1").arg(n));
            return false;
        }
        for (int i = 0; i < n; ++i)
            out.ResultParameters.push_back(subItemEntry(report, names[i], resultList[i], ranges[i], sliders[i]));
    }
    record = std::move(out);
    return true;
}

bool OrbisRecord::write(RecordInfoList &list, QByteArray &text)
{
    std::string json;
    std::string message;
    const std::string opening(kListOpening);
    if (!aigc::JsonHelper::ObjectToJson(list, json, &message)) {
        LOG_INFO(kLog, QStringLiteral("Orbis record not written: ") + QString::fromStdString(message));
        return false;
    }
    // Checked before cutting, so the length below cannot go negative and only the expected wrapper
    // is removed.
    if (json.size() < opening.size() + 1 || json.compare(0, opening.size(), opening) != 0 || json.back() != '}') {
        LOG_INFO(kLog, QStringLiteral("Orbis record not written: %1 bytes").arg(json.size()));
        return false;
    }
    // Only the array is kept: {"RecordInfo":[...]} loses its 14 opening characters and the last
    // brace, leaving [...].
    text = QByteArray(json.data() + opening.size(), int(json.size() - opening.size() - 1));
    return true;
}

QByteArrayList OrbisRecord::frames(const QByteArray &text, int count, quint64 sendTime)
{
    // This message header is part of the payload, apart from the header packetCmd gives each
    // frame; being cut with the text, it appears only at the start of the first packet.
    QByteArray body(HeaderSize, '\0');
    body[0] = char(0x03);
    body[HeaderSize - 1] = char(count & 0xFF);
    body.append(text);
    // Rounds up: a body of 2500 bytes gives 3523 / 1024 = 3 packets, of 1024, 1024 and 452 bytes.
    const int total = (body.size() + OrbisObj::MaxPayload - 1) / OrbisObj::MaxPayload;
    QByteArrayList out;
    for (int k = 0; k < total; ++k) {
        // packetCmd scrambles its buffer in place, so it gets a separate slice and the body stays
        // readable for the next round.
        QByteArray slice = body.mid(k * OrbisObj::MaxPayload, OrbisObj::MaxPayload);
        // Packet numbers start at 1, and all packets of a message carry the same send time.
        out << OrbisObj::packetCmd(slice.data(), slice.size(), total, k + 1, sendTime);
    }
    return out;
}
