// The patient reports the cloud library uploads: which reports, the document of one report and
// the sent flag. The library calls these on threads of its own.
#include "Cloud/CloudLinkKitImpl.h"

#include "Cloud/ResultDataClass.h"
#include "Config/Config.h"
#include "Database/ReferenceRangeTable.h"
#include "Database/SentMarks.h"
#include "Database/TestReport.h"
#include "Util/result/ResultInterface.h"
#include "log/log.h"

#include <QxOrm.h>

#include <cmath>

namespace {

// Used for the log and for TestTime in the document. The dt the library passes to
// getReportResultIdList has another form, without separators, and is parsed there with its own
// pattern.
const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// The codes a panel's name starts with; what is left is its full name.
QString withoutPanelCodes(QString name)
{
    // The longer code of each pair must go first: taking "APTT/PT" out of "APTT/PT/Fib/TT" would
    // leave "/Fib/TT" behind. Blanks around a removed code stay, so the caller tidies them.
    for (const char *code : {"APTT/PT/Fib/TT", "APTT/PT", "aPTT/PT/FIB/TT", "aPTT/PT"})
        name.remove(QLatin1String(code), Qt::CaseSensitive);
    return name;
}

QStringList parts(const QString &text)
{
    // Empty parts are dropped, so a closing ";" adds nothing, but a gap in the middle shortens the
    // list: "1;;3" gives two parts. resultDataToJson relies on its size check to catch that before
    // it pairs the lists by position.
    return text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// A bar position as the document carries it: 0 for a text that is no number, -1 for one that
// has no JSON form (not a number, infinite), as the hub's records write it.
float barPosition(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    if (!ok)
        return 0.0f;
    return std::isfinite(value) ? value : -1.0f;
}

// Builds the entry of one sub-item from the texts that stand at the same position in the report's
// lists. The stored values are converted to the display unit on the way, so limits, result and
// range have to go through the converters of ResultInterface together.
ResultParameterClass resultEntry(const TestReport &report, const QString &code, const QString &result,
                                 const QString &range, const QString &bar)
{
    const ResultInterface *results = ResultInterface::getInstance();
    ResultParameterClass entry;
    entry.ItemAbbr = utf8(code);
    entry.ItemFullName = utf8(results->subNameToFullName(code));
    ReferenceRangePtr row;
    // Without a reference row for this code and animal type the limits are left as the entry was
    // constructed; the rest is still filled in.
    if (results->getReference(row, code, report.animalType) && row) {
        entry.UpperLimit = utf8(QString::number(results->valueConverToShow(code, row->upperLimit), 'f', 3));
        entry.LowerLimit = utf8(QString::number(results->valueConverToShow(code, row->lowwerLimit), 'f', 3));
    }
    const QString shown = results->resultConverOfUnit(code, result);
    // A "NoCoag" result is text, with no number to split off or compare. It goes out whole, with
    // the range as stored and with Unit and ResultTip not set.
    if (shown.contains(QLatin1String("NoCoag"))) {
        entry.Result = utf8(shown);
        entry.ReferenceRange = utf8(range);
    } else {
        QString number;
        QString unit;
        results->grapNumAndUint(shown, number, unit);
        const QString shownRange = results->refConverOfUnit(code, range);
        entry.Result = utf8(number);
        entry.Unit = utf8(unit);
        entry.ReferenceRange = utf8(shownRange);
        // The arrow is worked out from the converted number and the converted range. Passing the
        // stored range here would compare values in different units.
        entry.ResultTip = utf8(results->addArrowFlag(number, shownRange));
    }
    entry.TestType = 1;
    entry.Tagging = barPosition(bar);
    return entry;
}

// Only getReportResultIdList asks this. getReportResultData does not, so a document can still be
// built for a known id while upload is switched off.
bool uploadEnabled()
{
    return Config::readIniPara(QStringLiteral("AreaConfig"), QStringLiteral("UploadResult"), true,
                               QStringLiteral(INIT_INI_PATH));
}

// Joins the rows of one query. A query of unsent reports leaves out those sent whose mark the
// storage refused: they are taken.
void appendRows(const QSqlError &error, QList<QSharedPointer<TestReport>> &rows, QList<QSharedPointer<TestReport>> &all,
                bool unsent)
{
    // A failed query is logged and not passed on, so the other queries of the same call can still
    // contribute their reports.
    if (error.type() != QSqlError::NoError)
        LOG_INFO("sql", QStringLiteral("fetch_by_query Error:") + error.text());
    if (unsent)
        SentMarks::dropTaken(SentMarks::Cloud, rows);
    all += rows;
}

} // namespace

// Turns one report, which must not be null, into the JSON document. An empty string means that the
// report's lists do not fit together; getReportResultData passes that on as false.
std::string CloudLinkKitImpl::resultDataToJson(QSharedPointer<TestReport> report)
{
    LOG_INFO("cloud", QStringLiteral("resultDataToJson:") + report->testEndDT.toString(QLatin1String(kTimeFormat)));
    const ResultInterface *results = ResultInterface::getInstance();
    ResultDataClass document;

    SampleInfoClass &sample = document.SampleInfo;
    sample.SampleNum = utf8(report->pid);
    sample.PetName = utf8(report->animalName);
    sample.PetSex = results->genderToInt(report->animalSexual);
    sample.PetAge = utf8(report->animalAge);
    sample.AnimalType = utf8(results->getAnimalKindString(report->animalType));

    QString fullName = withoutPanelCodes(report->itemName).simplified();
    // A name made up of nothing but panel codes, such as "APTT/PT", is empty by now; the short
    // name then takes its place.
    if (fullName.isEmpty())
        fullName = withoutPanelCodes(report->itemShortName);
    const QString panel = results->getItemName(report->itemName);
    TestInfoClass &test = document.TestInfo;
    test.TestResultID = report->id;
    test.SampType = utf8(report->sampleType);
    test.TestTime =
        report->testEndDT.isValid() ? utf8(report->testEndDT.toString(QLatin1String(kTimeFormat))) : std::string();
    test.KitName = utf8(panel);
    test.KitBatchNum = utf8(report->Lot);
    test.KitFullName = utf8(fullName);
    test.IsValidity = report->isValid ? 1 : 0;
    test.ExpiredDay = report->daysOfExpired;
    test.invalidReportView = Config::readIniPara(QStringLiteral("Orbis"), QStringLiteral("bIsUploadInvalid"), false,
                                                 QStringLiteral(INIT_INI_PATH));

    // An invalid report becomes a single entry for the whole panel, with its result text unsplit
    // and a bar position of -1. An invalid report containing "NoCoag" takes the other branch and
    // is listed by sub-item like a valid one.
    if (!report->isValid && !report->testResult.contains(QLatin1String("NoCoag"))) {
        ResultParameterClass invalid;
        invalid.ItemAbbr = utf8(panel);
        invalid.ItemFullName = utf8(fullName);
        invalid.Result = utf8(report->testResult);
        invalid.TestType = 1;
        invalid.Tagging = -1.0f;
        document.ItemInfo.push_back(invalid);
    } else {
        QString subItems = report->subItemName;
        subItems.remove(QLatin1Char(' '));
        LOG_INFO("cloud", QStringLiteral("subItemName:") + subItems);
        const QStringList codes = parts(subItems);
        const QStringList values = parts(report->testResult);
        const QStringList ranges = parts(report->referenceRange);
        const QStringList bars = parts(report->sliderValue);
        // The loop below indexes all four lists by the position of the code, so none may be
        // shorter than codes. Three codes with two values give an empty string and no document;
        // two codes with three values pass, and the third value is not read.
        if (values.size() < codes.size() || ranges.size() < codes.size() || bars.size() < codes.size()) {
            LOG_INFO("cloud", QStringLiteral("subResultList size:%1").arg(values.size()));
            LOG_INFO("cloud", QStringLiteral("subRRList size:%1").arg(ranges.size()));
            LOG_INFO("cloud", QStringLiteral("TaggingList size:%1").arg(bars.size()));
            LOG_INFO("cloud", QStringLiteral("subItemList size:%1").arg(codes.size()));
            return std::string();
        }
        for (int i = 0; i < codes.size(); ++i)
            document.ItemInfo.push_back(resultEntry(*report, codes.at(i), values.at(i), ranges.at(i), bars.at(i)));
    }

    std::string json;
    aigc::JsonHelper::ObjectToJson(document, json, nullptr);
    LOG_INFO("cloud", QStringLiteral("Cloud Send Json:") + QString::fromStdString(json));
    return json;
}

// Appends the ids of the reports to upload to ids, without clearing what the caller has in it.
// Returns false both when upload is off and when there is nothing to send. The order is by end
// time within each query, not across the whole list.
bool CloudLinkKitImpl::getReportResultIdList(std::string dt, std::list<int> &ids)
{
    LOG_INFO("cloud", QStringLiteral("getReportResultIdList dt:%1").arg(QString::fromStdString(dt)));
    const bool enabled = uploadEnabled();
    LOG_INFO("cloud", QStringLiteral("Upload report Enable:%1").arg(enabled ? 1 : 0));
    if (!enabled)
        return false;

    // Comes before the queries because they select on isSendCloud: a held mark that reaches the
    // table now already counts in them.
    SentMarks::writeHeld(SentMarks::Cloud);
    QList<QSharedPointer<TestReport>> all;
    if (!dt.empty()) {
        // dt has whole seconds, so one second is added: a dt ending in 103000 gives 10:30:01, and
        // a report that ended at 10:30:00.400 falls on the earlier side, where it is listed only
        // if unsent.
        const QDateTime lastDT =
            QDateTime::fromString(QString::fromStdString(dt), QStringLiteral("yyyyMMddhhmmss")).addSecs(1);
        // The "is null" parts are needed because in SQL a comparison with null is not true; a
        // report that was never marked would otherwise be left out.
        qx::QxSqlQuery unsentBefore(QStringLiteral(
            "WHERE TestReport.testEndDT < :lastDT And ( TestReport.isSendCloud != :bSend OR TestReport.isSendCloud "
            "is null ) And ( TestReport.isImport != :bImportFlag OR TestReport.isImport is null ) Order By testEndDT"));
        unsentBefore.bind(QStringLiteral(":lastDT"), lastDT);
        unsentBefore.bind(QStringLiteral(":bSend"), true);
        unsentBefore.bind(QStringLiteral(":bImportFlag"), true);
        QList<QSharedPointer<TestReport>> rows;
        appendRows(qx::dao::fetch_by_query(unsentBefore, rows), rows, all, true);

        // The sent flag is not tested here: reports later than lastDT are listed even if they were
        // sent before. That is also why appendRows gets false and keeps the rows with a held mark.
        qx::QxSqlQuery allAfter(QStringLiteral(
            "WHERE TestReport.testEndDT > :lastDT And ( TestReport.isImport != :bImportFlag OR TestReport.isImport "
            "is null ) Order By testEndDT"));
        allAfter.bind(QStringLiteral(":lastDT"), lastDT);
        allAfter.bind(QStringLiteral(":bImportFlag"), true);
        rows.clear();
        appendRows(qx::dao::fetch_by_query(allAfter, rows), rows, all, false);
    } else {
        // execute_query takes a complete statement, whereas fetch_by_query gets only the part from
        // WHERE on and lets QxOrm build the select.
        qx::QxSqlQuery unsent(QStringLiteral(
            "select * from TestReport WHERE ( isSendCloud != :bSend OR isSendCloud is null ) And ( isImport != "
            ":bImportFlag OR isImport is null ) Order By testEndDT"));
        unsent.bind(QStringLiteral(":bSend"), true);
        unsent.bind(QStringLiteral(":bImportFlag"), true);
        QList<QSharedPointer<TestReport>> rows;
        appendRows(qx::dao::execute_query(unsent, rows), rows, all, true);
    }
    // Imported reports are listed with or without a dt, whatever their end time, as long as they
    // are unsent. The queries above exclude them, so no id comes up twice.
    qx::QxSqlQuery imported(QStringLiteral(
        "WHERE ( TestReport.isSendCloud != :bSend OR TestReport.isSendCloud is null ) And  TestReport.isImport = "
        ":bImportFlag Order By testEndDT"));
    imported.bind(QStringLiteral(":bSend"), true);
    imported.bind(QStringLiteral(":bImportFlag"), true);
    QList<QSharedPointer<TestReport>> rows;
    appendRows(qx::dao::fetch_by_query(imported, rows), rows, all, true);

    if (all.isEmpty())
        return false;
    for (const QSharedPointer<TestReport> &report : all) {
        LOG_INFO("cloud", QStringLiteral("report->id:%1").arg(report->id));
        ids.push_back(report->id);
    }
    return true;
}

bool CloudLinkKitImpl::getReportResultData(int id, std::string &json)
{
    LOG_INFO("cloud", QStringLiteral("getReportResultData id:%1").arg(id));
    QSharedPointer<TestReport> report(new TestReport());
    // fetch_by_id looks the row up by the id already set in the object, so this has to precede the
    // call.
    report->id = id;
    const QSqlError error = qx::dao::fetch_by_id(report);
    if (error.type() != QSqlError::NoError) {
        // Nothing was read: a document of an empty record would be a wrong report.
        LOG_INFO("cloud", QStringLiteral("fetch_by_id Error:") + error.text());
        json.clear();
        return false;
    }
    json = resultDataToJson(report);
    // An empty document also counts as failure, so a report whose lists do not match is refused
    // here just like one that could not be read.
    return !json.empty();
}

// The library gets no result back; a refused write shows only in the log. The flag can also be
// taken back, since sent is passed on as it comes.
void CloudLinkKitImpl::updateResultReportStatus(int id, bool sent)
{
    LOG_INFO("cloud", QStringLiteral("updateResultReportStatus id:%1").arg(id));
    // Only this link's column: the LIS and hub links mark their own columns of the same row, and
    // an id that is not there writes nothing. A mark the storage refuses is held meanwhile.
    if (!SentMarks::write(SentMarks::Cloud, id, sent))
        LOG_INFO("cloud", QStringLiteral("updateResultReportStatus id:%1 held: the storage refused it").arg(id));
}

void CloudLinkKitImpl::getReportResultUrl(std::string &url)
{
    LOG_INFO("cloud", QStringLiteral("getReportResultUrl"));
    url = "hemvia/report";
}
